#include <gtest/gtest.h>

#include <functional>

#include "flow/GameManager.h"
#include "flow/MenuManager.h"
#include "game/GameHost.h"
#include "level/Universe.h"
#include "platform/core/GameObject.h"
#include "platform/services/ScriptedAdProvider.h"
#include "screens/GameMenu.h"
#include "screens/HouseAdProvider.h"
#include "screens/HouseRewardedMenu.h"
#include "screens/SkipLevelMenu.h"
#include "screens/WinMenu.h"
#include "services/AdsManager.h"

namespace wr {
namespace {

struct SdkCase {
    const char* name;
    bool houseAds;
    bool scripted;  ///< a scripted provider is added before Start
    bool expectHouse;
};

void PrintTo(const SdkCase& c, std::ostream* os) {
    *os << c.name;
}

class GameAdSdk : public ::testing::TestWithParam<SdkCase> {};

/// Every game started through the host has the house ads unless told otherwise, and a test's
/// scripted provider is the one the ad controller finds.
TEST_P(GameAdSdk, TheHouseAdsUnlessToldOtherwiseOrAnotherProviderIsThere) {
    const SdkCase& c = GetParam();
    GameOptions options;
    options.houseAds = c.houseAds;
    GameHost host(options);
    const AdProvider* scripted =
        c.scripted ? host.runtime().AddSystem<ScriptedAdProvider>() : nullptr;
    ASSERT_TRUE(host.Start());
    const AdProvider* found = host.runtime().GetSystem<AdProvider>();
    EXPECT_EQ(host.runtime().GetSystem<HouseAdProvider>() != nullptr, c.expectHouse);
    if (c.scripted) {
        EXPECT_EQ(found, scripted);
    } else if (!c.expectHouse) {
        EXPECT_EQ(found, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Host, GameAdSdk,
                         ::testing::Values(SdkCase{"by_default", true, false, true},
                                           SdkCase{"none", false, false, false},
                                           SdkCase{"scripted", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

/// The whole game headless with the house ads, as the desktop game runs it: no remote
/// configuration, so the ad controller starts the house ads after its 11 seconds.
class HouseAdsGame : public ::testing::Test {
  protected:
    static GameOptions Options() { return {}; }
    void SetUp() override {
        ASSERT_TRUE(host.Start());
        ASSERT_TRUE(RunUntil(
            [] { return AdsManager::instance && AdsManager::instance->IsRewardedVideoReady(); },
            20))
            << "a house video is loaded once the ad SDK has started";
    }
    /// Frames until `done`, at most `seconds` of real time on the game's clock.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const double until = host.runtime().time().realTime + seconds;
        while (!done()) {
            if (host.runtime().time().realTime > until) return false;
            host.StepFrame();
        }
        return true;
    }
    void RunFor(double seconds) {
        const double until = host.runtime().time().realTime + seconds;
        RunUntil([&] { return host.runtime().time().realTime >= until; }, seconds + 1);
    }
    MenuManager& menus() { return *MenuManager::instance; }
    HouseRewardedMenu& video() { return *host.runtime().FindObjectOfType<HouseRewardedMenu>(true); }
    /// Plays level `level` of tale 1 until it takes taps.
    void Play(int level) {
        GameManager::instance->currentStage = 1;
        GameManager::instance->LoadLevel(level);
        ASSERT_TRUE(RunUntil([] { return Universe::instance && Universe::instance->canTap; }, 10));
    }
    /// Loses the level: the hero is lost and the level comes back.
    void Lose() {
        Universe* before = Universe::instance;
        before->isLose = true;
        ASSERT_TRUE(RunUntil(
            [before] {
                return Universe::instance && Universe::instance != before &&
                       Universe::instance->canTap;
            },
            15));
    }
    /// Watches the video the last request put up for `seconds`, or to its end (and past it).
    void Watch(double seconds) {
        ASSERT_TRUE(RunUntil([&] { return video().onScene; }, 1)) << "the video is up";
        RunFor(0.1);  // its report that it displayed arrives on the next frame
        EXPECT_EQ(host.runtime().timeScale(), 0) << "the game is frozen under it";
        if (seconds < HouseRewardedMenu::kLength) {
            RunFor(seconds);
            video().BT_Close();
        } else {
            RunFor(HouseRewardedMenu::kLength + 0.5);
        }
        RunFor(0.2);
        EXPECT_FALSE(video().onScene);
    }
    /// Loses the level three times, sees the skip control and asks for the "skip" video.
    void AskToSkip() {
        Play(2);
        for (int i = 0; i < 3; ++i) Lose();
        RunFor(0.2);
        GameMenu& hud = *dynamic_cast<GameMenu*>(menus().gameMenu);
        ASSERT_TRUE(hud.skipButton->activeSelf()) << "the skip control shows after three losses";
        hud.BT_SkipLevel();
        RunFor(0.6);
        dynamic_cast<SkipLevelMenu*>(menus().skipLevelMenu)->BT_Ok();
    }

    GameHost host{Options()};
};

TEST_F(HouseAdsGame, WatchingTheVideoToItsEndSkipsTheLevel) {
    AskToSkip();
    Watch(HouseRewardedMenu::kLength);
    EXPECT_TRUE(Universe::instance->isAlarmy) << "the skip gift wins the level with Alarmy";
    EXPECT_EQ(GameManager::instance->countOfRestarts, 0);
    EXPECT_EQ(host.runtime().timeScale(), 1);
}

TEST_F(HouseAdsGame, ClosingTheVideoEarlyDoesNotSkip) {
    AskToSkip();
    Watch(HouseRewardedMenu::kLength - 1);
    RunFor(1);
    EXPECT_FALSE(Universe::instance->isAlarmy);
    EXPECT_GE(GameManager::instance->countOfRestarts, 3) << "not skipped: the count goes on";
    EXPECT_EQ(host.runtime().timeScale(), 1);
}

/// Skips level 8 of tale 1 with the video, so the win screen comes up with no star, and asks
/// there for one more star with the next video.
class WinScreenOffer : public HouseAdsGame, public ::testing::WithParamInterface<bool> {};

TEST_P(WinScreenOffer, OneMoreStarOnlyForAVideoWatchedToItsEnd) {
    const bool toTheEnd = GetParam();
    Play(8);
    GameManager::instance->SkipLevel();  // the Alarmy win, without stars
    WinMenu& win = *dynamic_cast<WinMenu*>(menus().winMenu);
    ASSERT_TRUE(RunUntil([&] { return win.onScene; }, 20)) << "the win screen comes up";
    ASSERT_TRUE(RunUntil([&] { return AdsManager::instance->IsRewardedVideoReady(); }, 5));
    RunFor(3);
    ASSERT_TRUE(win.oneMoreStar->activeSelf()) << "offered with a video ready, after level 7";
    const int stars = win.countOfStars;
    win.BT_OneMoreStar();
    Watch(toTheEnd ? HouseRewardedMenu::kLength : 4);
    RunFor(1);
    EXPECT_EQ(win.countOfStars, stars + (toTheEnd ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Ads, WinScreenOffer, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Watched" : "ClosedEarly"; });

}  // namespace
}  // namespace wr
