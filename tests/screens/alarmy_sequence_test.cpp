/*
 * Checks what ShowAlarmy on the HUD sets off: a booster is spent, Senior's animation state
 * changes, the camera closes in on him, and after three seconds of game time the win screen
 * appears without stars. The tests start a level through PlayScreensGame, call the HUD and step
 * the frames, reading Progress, the Universe, the camera and the menus at chosen moments. Further
 * cases cover wide windows, the hat, refused and repeated calls, a pause, and a level unloaded
 * midway.
 */
#include <gtest/gtest.h>

#include "PlayScreensFixture.h"
#include "platform/render/SpriteRenderer.h"

namespace wr {
namespace {

// SetUp gives values whose change can be seen: two boosters, so that one use leaves 1, and four
// restarts, so that the reset to 0 shows. A coefCamera of 1 makes the close-up end at 3 + 1 = 4.
class AlarmySequence : public ::testing::Test {
  protected:
    void SetUp() override {
        Progress::SetAlarmy(2);
        gm().coefCamera = 1;
        gm().countOfRestarts = 4;
    }
    GameManager& gm() { return *game.gm; }
    // Valid only after StartLevel, which sets `senior`.
    int SeniorState() const { return game.senior->animator->GetInteger("state"); }
    test::PlayScreensGame game;
};

TEST_F(AlarmySequence, WakesSeniorZoomsOnHimAndWinsWithoutStarsThreeSecondsLater) {
    // The allowance and the cookie give the level both extra star places, which the win screen is
    // expected to show at the end.
    Universe& level = game.StartLevel(3, true);
    const double start = game.gameTime();
    game.hud->ShowAlarmy();

    EXPECT_TRUE(game.hud->skiped);
    EXPECT_TRUE(level.isAlarmy);
    EXPECT_FALSE(level.canTap);
    EXPECT_EQ(gm().countOfRestarts, 0);
    EXPECT_EQ(Progress::Alarmy(), 1);
    EXPECT_EQ(game.hud->countOfBoosters->text, "1");
    EXPECT_EQ(game.hud->cm, game.camera);
    Camera& camera = *game.camera->GetComponent<Camera>();
    EXPECT_EQ(camera.nearClipPlane, 0);

    game.RunFor(0.25);
    EXPECT_EQ(SeniorState(), 10);
    // Sine-in: slow at first, so less than half of the way after half of the time. The
    // close-up is 3 high plus the tablet's 1; the level has no backdrop to keep inside.
    EXPECT_LT(camera.orthographicSize, 5);
    // The size goes from 5 to 4, so 4.5 is half of the way; likewise the x below goes from 0 to 2,
    // with 1 as its middle.
    EXPECT_GT(camera.orthographicSize, 4.5);
    EXPECT_LT(game.camera->WorldPosition().x, 1);

    game.RunFor(0.35);
    // The zoom is over by now. Senior stands at (2, -3), and the camera ends on his x and half a
    // unit above his y.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 4);
    EXPECT_NEAR(game.camera->WorldPosition().x, 2, 1e-4);
    EXPECT_NEAR(game.camera->WorldPosition().y, -2.5, 1e-4);

    while (game.gameTime() - start < 2.95) game.Frames(1);
    // Three seconds are checked from both sides: nothing at about 2.95, and the screen is up 0.1
    // seconds later.
    EXPECT_FALSE(game.win->gameObject().activeSelf());
    game.RunFor(0.1);
    EXPECT_TRUE(game.win->gameObject().activeSelf());
    EXPECT_EQ(game.win->countOfStars, 0);
    EXPECT_TRUE(game.win->starPosition3->activeSelf());
    EXPECT_TRUE(game.win->starPosition2->activeSelf());
    EXPECT_FALSE(game.hud->gameObject().activeSelf());
    EXPECT_FALSE(game.hud->skiped);
}

struct WindowCase {
    int width;
    int height;
};

// GoogleTest finds this by argument lookup, so it must stay in WindowCase's namespace; failures
// then print "1280x720" instead of raw bytes.
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class AlarmyFraming : public AlarmySequence, public ::testing::WithParamInterface<WindowCase> {};

// The close-up shows Senior and nothing past the backdrop's edges, from 4:3 to 21:9.
TEST_P(AlarmyFraming, ClosesInOnSeniorInsideTheBackdrop) {
    // The window's size is set before the level starts, so that the whole sequence sees the same
    // screen.
    game.game.runtime.device().screenWidth = GetParam().width;
    game.game.runtime.device().screenHeight = GetParam().height;
    game.StartLevel();
    // Centred on the origin, 15 × 10 puts the edges at ±7.5 and ±5. At 1920 × 1080 a size of 4
    // shows about 14.2 units across, so the camera can't go past x = 0.39 towards Senior at 2. At
    // 2520 × 1080 it would show about 18.7, more than the backdrop, so the size itself must shrink
    // to about 3.2.
    game.Build("Backdrop", [](GameObject& o) {
        o.AddComponent<SpriteRenderer>()->size = {15, 10};
    });
    game.hud->ShowAlarmy();
    game.RunFor(0.6);

    const Camera& camera = *game.camera->GetComponent<Camera>();
    const Vec2 view = camera.ViewSize(
        {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)});
    const Vec2 centre = game.camera->WorldPosition();
    EXPECT_LE(camera.orthographicSize, 4.0f);  // closer than the level's 5 (6 on this tablet)
    EXPECT_GE(centre.x - view.x / 2, -7.5f - 1e-4f);
    EXPECT_LE(centre.x + view.x / 2, 7.5f + 1e-4f);
    EXPECT_GE(centre.y - view.y / 2, -5.0f - 1e-4f);
    EXPECT_LE(centre.y + view.y / 2, 5.0f + 1e-4f);
    const Vec2 senior = game.senior->gameObject().WorldPosition();
    // Held back by the edges, the camera need not be centred on Senior, so he only has to be
    // inside the view.
    EXPECT_LT(std::abs(senior.x - centre.x), view.x / 2);
    EXPECT_LT(std::abs(senior.y - centre.y), view.y / 2);
}

INSTANTIATE_TEST_SUITE_P(Windows, AlarmyFraming,
                         ::testing::Values(WindowCase{1024, 768}, WindowCase{1280, 720},
                                           WindowCase{1920, 1080}, WindowCase{2520, 1080}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ, which "1024x768" and the others do.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST_F(AlarmySequence, TheWinScreenHidesTheStarPlacesTheLevelLacks) {
    // Without an allowance or a cookie the level has neither extra star place.
    game.StartLevel();
    game.hud->ShowAlarmy();
    game.RunFor(3.1);
    ASSERT_TRUE(game.win->gameObject().activeSelf());
    EXPECT_FALSE(game.win->starPosition3->activeSelf());
    EXPECT_FALSE(game.win->starPosition2->activeSelf());
}

// The state expected for Senior is 11 only with the hat on and Jenny's startJump still false; the
// other combinations give 10.
struct HatCase {
    bool hat;
    bool jenny;
    bool startJump;
    int state;
};

class AlarmyHat : public AlarmySequence, public ::testing::WithParamInterface<HatCase> {};

TEST_P(AlarmyHat, SeniorStillWearingTheHatGetsState11) {
    const HatCase c = GetParam();
    game.StartLevel(-1, false, c.hat, c.jenny);
    // Without Jenny the pointer is null and startJump has no meaning. It is set before ShowAlarmy,
    // so it is in place when the state is chosen.
    if (game.jenny) game.jenny->startJump = c.startJump;
    game.hud->ShowAlarmy();
    game.Frames(2);
    EXPECT_EQ(SeniorState(), c.state);
}

INSTANTIATE_TEST_SUITE_P(Alarmy, AlarmyHat,
                         ::testing::Values(HatCase{false, false, false, 10},
                                           HatCase{true, true, false, 11},
                                           HatCase{true, true, true, 10},
                                           HatCase{false, true, false, 10}));

TEST_F(AlarmySequence, RefusedWhileAnOutcomeIsUnderWayButTapsStayBlocked) {
    Universe& level = game.StartLevel();
    // Stands for a win or loss already being played out. The call then blocks taps but spends no
    // booster and leaves the restarts alone.
    level.isDoings = true;
    game.hud->ShowAlarmy();
    EXPECT_FALSE(level.canTap);
    EXPECT_FALSE(level.isAlarmy);
    EXPECT_FALSE(game.hud->skiped);
    EXPECT_EQ(Progress::Alarmy(), 2);
    EXPECT_EQ(gm().countOfRestarts, 4);
    // Longer than the three seconds, so a win screen still on its way would be caught.
    game.RunFor(3.5);
    EXPECT_EQ(SeniorState(), 0);
    EXPECT_FALSE(game.win->gameObject().activeSelf());
}

TEST_F(AlarmySequence, ASecondCallWhileItRunsIsIgnoredEvenAfterAPause) {
    game.StartLevel();
    game.hud->ShowAlarmy();
    game.hud->ShowAlarmy();
    // Two boosters were there, so a second call that counted would leave 0.
    EXPECT_EQ(Progress::Alarmy(), 1);
    // Back from the pause screen the HUD's Show clears `skiped`; the level still knows.
    game.hud->Hide();
    game.hud->Show();
    game.hud->ShowAlarmy();
    EXPECT_EQ(Progress::Alarmy(), 1);
}

TEST_F(AlarmySequence, RunsWithNoBoosterLeftAndTheCountStaysAtZero) {
    // Replaces the two boosters from SetUp.
    Progress::SetAlarmy(0);
    game.StartLevel();
    game.hud->ShowAlarmy();
    EXPECT_EQ(Progress::Alarmy(), 0);
    game.RunFor(3.1);
    EXPECT_TRUE(game.win->gameObject().activeSelf());
}

TEST_F(AlarmySequence, APauseDelaysTheWinScreenByItsLength) {
    game.StartLevel();
    // Taken from game time, so that the paused seconds don't count towards the three.
    const double start = game.gameTime();
    game.hud->ShowAlarmy();
    game.RunFor(1);
    game.hud->BT_Pause();
    EXPECT_FALSE(game.hud->gameObject().activeSelf());
    // Far more than the two seconds left, so a delay counted in real time would show the win
    // screen here.
    game.RunFor(10);  // real time; the game stands still
    EXPECT_FALSE(game.win->gameObject().activeSelf());
    game.pause->BT_Play();
    game.RunFor(0.4);  // the closing animation ends in A_Hide
    ASSERT_TRUE(game.hud->gameObject().activeSelf());
    while (game.gameTime() - start < 2.9) game.Frames(1);
    // Still hidden at about 2.9 seconds of game time and shown by 3.1, the same delay as without a
    // pause.
    EXPECT_FALSE(game.win->gameObject().activeSelf());
    game.RunFor(0.2);
    EXPECT_TRUE(game.win->gameObject().activeSelf());
}

TEST_F(AlarmySequence, ALevelLeftWhileTheClockRingsShowsNoWinScreen) {
    game.StartLevel();
    game.hud->ShowAlarmy();
    game.RunFor(1);
    // One second in, with about two to go; the three seconds run next take it past the moment the
    // win screen was due.
    game.game.runtime.scenes().UnloadSceneAsync("Level_1_1");
    game.RunFor(3);
    EXPECT_EQ(Universe::instance, nullptr);
    EXPECT_FALSE(game.win->gameObject().activeSelf());
    // Cleared although the sequence never reached its end, so the HUD is ready for the next level.
    EXPECT_FALSE(game.hud->skiped);
}

}  // namespace
}  // namespace wr
