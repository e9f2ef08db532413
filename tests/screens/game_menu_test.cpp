/*
 * Checks the in-level screen and the dialogs that open over a level: the skip control, the tap and
 * cookie counters, the booster count and the rate prompt. The tests set fields on the game
 * manager, the HUD or the saved progress, start a level and read back what the screen shows.
 * Values read at the start of a level or in Show must be in place before that call, while the skip
 * control is worked out again as frames run.
 */
#include <gtest/gtest.h>

#include "PlayScreensFixture.h"
#include "platform/ui/Image.h"

namespace wr {
namespace {

// The state before the frame is part of the input, because with enough restarts and no video the
// control keeps whatever state it had.
struct SkipCase {
    int restarts;
    bool videoReady;
    bool shownBefore;
    bool shownAfter;
};

class SkipControl : public ::testing::TestWithParam<SkipCase> {
  protected:
    test::PlayScreensGame game;
};

TEST_P(SkipControl, OfferedFromThreeRestartsOnceAVideoIsReady) {
    const SkipCase c = GetParam();
    game.StartLevel();
    game.gm->countOfRestarts = c.restarts;
    game.hud->videoReady = c.videoReady;
    // Both objects are forced to the same state after the level has started, so the single frame
    // below is what decides the result.
    game.hud->skipButton->SetActive(c.shownBefore);
    game.hud->skipText->SetActive(c.shownBefore);
    game.Frames(1);
    EXPECT_EQ(game.hud->skipButton->activeSelf(), c.shownAfter);
    EXPECT_EQ(game.hud->skipText->activeSelf(), c.shownAfter);
}

INSTANTIATE_TEST_SUITE_P(
    GameMenu, SkipControl,
    ::testing::Values(SkipCase{2, true, true, false},  // below three: always hidden
                      SkipCase{3, true, false, true},  // from three on with a video
                      SkipCase{4, true, false, true},
                      SkipCase{4, false, false, false},  // no video: left as it is
                      SkipCase{4, false, true, true}));  // the video went away: stays

TEST(SkipControl, TheButtonShowsAfterTheVideoAndStaysWhenItGoes) {
    test::PlayScreensGame game;
    game.StartLevel();
    game.gm->countOfRestarts = 4;
    game.hud->skipButton->SetActive(false);
    game.hud->videoReady = true;
    game.Frames(1);
    ASSERT_TRUE(game.hud->skipButton->activeSelf());
    game.hud->videoReady = false;
    game.Frames(5);
    EXPECT_TRUE(game.hud->skipButton->activeSelf());
    // Losing the video did not hide the button; dropping below three restarts does.
    game.gm->countOfRestarts = 0;  // next level
    game.Frames(1);
    EXPECT_FALSE(game.hud->skipButton->activeSelf());
}

TEST(SkipDialog, FreezesTheLevelAndEitherButtonUnfreezesIt) {
    // Each pass builds a fresh game, so the second button does not start from a level the first
    // one has already unfrozen.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "close");
        test::PlayScreensGame game;
        Universe& level = game.StartLevel();
        game.hud->BT_SkipLevel();
        EXPECT_TRUE(game.skip->gameObject().activeSelf());
        EXPECT_FALSE(level.canTap);
        EXPECT_EQ(game.game.runtime.timeScale(), 0);
        if (ok)
            game.skip->BT_Ok();
        else
            game.skip->BT_Close();
        EXPECT_TRUE(level.canTap);
        EXPECT_EQ(game.game.runtime.timeScale(), 1);
        // Taps and time are back as soon as the button is pressed; the dialog itself needs this
        // long to finish closing.
        game.RunFor(0.4);
        EXPECT_FALSE(game.skip->gameObject().activeSelf());
        EXPECT_FALSE(level.isAlarmy);  // no video loaded: nothing else happens
    }
}

TEST(GameMenuCounters, LevelLabelPopsCounterAndIconsFollowTheLevel) {
    test::PlayScreensGame game;
    game.gm->currentStage = 3;
    game.gm->currentLevel = 12;
    Universe& level = game.StartLevel(1);
    EXPECT_EQ(game.hud->levelText->text, "Level 12");
    EXPECT_EQ(game.hud->iconTapText->text, "1");
    EXPECT_TRUE(game.hud->iconTap->activeSelf());
    EXPECT_FALSE(game.hud->iconCookie->activeSelf());
    // The counter runs past zero without stopping: 1, 0, -1, -2. The label follows inside MakePop,
    // since no frame runs before it is read.
    for (int i = 0; i < 3; ++i) level.MakePop();
    EXPECT_EQ(level.countOfPops, -2);
    EXPECT_EQ(game.hud->iconTapText->text, "-2");
}

TEST(GameMenuCounters, ALevelWithACookieStartsWithTheEmptyCookie) {
    test::PlayScreensGame game;
    // Here the pop count is -1 and the level has a cookie, so the cookie icon stands where the tap
    // icon was in the test above.
    Universe& level = game.StartLevel(-1, true);
    EXPECT_TRUE(level.isCookieStar);
    EXPECT_TRUE(game.hud->iconCookie->activeSelf());
    EXPECT_FALSE(game.hud->iconCookieUp->activeSelf());
    EXPECT_FALSE(game.hud->iconTap->activeSelf());
    game.hud->ManualUpdateCookie();
    EXPECT_TRUE(game.hud->iconCookieUp->activeSelf());
}

TEST(GameMenuCounters, TheCookieSlotShowsTheCurrentTalesPicture) {
    test::PlayScreensGame game;
    game.gm->currentStage = 4;
    // The images are added before Show, which writes the sprite name into them. The name ends in
    // the current tale's number, so tale 4 gives cookie_4 for both halves.
    auto* up = game.hud->iconCookieUp->AddComponent<Image>();
    auto* down = game.hud->iconCookieDown->AddComponent<Image>();
    game.hud->Show();
    EXPECT_EQ(up->sprite, "level/cookie_4");
    EXPECT_EQ(down->sprite, "level/cookie_4");
}

TEST(GameMenuCounters, TheBoosterControlShowsTheAlarmyCount) {
    test::PlayScreensGame game;
    Progress::SetAlarmy(7);
    game.StartLevel();
    EXPECT_EQ(game.hud->countOfBoosters->text, "7");
}

TEST(RatePromptFromTheLevel, AskedTwoSecondsOfGameTimeAfterTheFirstFrame) {
    test::PlayScreensGame game;
    game.rate->minutesBeforeAutoShow = 0;  // due at once
    // The clock is read before the level starts, so the wait is measured from the earliest
    // possible moment.
    const double start = game.gameTime();
    game.StartLevel();
    while (game.gameTime() - start < 1.95) game.Frames(1);
    EXPECT_FALSE(game.rate->gameObject().activeSelf());
    // The loop stopped just past 1.95 s; 0.1 s more reaches about 2.05 s, so the two checks close
    // in on the 2 s mark from both sides.
    game.RunFor(0.1);
    EXPECT_TRUE(game.rate->gameObject().activeSelf());
    EXPECT_EQ(game.game.runtime.timeScale(), 0);
    EXPECT_FALSE(Universe::instance->canTap);
}

}  // namespace
}  // namespace wr
