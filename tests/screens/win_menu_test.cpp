/*
 * Checks what the win screen pays, saves, shows and asks for after a level ends. ProbeWinMenu
 * records the requests for videos, ads and the next level instead of carrying them out, and
 * WinMenuTest builds the object tree by hand and wires the screen to it. Each test sets the tale
 * and level through the manager, builds the screen, and then has Win set the star count and call
 * Show, with A_Hide closing the screen before another win. Show freezes the game's time scale, so
 * the effects and award checks that RunFor waits for run on real time.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "i18n/LocalisationManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/Coin.h"
#include "screens/CoinsAnimation.h"
#include "screens/RewardsFixture.h"
#include "screens/WinMenu.h"
#include "services/AdsManager.h"
#include "services/SocialManager.h"

namespace wr::test {
namespace {

/// The win screen with the ad controller and the remote value stood in for.
class ProbeWinMenu : public WinMenu {
  public:
    bool videoReady = false;
    // Tale 1's levels up to this number go on without an ad: with 5, level 1-5 continues directly
    // and 1-6 asks for one.
    int firstAds = 5;
    std::vector<std::string> asked;  ///< "video:star", "interstitial:Next", "next"

  protected:
    bool IsRewardedVideoReady() override { return videoReady; }
    void ShowRewardedVideo(const std::string& gift) override { asked.push_back("video:" + gift); }
    void ShowInterstitial(StateAfterAd step) override {
        // Indexed by the enumerator's value, so the order of these names has to match
        // StateAfterAd.
        static const char* const kNames[] = {"Next", "Restart", "Exit"};
        asked.push_back(std::string("interstitial:") + kNames[static_cast<int>(step)]);
    }
    // The override only records the request and the screen stays up, so a test has to close it
    // with A_Hide.
    void ContinueNext() override { asked.push_back("next"); }
    int FirstTimeAdsInLevel() override { return firstAds; }
};

class WinMenuTest : public ::testing::Test {
  protected:
    /// The screen as the main scene holds it: switched off until shown, with three stars, a
    /// title, the offer and a candy fly of ten candies.
    ProbeWinMenu& Screen(bool videoReady = false) {
        GameObject* root = g.Build(
            "winMenu", [](GameObject&) {}, nullptr, false);
        counter = g.Build("counter", [](GameObject&) {});
        counter->local.position = {300, 200};
        Animator* stars[3] = {};
        for (int i = 0; i < 3; ++i)
            g.Build(
                "star" + std::to_string(i + 1),
                [&](GameObject& o) { stars[i] = o.AddComponent<Animator>(); }, root);
        Text* title = nullptr;
        g.Build(
            "title", [&](GameObject& o) { title = o.AddComponent<Text>(); }, root);
        GameObject* offer = g.Build(
            "oneMoreStar", [](GameObject&) {}, root);
        fly = nullptr;
        // The candy fly is built switched off and turned on only after its candies and target are
        // set.
        GameObject* flyObject = g.Build(
            "coins", [](GameObject&) {}, root, false);
        std::vector<GameObject*> candies;
        for (int i = 0; i < 10; ++i)
            candies.push_back(g.Build(
                "candy" + std::to_string(i),
                [&](GameObject& o) {
                    // Each candy gets its own starting place, x from 0 to 90, so they do not lie
                    // on top of one another.
                    o.local.position = {float(10 * i), 5};
                    o.AddComponent<Image>();
                    o.AddComponent<Coin>();
                },
                flyObject));
        fly = flyObject->AddComponent<CoinsAnimation>();
        fly->coins = candies;
        fly->moveToObject = counter;
        flyObject->SetActive(true);

        ProbeWinMenu* menu = root->AddComponent<ProbeWinMenu>();
        menu->ani = root->AddComponent<Animator>();
        menu->star1 = stars[0];
        menu->star2 = stars[1];
        menu->star3 = stars[2];
        menu->completeText = title;
        menu->oneMoreStar = offer;
        menu->coinAnimation = fly;
        menu->burst_fx = "screens/WinBurst";
        menu->videoReady = videoReady;
        return *menu;
    }

    void Win(ProbeWinMenu& menu, int stars) {
        // The count goes in before Show, which uses it to pay, save and pick the title.
        menu.countOfStars = stars;
        menu.Show();
    }

    // Reads the flags from saved progress, not from the screen, so it shows what would survive the
    // screen being closed.
    std::vector<int> SavedStars(int stage, int level) const {
        return {Progress::LoadLevel(stage, level, "star1"),
                Progress::LoadLevel(stage, level, "star2"),
                Progress::LoadLevel(stage, level, "star3")};
    }

    RewardsGame g;
    // Null until Screen() has built the objects; both pointers belong to the latest screen built.
    GameObject* counter = nullptr;
    CoinsAnimation* fly = nullptr;
};

TEST_F(WinMenuTest, ResultTableGivesFlagsTitleCandiesAndOffer) {
    struct Row {
        int count;
        std::vector<int> stars;
        const char* title;
        int coins;
        bool offer;
    };
    // Candies do not grow evenly with the stars (0, 2, 6, 10), and the offer ends at three because
    // no star is left to win.
    const Row rows[] = {{0, {0, 0, 0}, "win_0", 0, true},
                        {1, {1, 0, 0}, "win_1", 2, true},
                        {2, {1, 1, 0}, "win_2", 6, true},
                        {3, {1, 1, 1}, "win_3", 10, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.count);
        const WinMenu::Result& r = WinMenu::ResultFor(row.count);
        EXPECT_EQ(r.stars, row.stars);
        EXPECT_STREQ(r.title, row.title);
        EXPECT_EQ(r.coins, row.coins);
        EXPECT_EQ(r.offer, row.offer);
    }
    // 7 reads as the row for three stars and -1 as the row for none.
    EXPECT_EQ(WinMenu::ResultFor(7).coins, 10) << "counts beyond the table read as its ends";
    EXPECT_EQ(WinMenu::ResultFor(-1).coins, 0);
}

TEST_F(WinMenuTest, ShowPaysOnlyTheImprovementAndSavesTheBestResult) {
    struct Case {
        const char* what;
        int earlierStars;  ///< -1: never won
        int stars;
        int award;
        std::vector<int> saved;
        int savedCoins;
    };
    // The award is the new result's candies less those already saved for the level, and never
    // below zero: 1 star improved to 3 pays 10 - 2 = 8, 2 improved to 3 pays 10 - 6 = 4, and a
    // 1-star replay of a 3-star level pays nothing.
    const Case cases[] = {
        {"first win with 3 stars", -1, 3, 10, {1, 1, 1}, 10},
        {"replay of a 3-star level with 1 star", 3, 1, 0, {1, 1, 1}, 10},
        {"1 star improved to 3", 1, 3, 8, {1, 1, 1}, 10},
        {"2 stars improved to 3", 2, 3, 4, {1, 1, 1}, 10},
        {"first win with 0 stars (skipped)", -1, 0, 0, {0, 0, 0}, 0},
        {"first win with 2 stars", -1, 2, 6, {1, 1, 0}, 6},
    };
    int level = 2;
    g.Manager(2, level);
    ProbeWinMenu& menu = Screen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The level number goes up before use, so the cases play levels 3 to 8 and none finds a
        // result saved by another.
        GameManager::instance->currentLevel = ++level;
        // Saves the earlier win directly, with the candies its row gives, as if it had been paid
        // then; -1 leaves the level without a result.
        if (c.earlierStars >= 0) {
            const WinMenu::Result& earlier = WinMenu::ResultFor(c.earlierStars);
            Progress::SaveLevel(2, level, 1, earlier.stars, 0, earlier.coins);
        }
        // Resetting the purse for each case makes the balance show this win's award alone.
        Progress::SetCoins(100);
        Win(menu, c.stars);
        EXPECT_EQ(menu.award(), c.award);
        EXPECT_EQ(Progress::Coins(), 100 + c.award);
        EXPECT_EQ(fly->countOfCoins, c.award) << "as many candies fly as were paid";
        EXPECT_FLOAT_EQ(fly->delay, 1.0f);
        EXPECT_FLOAT_EQ(fly->time, 0.5f);
        EXPECT_EQ(SavedStars(2, level), c.saved);
        EXPECT_EQ(Progress::LoadLevel(2, level, "coins"), c.savedCoins);
        EXPECT_EQ(Progress::LoadLevel(2, level + 1, "open"), 1) << "the next level opens";
        EXPECT_EQ(menu.completeText->text,
                  LocalisationManager::GetValue(WinMenu::ResultFor(c.stars).title));
        menu.A_Hide();
    }
}

TEST_F(WinMenuTest, ShowFreezesTheGameAndLeavingRestoresTheTimeScale) {
    g.Manager(1, 3);
    ProbeWinMenu& menu = Screen();
    Win(menu, 3);
    EXPECT_TRUE(menu.onScene);
    EXPECT_TRUE(menu.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(g.game.runtime.timeScale(), 0);
    // The stars and the screen use the same "state" parameter on their animators; on show the
    // screen's own starts at 0.
    EXPECT_EQ(menu.ani->GetInteger("state"), 0);
    menu.A_Hide();
    EXPECT_FLOAT_EQ(g.game.runtime.timeScale(), 1);
    EXPECT_FALSE(menu.gameObject().activeSelf());
}

TEST_F(WinMenuTest, StarsLightOnlyUpToTheCountWithABurstEach) {
    g.Manager(2, 4);
    ProbeWinMenu& menu = Screen();
    Win(menu, 2);
    // 0 and 4 are the nearest values outside the range on either side.
    menu.ShowStars(0);
    menu.ShowStars(4);
    EXPECT_TRUE(menu.fxs.empty()) << "arguments other than 1..3 do nothing";
    // All three calls are made, but the win had two stars, so the third neither lights its star
    // nor adds a burst.
    for (int star = 1; star <= 3; ++star) menu.ShowStars(star);
    EXPECT_EQ(menu.star1->GetInteger("state"), 1);
    EXPECT_EQ(menu.star2->GetInteger("state"), 1);
    EXPECT_EQ(menu.star3->GetInteger("state"), 0);
    ASSERT_EQ(menu.fxs.size(), 2u);
    EXPECT_EQ(menu.fxs[1]->WorldPosition(), menu.star2->gameObject().WorldPosition());

    // A little over the 2 s an effect lives. The time scale is still 0 here, so a timer on game
    // time would never remove them.
    g.RunFor(2.2);
    EXPECT_TRUE(menu.fxs.empty()) << "an effect lives 2 s of real time, also while frozen";
}

TEST_F(WinMenuTest, OfferNeedsAReadyVideoAndALevelPastTheFirstSevenOfTaleOne) {
    struct Case {
        int stage, level, stars;
        bool ready;
        bool offered;
    };
    // The first two rows are either side of the level limit, which holds in tale 1 only: 2-1 is
    // offered at once. The last two each lack one condition, a ready video or a missing star.
    const Case cases[] = {{1, 7, 1, true, false},
                          {1, 8, 1, true, true},
                          {2, 1, 0, true, true},
                          {2, 1, 2, false, false},
                          {2, 1, 3, true, false}};
    GameManager& gm = g.Manager(1, 1);
    ProbeWinMenu& menu = Screen();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage << "/" << c.level << " stars " << c.stars);
        gm.currentStage = c.stage;
        gm.currentLevel = c.level;
        menu.videoReady = c.ready;
        // The last three cases win the same level again, so the offer has to follow the stars of
        // this win and the video's readiness.
        Win(menu, c.stars);
        EXPECT_EQ(menu.oneMoreStar->activeSelf(), c.offered);
        menu.A_Hide();
    }
}

TEST_F(WinMenuTest, ThreeVideosAfterASkipLightEveryStarAndPayNothing) {
    g.Manager(3, 10);
    ProbeWinMenu& menu = Screen(true);
    Progress::SetCoins(50);
    Win(menu, 0);
    ASSERT_TRUE(menu.oneMoreStar->activeSelf());
    // The button only asks for the video; the star comes with GetOneMoreStar, which the test calls
    // itself as the reward.
    menu.BT_OneMoreStar();
    EXPECT_EQ(menu.asked, std::vector<std::string>{"video:star"});

    Animator* stars[] = {menu.star1, menu.star2, menu.star3};
    const std::vector<std::vector<int>> saved{{1, 0, 0}, {1, 1, 0}, {1, 1, 1}};
    for (int video = 0; video < 3; ++video) {
        SCOPED_TRACE(video);
        menu.GetOneMoreStar();
        EXPECT_EQ(stars[video]->GetInteger("state"), 1);
        EXPECT_EQ(menu.countOfStars, video + 1);
        EXPECT_EQ(SavedStars(3, 10), saved[static_cast<size_t>(video)]);
        // Three stars reached this way still save 0 candies, although the table gives 10 for
        // winning with three.
        EXPECT_EQ(Progress::LoadLevel(3, 10, "coins"), 0) << "an extra star pays no candies";
        // The offer stays after the first and second star and goes with the third.
        EXPECT_EQ(menu.oneMoreStar->activeSelf(), video < 2);
        EXPECT_EQ(menu.fxs.size(), static_cast<size_t>(video + 1));
    }
    EXPECT_EQ(Progress::Coins(), 50);
    menu.GetOneMoreStar();
    EXPECT_EQ(menu.countOfStars, 3) << "a fourth reward has no star to give";
}

TEST_F(WinMenuTest, LeaveButtonsGoThroughTheAdDecisionExceptEarlyNextInTaleOne) {
    struct Case {
        int stage, level;
        // A pointer to member lets one loop press different buttons; the hooks are virtual, so the
        // probe still records what each press asks for.
        void (WinMenu::*button)();
        const char* asked;
    };
    // The limit of 5 applies only to Next in tale 1: 2-3 shows an ad in spite of its low number,
    // and Restart and the level menu show one even at 1-2.
    const Case cases[] = {{1, 5, &WinMenu::BT_Next, "next"},
                          {1, 6, &WinMenu::BT_Next, "interstitial:Next"},
                          {2, 3, &WinMenu::BT_Next, "interstitial:Next"},
                          {1, 2, &WinMenu::BT_Restart, "interstitial:Restart"},
                          {1, 2, &WinMenu::BT_LevelsMenu, "interstitial:Exit"}};
    GameManager& gm = g.Manager(1, 1);
    ProbeWinMenu& menu = Screen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        gm.currentStage = c.stage;
        gm.currentLevel = c.level;
        Win(menu, 3);
        // Lights one star so that there is an effect to remove; without it the check for an empty
        // list would prove nothing.
        menu.ShowStars(1);
        // The log carries over from case to case, so it is emptied to hold this press alone.
        menu.asked.clear();
        (menu.*c.button)();
        EXPECT_EQ(menu.asked, std::vector<std::string>{c.asked});
        EXPECT_TRUE(menu.fxs.empty()) << "leaving removes the effects";
        EXPECT_FALSE(menu.ani->isPlaying());
        menu.A_Hide();
    }
}

TEST_F(WinMenuTest, LeavingDuringTheCandyWaitStopsTheFly) {
    g.Manager(2, 9);
    ProbeWinMenu& menu = Screen();
    Win(menu, 3);
    menu.DoCoinAnimation();
    // The fly waits 1 s before its first candy, so leaving after 0.5 s falls inside that wait.
    g.RunFor(0.5);
    menu.BT_Next();
    const Vec2 start = fly->coins[0]->WorldPosition();
    // Long enough for the rest of the wait and the 0.5 s flight, so a fly that had not been
    // stopped would have moved this candy.
    g.RunFor(2);
    EXPECT_EQ(fly->coins[0]->WorldPosition(), start) << "no candy bursts after leaving";
    EXPECT_TRUE(g.LevelSounds().empty());
}

class WinAwardCheckTest : public WinMenuTest {
  protected:
    /// A social manager whose awards never open, so each report shows as one more step.
    void Social() {
        g.Build("SocialManager", [](GameObject& o) {
            auto* s = o.AddComponent<SocialManager>();
            for (const char* name : {"world1", "world2", "Pupil"}) {
                AchievementEntry e;
                e.Name = name;
                // Far more steps than a test reports, so an award never completes and its counter
                // keeps rising.
                e.countOfSteps = 1000;
                s->achievements.push_back(e);
            }
        });
    }
    // The counter sits in the store under the award's name and keeps its value between wins, so
    // the expected numbers are running totals.
    int Steps(const char* name) { return g.game.store.GetInt(name); }
};

TEST_F(WinAwardCheckTest, ReportsTaleAwardsAtTheirThresholdsOnRealTime) {
    Social();
    GameManager& gm = g.Manager(1, 13);
    ProbeWinMenu& menu = Screen();
    // Twelve levels of three stars put tale 1 at 36, one short of world1's first report; thirty
    // levels give tale 2 its 90, for which world2 is reported from the first win on.
    for (int level = 1; level <= 12; ++level) Progress::SaveLevel(1, level, 1, {1, 1, 1}, 0, 10);
    for (int level = 1; level <= 30; ++level) Progress::SaveLevel(2, level, 1, {1, 1, 1}, 0, 10);

    struct Step {
        int level, stars;
        int world1, world2, pupil;  ///< steps counted after this win
    };
    const Step steps[] = {{13, 0, 0, 1, 1},   // 36 stars in tale 1
                          {14, 1, 1, 2, 2},   // 37
                          {15, 1, 2, 3, 3}};  // every win reports again
    for (const Step& s : steps) {
        SCOPED_TRACE(s.level);
        gm.currentLevel = s.level;
        Win(menu, s.stars);
        // The two waits, 0.4 s and then 0.3 s more, lie either side of the 0.5 s at which the
        // check runs.
        g.RunFor(0.4);
        // world2 rises by one with each win, so the total before the check is one less than the
        // row's number.
        EXPECT_EQ(Steps("world2"), s.world2 - 1) << "nothing before 0.5 s";
        g.RunFor(0.3);
        EXPECT_FLOAT_EQ(g.game.runtime.timeScale(), 0) << "the check ran while frozen";
        EXPECT_EQ(Steps("world1"), s.world1);
        EXPECT_EQ(Steps("world2"), s.world2);
        EXPECT_EQ(Steps("Pupil"), s.pupil);
        menu.A_Hide();
    }
}

TEST_F(WinAwardCheckTest, PupilNeedsLevelSixOfTaleOne) {
    Social();
    GameManager& gm = g.Manager(1, 5);
    ProbeWinMenu& menu = Screen();
    struct Case {
        int stage, level, pupil;
    };
    // Level 2-9 is past the sixth but in another tale, so it shows that both the tale and the
    // level count.
    for (const Case& c : {Case{1, 5, 0}, Case{2, 9, 0}, Case{1, 6, 1}}) {
        SCOPED_TRACE(c.level);
        gm.currentStage = c.stage;
        gm.currentLevel = c.level;
        Win(menu, 1);
        g.RunFor(1);
        EXPECT_EQ(Steps("Pupil"), c.pupil);
        menu.A_Hide();
    }
}

TEST_F(WinAwardCheckTest, AnExtraStarChecksTheAwardsAgain) {
    Social();
    g.Manager(1, 14);
    ProbeWinMenu& menu = Screen(true);
    for (int level = 1; level <= 12; ++level) Progress::SaveLevel(1, level, 1, {1, 1, 1}, 0, 10);
    Win(menu, 0);
    // Lets the check that follows Show finish at 36 stars, so that the later step can only come
    // from the extra star.
    g.RunFor(1);
    EXPECT_EQ(Steps("world1"), 0);
    // The screen is not shown again: the reward itself saves the star and starts a new check,
    // which then finds 37.
    menu.GetOneMoreStar();
    g.RunFor(1);
    EXPECT_EQ(Steps("world1"), 1) << "the extra star made 37";
}

}  // namespace
}  // namespace wr::test
