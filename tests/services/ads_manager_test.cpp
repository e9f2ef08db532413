/*
 * Drives AdsManager on a runtime whose time moves under the test's control and checks what it
 * fires, counts and loads, first without an ad SDK and then over a ScriptedAdProvider. The
 * controller's events are hooked to a shared journal, so a test can compare the exact sequence of
 * overlay and continuation calls. The remote configuration cases put a RemoteConfigManager beside
 * the controller and push its values across with ChangeGameData. The SDK cases start from a
 * controller that is already initialised, then play the provider's part by earning, clicking or
 * dismissing the ad.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "game/GameCatalog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/Deployment.h"
#include "platform/services/ScriptedAdProvider.h"
#include "services/AdsManager.h"
#include "services/RemoteConfigManager.h"
#include "support/TestRuntime.h"

namespace wr {
namespace {

/// An ad controller made as the main scene makes it, its continuations and overlay events
/// writing into a journal.
class AdsManagerTest : public ::testing::Test {
  protected:
    // Runs before each test body, so Make finds the game types registered and a scene open.
    void SetUp() override {
        RegisterGameTypes();
        game.runtime.scenes().CreateScene("Game");
    }

    AdsManager& Make(const std::function<void(AdsManager&)>& configure = {}) {
        GameObject* o = game.runtime.CreateObject("AdsManager");
        // Held inactive while it is being set up: activation copies fields such as the ad unit
        // ids, so whatever configure changes has to be there before SetActive(true).
        o->SetActive(false);
        auto* ads = o->AddComponent<AdsManager>();
        // Each hook keeps the bare pointer, so the text must outlive the controller, as the string
        // literals below do.
        const auto note = [this](const char* what) {
            return [this, what] { journal.push_back(what); };
        };
        ads->next.Add(note("next"));
        ads->restart.Add(note("restart"));
        ads->exit.Add(note("exit"));
        ads->showHalfShutter.Add(note("show"));
        ads->hideHalfShutter.Add(note("hide"));
        // An empty std::function tests as false, so a call without an argument leaves the
        // component's own defaults in place.
        if (configure) configure(*ads);
        o->SetActive(true);
        return *ads;
    }

    test::TestRuntime game;
    test::Journal journal;
};

// A requested transition and the journal word that its continuation writes.
struct Decision {
    StateAfterAd state;
    const char* continuation;
};

class WithoutAnSdk : public AdsManagerTest, public ::testing::WithParamInterface<Decision> {};

// No frame runs between the request and the check, so the overlay's show and hide and the
// continuation must all have fired by the time ShowInterstitial returns.
TEST_P(WithoutAnSdk, EveryRequestFiresItsOneContinuationAtOnce) {
    AdsManager& ads = Make();
    game.Frames(1);
    ads.ShowInterstitial(GetParam().state);
    EXPECT_EQ(journal, (test::Journal{"show", "hide", GetParam().continuation}));
    EXPECT_EQ(ads.state, GetParam().state);
    // The counter is filled from adsCount once an SDK is ready; here that never happens and it
    // stays at 0.
    EXPECT_EQ(ads.startAdsCount, 0) << "nothing counted";
}

INSTANTIATE_TEST_SUITE_P(Ads, WithoutAnSdk,
                         ::testing::Values(Decision{StateAfterAd::Next, "next"},
                                           Decision{StateAfterAd::Restart, "restart"},
                                           Decision{StateAfterAd::Exit, "exit"}));

// Number 2 is Exit, and the out-of-range 7 falls back to Next, so a wrong number still leads to a
// continuation.
TEST_F(AdsManagerTest, ASceneWiredRequestNamesItsTransitionByNumber) {
    AdsManager& ads = Make();
    ads.ShowInterstitialState(2);
    ads.ShowInterstitialState(7);
    EXPECT_EQ(journal, (test::Journal{"show", "hide", "exit", "show", "hide", "next"}));
}

// The iOS id gets a value of its own, so a copy from the wrong platform's field would fail the
// banner check.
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
}

// The deployment is added before Make because the ids are settled during activation. It wins field
// by field: its interstitial id replaces "i", while the rewarded id it leaves unset keeps the
// scene's "r".
TEST_F(AdsManagerTest, TheDeploymentsKeyAndAdUnitsReplaceTheScenes) {
    Deployment* deployment = game.runtime.AddSystem<Deployment>();
    deployment->adSdkKey = std::string(86, 'k');
    deployment->interstitialUnitId = "house-interstitial";
    AdsManager& ads = Make([](AdsManager& a) {
        a.INTERSTITIAL_UNIT_ID_ANDROID = "i";
        a.REWARDED_UNIT_ID_ANDROID = "r";
    });
    EXPECT_EQ(ads.adSdkKey, std::string(86, 'k'));
    EXPECT_EQ(ads.InterstitialAdUnitId, "house-interstitial");
    EXPECT_EQ(ads.RewardedAdUnitId, "r") << "the deployment names none";
}

// tick is 1 after the first frame and goes up once a second, reaching 11 after ten seconds. The
// eleventh second ends the wait and sets it to 100, where it stays.
TEST_F(AdsManagerTest, TheWaitForTheRemoteSwitchEndsAfterElevenSecondsOfRealTime) {
    AdsManager& ads = Make();
    game.Frames(1);
    game.runtime.SetTimeScale(0);  // the waits are on real time
    EXPECT_EQ(ads.tick, 1);
    // The half second puts each later check in the middle of a one-second interval, so frame
    // rounding cannot move a step across it.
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

// The wait looks at isAdsAllowed only on its one-second steps. The switch goes on at 3.5 s, tick
// is still 4 at 3.9 s, and by 4.1 s the step at 4 s has seen it and set 100.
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

// With getRemoteConfig off the wait never begins, so tick stays 0 even after 12 s, which is longer
// than the wait could last. A request must still reach its continuation.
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

// GetGift is called by hand because no video can be shown without an SDK. It finds the entry
// through GetCurrentGift, fires that entry's giftEvent and refills the pacing.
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
        // Hooked up so that a wrongly fired badGiftEvent would appear in the list as "bad".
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
    // startTime holds the end of the waiting period, not its beginning: the current time plus
    // adsDelay, here 60 s.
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
    // The delay is measured on the physics step counter, so the test does not assume that each
    // frame makes exactly one step. One step after the request nothing is granted yet; the second
    // step grants the gift.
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

// Just the mode word is matched strictly; the other four values are copied whatever the word is.
// The controller keeps its default getRemoteConfig, without which ChangeGameData would leave it
// alone.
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
    // Called by hand once the fields are set, as this is the step that pushes them into the ad
    // controller.
    remote->ChangeGameData();
    EXPECT_EQ(ads.typeDelay, GetParam().after);
    EXPECT_TRUE(ads.isAdsAllowed);
    EXPECT_EQ(ads.adsCount, 7);
    EXPECT_EQ(ads.adsDelay, 30);
    EXPECT_TRUE(ads.isUseBanner);
}

// An accepted word starts from the opposite mode so that the change is visible. "Count" and
// "DELAY" start from the mode that a comparison ignoring case would make them leave.
INSTANTIATE_TEST_SUITE_P(Ads, RemotePacing,
                         ::testing::Values(ModeCase{"delay", TypeDelay::Count, TypeDelay::Delay},
                                           ModeCase{"count", TypeDelay::Delay, TypeDelay::Count},
                                           ModeCase{"Count", TypeDelay::Delay, TypeDelay::Delay},
                                           ModeCase{"DELAY", TypeDelay::Count, TypeDelay::Count},
                                           ModeCase{"", TypeDelay::Count, TypeDelay::Count}));

// The fetched values differ from the controller's defaults of Delay and 5, so one that leaked
// through would show.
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

// --- With an SDK --------------------------------------------------------------------------------

/// The ad controller over a scripted SDK that reports itself initialised at once, so each
/// case starts with one interstitial and one rewarded ad loaded and the pacing just reset.
class WithAnSdk : public AdsManagerTest {
  protected:
    // Switches the remote wait off, so a single frame is enough for the SDK to start and load its
    // ads. configure runs last and can override the settings made here. The journal is cleared at
    // the end, so a case sees just the events it causes itself.
    AdsManager& Ready(const std::function<void(AdsManager&)>& configure = {}) {
        AdsManager& ads = Make([&](AdsManager& a) {
            a.getRemoteConfig = false;
            a.INTERSTITIAL_UNIT_ID_ANDROID = "i";
            a.REWARDED_UNIT_ID_ANDROID = "r";
            a.rewardedItem.resize(1);
            a.rewardedItem[0].Name = "skip";
            a.rewardedItem[0].giftEvent.Add([this] { journal.push_back("gift"); });
            if (configure) configure(a);
        });
        game.Frames(1);
        EXPECT_TRUE(ads.isAdsInited);
        journal.clear();
        return ads;
    }
    /// The continuations fired so far, without the overlay's show and hide.
    test::Journal Continuations() const {
        test::Journal out;
        for (const std::string& e : journal)
            if (e != "show" && e != "hide") out.push_back(e);
        return out;
    }

    // Added while the fixture is being constructed, after the base class has built game and before
    // a test makes a controller, so the controller finds a provider when it starts.
    ScriptedAdProvider& sdk = *game.runtime.AddSystem<ScriptedAdProvider>();
};

// The order of the calls is checked too: the rewarded ad loads before the interstitial, and the
// banner is created and coloured before it is shown.
TEST_F(WithAnSdk, InitialisingLoadsOneOfEachAndShowsTheBannerWhenUsed) {
    AdsManager& ads = Ready([](AdsManager& a) {
        a.isUseBanner = true;
        a.BANNER_UNIT_ID_ANDROID = "b";
        a.adSdkKey = "key";
    });
    EXPECT_EQ(sdk.sdkKey, "key");
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"Initialise", "LoadRewardedAd:r",
                                                   "LoadInterstitial:i", "CreateBanner:b",
                                                   "SetBannerBackgroundColour:b", "ShowBanner:b"}));
    EXPECT_TRUE(ads.IsRewardedVideoReady());
    ads.ShowTestAds();
    EXPECT_TRUE(sdk.debuggerShown);
}

/// One request of a Count-mode sequence and what must come of it.
struct CountStep {
    StateAfterAd state;
    bool shows;      ///< an interstitial goes up (the continuation waits for its close)
    int countAfter;  ///< startAdsCount afterwards
};

struct CountCase {
    const char* name;
    bool loaded;  ///< an interstitial is loaded at every request
    std::vector<CountStep> steps;
};

class CountMode : public WithAnSdk, public ::testing::WithParamInterface<CountCase> {};

// startAdsCount runs down from adsCount. Each step checks the counter while the ad is still up, so
// the refill to 5 must happen when the ad is shown and not when it closes.
TEST_P(CountMode, CountsOnlyNextRequestsWithAnAdLoaded) {
    const CountCase& c = GetParam();
    AdsManager& ads = Ready([](AdsManager& a) {
        a.typeDelay = TypeDelay::Count;
        a.adsCount = 5;
    });
    if (!c.loaded) sdk.interstitialLoadError = 3;
    for (size_t i = 0; i < c.steps.size(); ++i) {
        const CountStep& step = c.steps[i];
        // Ready has already loaded an interstitial without error, so setting the load error is not
        // enough by itself. Another load has to be asked for, and fail, to leave none loaded at
        // the request.
        if (!c.loaded) ads.CacheInterstitial();
        journal.clear();
        ads.ShowInterstitial(step.state);
        EXPECT_EQ(sdk.showing(), step.shows) << "request " << i + 1;
        EXPECT_EQ(ads.startAdsCount, step.countAfter) << "request " << i + 1;
        if (step.shows) {
            EXPECT_TRUE(Continuations().empty()) << "the continuation waits for the close";
            EXPECT_EQ(game.runtime.timeScale(), 0) << "frozen while it shows";
            sdk.Dismiss();
            EXPECT_EQ(game.runtime.timeScale(), 1);
        }
        // Reached after the close for a shown ad and straight after the request otherwise; on both
        // paths exactly one continuation may have fired.
        ASSERT_EQ(Continuations().size(), 1u) << "request " << i + 1;
        EXPECT_TRUE(sdk.interstitialLoaded() || !c.loaded) << "a new one is loaded";
    }
}

constexpr StateAfterAd N = StateAfterAd::Next;
constexpr StateAfterAd R = StateAfterAd::Restart;
constexpr StateAfterAd E = StateAfterAd::Exit;

// Four Next requests take the counter from 5 to 1, and the fifth shows the ad and refills it.
// Restart and Exit leave the counter alone, at 5 as well as at 4. The last case makes six Next
// requests, one more than adsCount, and still shows nothing.
INSTANTIATE_TEST_SUITE_P(
    Ads, CountMode,
    ::testing::Values(
        CountCase{"TheFifthNextShows",
                  true,
                  {{N, false, 4},
                   {N, false, 3},
                   {N, false, 2},
                   {N, false, 1},
                   {N, true, 5},
                   {N, false, 4}}},
        CountCase{"RestartAndExitNeverCount",
                  true,
                  {{R, false, 5}, {E, false, 5}, {N, false, 4}, {R, false, 4}, {E, false, 4}}},
        CountCase{"NothingLoadedNothingCounted",
                  false,
                  {{N, false, 5},
                   {N, false, 5},
                   {N, false, 5},
                   {N, false, 5},
                   {N, false, 5},
                   {N, false, 5}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The checks sit one second either side of the 60 s period: 59 s is refused and 61 s shows, first
// counted from the SDK being ready and then from the close.
TEST_F(WithAnSdk, DelayModesPeriodStartsAgainWhenTheAdClosesNotWhenItOpens) {
    AdsManager& ads = Ready([](AdsManager& a) {
        a.typeDelay = TypeDelay::Delay;
        a.adsDelay = 60;
    });
    game.RunFor(59);
    // A refused request does not restart the period, since the next one, two seconds later, is
    // allowed to show.
    ads.ShowInterstitial(StateAfterAd::Restart);
    EXPECT_FALSE(sdk.showing()) << "59 s after the SDK became ready";
    EXPECT_EQ(Continuations(), (test::Journal{"restart"}));
    game.RunFor(2);
    journal.clear();
    ads.ShowInterstitial(StateAfterAd::Exit);
    ASSERT_TRUE(sdk.showing()) << "any request can show one in Delay mode";
    // The game is frozen while the ad is up, but the clock goes on. A period counted from the
    // opening would already be over at the next check.
    game.RunFor(30);  // the ad stays up for 30 s
    sdk.Dismiss();
    EXPECT_EQ(Continuations(), (test::Journal{"exit"}));
    game.RunFor(59);
    journal.clear();
    ads.ShowInterstitial(StateAfterAd::Next);
    EXPECT_FALSE(sdk.showing()) << "59 s after the close, 89 s after the open";
    game.RunFor(2);
    ads.ShowInterstitial(StateAfterAd::Next);
    EXPECT_TRUE(sdk.showing());
}

TEST_F(WithAnSdk, AnEarnedRewardRestartsBothTheTimerAndTheCounter) {
    AdsManager& ads = Ready([](AdsManager& a) {
        a.typeDelay = TypeDelay::Count;
        a.adsCount = 5;
        a.adsDelay = 60;
    });
    for (int i = 0; i < 3; ++i) ads.ShowInterstitial(StateAfterAd::Next);
    EXPECT_EQ(ads.startAdsCount, 2);
    // Lets the first 60 s period run out, so that a startTime of now plus 60 s can come only from
    // the reward.
    game.RunFor(70);
    journal.clear();
    ads.ShowRewardedVideo("skip");
    ASSERT_TRUE(sdk.showing());
    EXPECT_EQ(game.runtime.timeScale(), 0);
    sdk.Earn();
    sdk.Dismiss();
    // The whole journal is compared, so this also shows that a rewarded video fires neither the
    // overlay events nor a continuation.
    EXPECT_EQ(journal, (test::Journal{"gift"}));
    EXPECT_EQ(ads.startAdsCount, 5);
    EXPECT_EQ(ads.startTime, game.clock.Now() + std::chrono::seconds(60));
    EXPECT_EQ(game.runtime.timeScale(), 1);
    EXPECT_TRUE(ads.IsRewardedVideoReady()) << "the next one is loaded";
}

// Neither path calls Earn: one video is clicked and closed, the other fails to display. Both must
// leave the time scale at 1, or the game would stay frozen.
TEST_F(WithAnSdk, ClosingARewardedVideoEarlyOrFailingToShowItGrantsNothing) {
    AdsManager& ads = Ready();
    ads.ShowRewardedVideo("skip");
    sdk.Click();
    sdk.Dismiss();
    // Set between the two requests, so the first video does go up and the second fails.
    sdk.displayError = 5;
    ads.ShowRewardedVideo("skip");
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(game.runtime.timeScale(), 1);
}

struct DisplayCase {
    const char* name;
    // 0 lets the interstitial go up and be closed; 7 makes its display fail.
    int displayError;
};

class OneContinuation : public WithAnSdk, public ::testing::WithParamInterface<DisplayCase> {};

// An adsDelay of 0 makes the first request due at once. In the failing case no ad is up when
// Dismiss is called, and the journal must come out the same as for a normal close.
TEST_P(OneContinuation, PerInterstitialClosedOrFailedToDisplay) {
    AdsManager& ads = Ready([](AdsManager& a) { a.adsDelay = 0; });
    sdk.displayError = GetParam().displayError;
    ads.ShowInterstitial(StateAfterAd::Next);
    sdk.Dismiss();
    sdk.Dismiss();  // a second report of the same close changes nothing
    EXPECT_EQ(journal, (test::Journal{"show", "hide", "next"}));
    EXPECT_EQ(game.runtime.timeScale(), 1);
    EXPECT_TRUE(sdk.interstitialLoaded()) << "and the next one is loading";
}

INSTANTIATE_TEST_SUITE_P(Ads, OneContinuation,
                         ::testing::Values(DisplayCase{"Closed", 0},
                                           DisplayCase{"FailedToDisplay", 7}),
                         [](const auto& info) { return std::string(info.param.name); });

// The errors are set before Ready so that the very first load of each kind fails. Every round of
// retries adds two loads, which gives 2, 4 and then 6.
TEST_F(WithAnSdk, AFailedLoadIsTriedAgainAfterThreeSecondsOfGameTime) {
    sdk.interstitialLoadError = 2;
    sdk.rewardedLoadError = 3;
    Ready();
    // rfind with position 0 can match only at the start of the text, so this counts the two kinds
    // of load call and passes over the others, such as Initialise.
    const auto loads = [this] {
        return std::count_if(sdk.calls.begin(), sdk.calls.end(),
                             [](const std::string& c) { return c.rfind("Load", 0) == 0; });
    };
    EXPECT_EQ(loads(), 2);
    game.runtime.SetTimeScale(0);
    game.RunFor(10);
    EXPECT_EQ(loads(), 2) << "the retries wait while the game is frozen";
    game.runtime.SetTimeScale(1);
    // The extra tenth of a second covers frame rounding, and it carries over to the second retry
    // three seconds later.
    game.RunFor(3.1);
    EXPECT_EQ(loads(), 4);
    game.RunFor(3);
    EXPECT_EQ(loads(), 6) << "again and again, without limit";
}

// Uses Make because Ready expects the SDK to report itself initialised, which cannot happen with
// isAdsEnable off. The requests cover all three transitions, and each must still fire its
// continuation in order.
TEST_F(WithAnSdk, WithTheRemoteWaitAndAdsSwitchedOffNothingEverShows) {
    AdsManager& ads = Make([](AdsManager& a) {
        a.getRemoteConfig = false;
        a.isAdsEnable = false;
    });
    game.RunFor(15);
    for (StateAfterAd s : {N, N, N, N, N, R, E}) ads.ShowInterstitial(s);
    EXPECT_TRUE(sdk.calls.empty()) << "the SDK is never started";
    EXPECT_EQ(Continuations(),
              (test::Journal{"next", "next", "next", "next", "next", "restart", "exit"}));
    EXPECT_FALSE(ads.IsRewardedVideoReady());
}

}  // namespace
}  // namespace wr
