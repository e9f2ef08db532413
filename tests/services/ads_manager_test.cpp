#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "game/GameCatalog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "services/AdsManager.h"
#include "services/RemoteConfigManager.h"
#include "support/TestRuntime.h"

namespace wr {
namespace {

/// An ad controller made as the main scene makes it, its continuations and overlay events
/// writing into a journal.
class AdsManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterGameTypes();
        game.runtime.scenes().CreateScene("Game");
    }

    AdsManager& Make(const std::function<void(AdsManager&)>& configure = {}) {
        GameObject* o = game.runtime.CreateObject("AdsManager");
        o->SetActive(false);
        auto* ads = o->AddComponent<AdsManager>();
        const auto note = [this](const char* what) {
            return [this, what] { journal.push_back(what); };
        };
        ads->next.Add(note("next"));
        ads->restart.Add(note("restart"));
        ads->exit.Add(note("exit"));
        ads->showHalfShutter.Add(note("show"));
        ads->hideHalfShutter.Add(note("hide"));
        if (configure) configure(*ads);
        o->SetActive(true);
        return *ads;
    }

    test::TestRuntime game;
    test::Journal journal;
};

struct Decision {
    StateAfterAd state;
    const char* continuation;
};

class WithoutAnSdk : public AdsManagerTest, public ::testing::WithParamInterface<Decision> {};

TEST_P(WithoutAnSdk, EveryRequestFiresItsOneContinuationAtOnce) {
    AdsManager& ads = Make();
    game.Frames(1);
    ads.ShowInterstitial(GetParam().state);
    EXPECT_EQ(journal, (test::Journal{"show", "hide", GetParam().continuation}));
    EXPECT_EQ(ads.state, GetParam().state);
    EXPECT_EQ(ads.startAdsCount, 0) << "nothing counted";
}

INSTANTIATE_TEST_SUITE_P(Ads, WithoutAnSdk,
                         ::testing::Values(Decision{StateAfterAd::Next, "next"},
                                           Decision{StateAfterAd::Restart, "restart"},
                                           Decision{StateAfterAd::Exit, "exit"}));

TEST_F(AdsManagerTest, ASceneWiredRequestNamesItsTransitionByNumber) {
    AdsManager& ads = Make();
    ads.ShowInterstitialState(2);
    ads.ShowInterstitialState(7);
    EXPECT_EQ(journal, (test::Journal{"show", "hide", "exit", "show", "hide", "next"}));
}

TEST_F(AdsManagerTest, CreationCopiesTheAndroidAdUnits) {
    AdsManager& ads = Make([](AdsManager& a) {
        a.BANNER_UNIT_ID_ANDROID = "b";
        a.INTERSTITIAL_UNIT_ID_ANDROID = "i";
        a.REWARDED_UNIT_ID_ANDROID = "r";
        a.BANNER_UNIT_ID_IOS = "x";
    });
    EXPECT_EQ(AdsManager::instance, &ads);
    EXPECT_EQ(ads.BannerAdUnitId, "b");
    EXPECT_EQ(ads.InterstitialAdUnitId, "i");
    EXPECT_EQ(ads.RewardedAdUnitId, "r");
    EXPECT_EQ(ads.adSdkKey.size(), 86u);
}

TEST_F(AdsManagerTest, TheWaitForTheRemoteSwitchEndsAfterElevenSecondsOfRealTime) {
    AdsManager& ads = Make();
    game.Frames(1);
    game.runtime.SetTimeScale(0);  // the waits are on real time
    EXPECT_EQ(ads.tick, 1);
    game.RunFor(0.5);
    for (int second = 1; second <= 10; ++second) {
        game.RunFor(1);
        EXPECT_EQ(ads.tick, second + 1) << "after " << second << " s";
    }
    game.RunFor(1);
    EXPECT_EQ(ads.tick, 100) << "initialised after the eleventh second";
    game.RunFor(3);
    EXPECT_EQ(ads.tick, 100) << "and never again";
    EXPECT_FALSE(ads.isAdsInited) << "no SDK reports back";
}

TEST_F(AdsManagerTest, TheRemoteSwitchStartsTheSdkAtTheNextWholeSecond) {
    AdsManager& ads = Make();
    game.Frames(1);
    game.RunFor(3.5);
    EXPECT_EQ(ads.tick, 4);
    ads.isAdsAllowed = true;
    game.RunFor(0.4);
    EXPECT_EQ(ads.tick, 4);
    game.RunFor(0.2);
    EXPECT_EQ(ads.tick, 100);
}

TEST_F(AdsManagerTest, WithoutTheRemoteWaitTheSdkStartsAtOnceOrNeverWhenSwitchedOff) {
    AdsManager& ads = Make([](AdsManager& a) {
        a.getRemoteConfig = false;
        a.isAdsEnable = false;
    });
    game.RunFor(12);
    EXPECT_EQ(ads.tick, 0) << "no wait";
    ads.ShowInterstitial(StateAfterAd::Next);
    EXPECT_EQ(journal, (test::Journal{"show", "hide", "next"}));
}

TEST_F(AdsManagerTest, AnEarnedRewardFiresTheNamedGiftAndRestartsThePacing) {
    std::vector<std::string> granted;
    AdsManager& ads = Make([&granted](AdsManager& a) {
        a.adsDelay = 60;
        a.adsCount = 5;
        a.rewardedItem.resize(2);
        a.rewardedItem[0].Name = "skip";
        a.rewardedItem[0].giftEvent.Add([&granted] { granted.push_back("skip"); });
        a.rewardedItem[1].Name = "star";
        a.rewardedItem[1].giftEvent.Add([&granted] { granted.push_back("star"); });
        a.rewardedItem[1].badGiftEvent.Add([&granted] { granted.push_back("bad"); });
    });
    EXPECT_FALSE(ads.IsRewardedVideoReady());
    ads.ShowRewardedVideo("star");
    EXPECT_EQ(ads.currentGift, "star");
    EXPECT_TRUE(granted.empty()) << "no video, no gift";
    EXPECT_EQ(ads.GetCurrentGift(), 1);
    ads.GetGift();
    EXPECT_EQ(granted, (std::vector<std::string>{"star"}));
    EXPECT_EQ(ads.startAdsCount, 5);
    EXPECT_EQ(ads.startTime, game.clock.Now() + std::chrono::seconds(60));

    ads.currentGift = "Star";  // names are compared exactly: the first gift is the fallback
    EXPECT_EQ(ads.GetCurrentGift(), 0);
    ads.GetGift();
    EXPECT_EQ(granted, (std::vector<std::string>{"star", "skip"}));
}

TEST_F(AdsManagerTest, TheStaticGiftIsGrantedTwoPhysicsStepsLater) {
    int granted = 0;
    AdsManager& ads = Make([&granted](AdsManager& a) {
        a.rewardedItem.resize(1);
        a.rewardedItem[0].giftEvent.Add([&granted] { granted += 1; });
    });
    game.Frames(1, 0.02);
    const long long step = game.runtime.time().physicsSteps;
    ads.GetStaticGift();
    while (game.runtime.time().physicsSteps < step + 1) game.Frames(1, 0.02);
    EXPECT_EQ(granted, 0);
    while (game.runtime.time().physicsSteps < step + 2) game.Frames(1, 0.02);
    EXPECT_EQ(granted, 1);
}

TEST_F(AdsManagerTest, PauseFreezesTheGameAndUnPauseRestoresNormalSpeed) {
    AdsManager& ads = Make();
    ads.Pause();
    EXPECT_EQ(game.runtime.timeScale(), 0);
    ads.UnPause();
    EXPECT_EQ(game.runtime.timeScale(), 1);
}

// --- Remote configuration ------------------------------------------------------------------------

struct ModeCase {
    const char* typeDelay;
    TypeDelay before;
    TypeDelay after;
};

class RemotePacing : public AdsManagerTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(RemotePacing, OnlyTheExactWordsChangeTheMode) {
    AdsManager& ads = Make([](AdsManager& a) { a.typeDelay = GetParam().before; });
    GameObject* o = game.runtime.CreateObject("RemoteConfigManager");
    auto* remote = o->AddComponent<RemoteConfigManager>();
    EXPECT_EQ(RemoteConfigManager::instance, remote);
    remote->typeDelay = GetParam().typeDelay;
    remote->ads = true;
    remote->count = 7;
    remote->delay = 30;
    remote->useBanners = true;
    remote->ChangeGameData();
    EXPECT_EQ(ads.typeDelay, GetParam().after);
    EXPECT_TRUE(ads.isAdsAllowed);
    EXPECT_EQ(ads.adsCount, 7);
    EXPECT_EQ(ads.adsDelay, 30);
    EXPECT_TRUE(ads.isUseBanner);
}

INSTANTIATE_TEST_SUITE_P(Ads, RemotePacing,
                         ::testing::Values(ModeCase{"delay", TypeDelay::Count, TypeDelay::Delay},
                                           ModeCase{"count", TypeDelay::Delay, TypeDelay::Count},
                                           ModeCase{"Count", TypeDelay::Delay, TypeDelay::Delay},
                                           ModeCase{"DELAY", TypeDelay::Count, TypeDelay::Count},
                                           ModeCase{"", TypeDelay::Count, TypeDelay::Count}));

TEST_F(AdsManagerTest, WithoutTheRemoteSwitchTheFetchedPacingIsIgnored) {
    AdsManager& ads = Make([](AdsManager& a) { a.getRemoteConfig = false; });
    auto* remote = game.runtime.CreateObject("Remote")->AddComponent<RemoteConfigManager>();
    remote->ads = true;
    remote->typeDelay = "count";
    remote->count = 9;
    remote->ChangeGameData();
    EXPECT_FALSE(ads.isAdsAllowed);
    EXPECT_EQ(ads.typeDelay, TypeDelay::Delay);
    EXPECT_EQ(ads.adsCount, 5);
}

}  // namespace
}  // namespace wr
