/*
 * Runs the ad flow as a chain of callbacks: Start leads to Init, directly or after the wait for
 * the remote configuration, Init registers this object as the provider's listener, and
 * OnSdkInitialised opens the gate that the show calls test. A transition is kept in `state` and
 * continues either in the same call or, once an interstitial has been requested, when the provider
 * reports it closed or failed. A rewarded request is kept in `currentGift` the same way and looked
 * up when the reward arrives. `startTime` and `startAdsCount` carry the pacing from one transition
 * to the next, and an earned reward restarts both.
 */
#include "services/AdsManager.h"

#include <spdlog/spdlog.h>

#include "audio/SoundManager.h"
#include "flow/GameManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/Tuning.h"
#include "platform/services/AdProvider.h"
#include "platform/services/Deployment.h"
#include "services/AppEventsManager.h"

namespace wr {

thread_local AdsManager* AdsManager::instance = nullptr;

namespace {
constexpr double kRemoteConfigPollSeconds = 1;  ///< real time
constexpr int kLastWaitingTick = 10;  ///< the SDK starts after the 11th second at the latest
constexpr int kInitialisedTick = 100;
constexpr double kReloadDelay = 3;  ///< game seconds before a failed load is tried again

/// `value` when set, else `fallback`.
const std::string& Or(const std::string& value, const std::string& fallback) {
    // Empty means not set, so a deployment that names only some of the ids leaves the others as
    // they were.
    return value.empty() ? fallback : value;
}
}  // namespace

const char* ToString(TypeDelay type) {
    return type == TypeDelay::Count ? "Count" : "Delay";
}

const char* ToString(StateAfterAd state) {
    switch (state) {
        case StateAfterAd::Restart:
            return "Restart";
        case StateAfterAd::Exit:
            return "Exit";
        default:
            return "Next";
    }
}

void AdsManager::Awake() {
    try {
        // The order decides who wins: the tuning table first, the deployment's values over it, and
        // the copies last because the provider calls read only those. An exception from the table
        // is logged and the rest still runs, so `instance` is set either way.
        Tuning::Apply(runtime().resources(), "tuning.json", *this);
    } catch (const std::exception& e) {
        spdlog::error("tuning refused, keeping the ad controller's scene values: {}", e.what());
    }
    instance = this;
    if (const Deployment* d = runtime().GetSystem<Deployment>()) {
        adSdkKey = Or(d->adSdkKey, adSdkKey);
        BANNER_UNIT_ID_ANDROID = Or(d->bannerUnitId, BANNER_UNIT_ID_ANDROID);
        INTERSTITIAL_UNIT_ID_ANDROID = Or(d->interstitialUnitId, INTERSTITIAL_UNIT_ID_ANDROID);
        REWARDED_UNIT_ID_ANDROID = Or(d->rewardedUnitId, REWARDED_UNIT_ID_ANDROID);
    }
    BannerAdUnitId = BANNER_UNIT_ID_ANDROID;
    InterstitialAdUnitId = INTERSTITIAL_UNIT_ID_ANDROID;
    RewardedAdUnitId = REWARDED_UNIT_ID_ANDROID;
}

void AdsManager::Start() {
    if (getRemoteConfig) {
        StartSequence(c_WaitForRemoteConfig());
    } else if (isAdsEnable) {
        Init();
    } else {
        spdlog::error("Don't forget enable ads!");
    }
}

void AdsManager::OnDestroy() {
    // Otherwise the provider would keep a pointer to a destroyed listener.
    if (provider_) provider_->SetListener(nullptr);
    // A second controller's Awake may have replaced `instance`; only the current holder clears it.
    if (instance == this) instance = nullptr;
}

Sequence AdsManager::c_WaitForRemoteConfig() {
    while (true) {
        tick += 1;
        if (isVerbose) spdlog::info("Tick: {}", tick);
        co_await WaitRealSeconds(kRemoteConfigPollSeconds);
        // Both switches are read again after each wait, so a change made during that second counts
        // at once.
        if (!getRemoteConfig) {
            Init();
            co_return;
        }
        if (isAdsAllowed) {
            Init();
            tick = kInitialisedTick;
            co_return;
        }
        // The tick is raised before the wait and tested after it: ticks 1 to 10 loop again, tick
        // 11 stops waiting and initialises even though ads were not allowed.
        if (tick <= kLastWaitingTick) continue;
        if (tick < kInitialisedTick) {
            Init();
            tick = kInitialisedTick;
        }
        co_return;
    }
}

void AdsManager::Init() {
    provider_ = runtime().GetSystem<AdProvider>();
    if (!provider_) {
        spdlog::info("no ad SDK: interstitials and videos stay off");
        return;
    }
    // Listener and key go in before Initialise, so a provider that answers within that call still
    // reaches OnSdkInitialised.
    provider_->SetListener(this);
    provider_->SetSdkKey(adSdkKey);
    provider_->Initialise();
}

void AdsManager::OnSdkInitialised() {
    spdlog::info("ad SDK initialised");
    isAdsInited = true;
    CacheRewarded();
    CacheInterstitial();
    // Pacing starts here, not at launch: with `adsDelay` 60, Delay mode shows nothing in the first
    // minute after initialisation.
    ResetTimer();
    ResetCount();
    if (isUseBanner) ShowBanner();
}

void AdsManager::ResetTimer() {
    if (isVerbose) spdlog::info("Reset timer");
    startTime = runtime().clock().Now() + std::chrono::seconds(adsDelay);
}

void AdsManager::ResetCount() {
    if (isVerbose) spdlog::info("Reset counter");
    startAdsCount = adsCount;
}

void AdsManager::LogDecision(const char* prefix) const {
    if (isVerbose)
        spdlog::info("{}{} with type of delay: {}", prefix, ToString(state), ToString(typeDelay));
}

void AdsManager::ShowInterstitial(StateAfterAd requested) {
    showHalfShutter.Fire();
    // Stored in the member because DoNext may run much later, from the provider's closing or
    // failure event.
    state = requested;
    // With no ad ready the transition goes straight on and is not counted, so `startAdsCount`
    // keeps its value.
    if (isAdsInited && InterstitialLoaded()) {
        if (typeDelay == TypeDelay::Count) {
            // In Count mode a restart or exit neither shows an ad nor uses up the count.
            if (state != StateAfterAd::Next) {
                DoNext();
                return;
            }
            // With `adsCount` 5 the counter runs 4, 3, 2, 1, 0 and the fifth Next shows the ad.
            // With 0 it drops to -1, so each Next with a ready ad shows one.
            startAdsCount -= 1;
            if (startAdsCount <= 0) {
                LogDecision("Show ads with state:");
                provider_->ShowInterstitial(InterstitialAdUnitId);
                ResetCount();
                return;
            }
        } else if (runtime().clock().Now() >= startTime) {
            // The timer restarts when the ad closes, not now.
            LogDecision("Show ads with state:");
            // Returns without DoNext: the closing or failure event continues the transition, and
            // calling it here as well would fire the continuation twice.
            provider_->ShowInterstitial(InterstitialAdUnitId);
            return;
        }
    }
    LogDecision("Do state:");
    DoNext();
}

void AdsManager::ShowInterstitialState(int requested) {
    // Valid numbers are 0 to 2; a 3 from scene data is logged and treated as 0, so the player
    // still moves on.
    if (requested < 0 || requested > static_cast<int>(StateAfterAd::Exit)) {
        spdlog::error("ShowInterstitial: no transition {}; going on with Next", requested);
        requested = 0;
    }
    ShowInterstitial(static_cast<StateAfterAd>(requested));
}

void AdsManager::DoNext() {
    if (isVerbose) spdlog::info("Did state: {}", ToString(state));
    hideHalfShutter.Fire();
    switch (state) {
        case StateAfterAd::Next:
            next.Fire();
            break;
        case StateAfterAd::Restart:
            restart.Fire();
            break;
        case StateAfterAd::Exit:
            exit.Fire();
            break;
    }
}

void AdsManager::ShowRewardedVideo(const std::string& gift) {
    // Set before the video is requested, since the reward event looks the gift up by this name.
    // The log line that follows records the request, whether or not a video is ready.
    currentGift = gift;
    LogAdsEvent("start_rewarded", gift);
    // With no rewarded ad loaded nothing more happens: no gift, no message.
    if (RewardedLoaded()) provider_->ShowRewardedAd(RewardedAdUnitId);
}

void AdsManager::LogAdsEvent(const std::string& type, const std::string& content) {
    if (AppEventsManager::instance) AppEventsManager::instance->LogAdsEvent(type, content);
}

bool AdsManager::IsRewardedVideoReady() const {
    return isAdsInited && RewardedLoaded();
}

// Names must match exactly, and the first of two equal names wins. An empty table also gives 0,
// which is no valid index there, so callers test for empty first.
int AdsManager::GetCurrentGift() const {
    for (size_t i = 0; i < rewardedItem.size(); ++i)
        if (rewardedItem[i].Name == currentGift) return static_cast<int>(i);
    return 0;
}

void AdsManager::GetGift() {
    LogAdsEvent("finish_rewarded", currentGift);
    // Restarting the pacing keeps an interstitial from following closely on a video the player has
    // just watched.
    ResetTimer();
    ResetCount();
    if (rewardedItem.empty()) {
        spdlog::error("rewarded gift '{}': the gift table is empty", currentGift);
        return;
    }
    rewardedItem[GetCurrentGift()].giftEvent.Fire();
}

void AdsManager::GetStaticGift() {
    StartSequence(c_GetStaticGift());
}

// Uses whatever `currentGift` holds and needs no video. The first physics step passes before the
// log line and the pacing reset, the second before the gift fires.
Sequence AdsManager::c_GetStaticGift() {
    co_await NextPhysicsStep();
    LogAdsEvent("finish_rewarded", currentGift);
    ResetTimer();
    ResetCount();
    co_await NextPhysicsStep();
    if (rewardedItem.empty()) {
        spdlog::error("rewarded gift '{}': the gift table is empty", currentGift);
        co_return;
    }
    rewardedItem[GetCurrentGift()].giftEvent.Fire();
}

void AdsManager::Pause() {
    runtime().SetTimeScale(0);
    if (SoundManager::instance) SoundManager::instance->Pause(true);
}

void AdsManager::UnPause() {
    // Without a GameManager the game returns to normal speed, 1.
    runtime().SetTimeScale(GameManager::instance ? GameManager::instance->timeScale : 1);
    if (SoundManager::instance) SoundManager::instance->Pause(false);
}

void AdsManager::ShowTestAds() {
    // `isAdsInited` is set by the provider's own callback, so `provider_` is known to exist here.
    if (isAdsInited) provider_->ShowMediationDebugger();
}

void AdsManager::ShowBanner() {
    if (!provider_) return;
    provider_->CreateBanner(BannerAdUnitId);
    provider_->SetBannerBackgroundColour(BannerAdUnitId, {1, 1, 1, 1});
    provider_->ShowBanner(BannerAdUnitId);
}

void AdsManager::HideBanner() {
    if (provider_) provider_->HideBanner(BannerAdUnitId);
}

void AdsManager::CacheInterstitial() {
    if (provider_) provider_->LoadInterstitial(InterstitialAdUnitId);
}

void AdsManager::CacheRewarded() {
    if (provider_) provider_->LoadRewardedAd(RewardedAdUnitId);
}

bool AdsManager::InterstitialLoaded() const {
    return provider_ && provider_->IsInterstitialReady(InterstitialAdUnitId);
}

bool AdsManager::RewardedLoaded() const {
    return provider_ && provider_->IsRewardedAdReady(RewardedAdUnitId);
}

void AdsManager::OnInterstitialLoadedEvent() {
    if (isVerbose) spdlog::info("Interstitial loaded");
}

void AdsManager::OnInterstitialFailedEvent(int errorCode) {
    if (isVerbose) spdlog::info("Interstitial failed to load with error code: {}", errorCode);
    // The delay is in game time, so it stands still while the time scale is 0.
    Invoke("CacheInterstitial", kReloadDelay, [this] { CacheInterstitial(); });
}

void AdsManager::OnInterstitialDisplayedEvent() {
    if (isVerbose) spdlog::info("Interstitial is opened");
    Pause();
}

void AdsManager::InterstitialFailedToDisplayEvent(int errorCode) {
    if (isVerbose) spdlog::info("Interstitial failed to display with error code: {}", errorCode);
    // The failed ad still has to release the transition. The timer is left alone, so in Delay mode
    // the next transition may try again without another full wait.
    UnPause();
    DoNext();
    CacheInterstitial();
}

void AdsManager::OnInterstitialDismissedEvent() {
    if (isVerbose) spdlog::info("Interstitial closed");
    LogAdsEvent("show_interstitial", "");
    // Time runs again before the continuation fires, so a time scale set by the continuation is
    // not overwritten. The next ad is loaded last, ready for a later transition.
    UnPause();
    ResetTimer();
    DoNext();
    CacheInterstitial();
}

void AdsManager::OnRewardedAdLoadedEvent() {
    if (isVerbose) spdlog::info("Rewarded ad loaded");
}

void AdsManager::OnRewardedAdFailedEvent(int errorCode) {
    if (isVerbose) spdlog::info("Rewarded ad failed to load with error code: {}", errorCode);
    Invoke("CacheRewarded", kReloadDelay, [this] { CacheRewarded(); });
}

void AdsManager::OnRewardedAdFailedToDisplayEvent(int errorCode) {
    if (isVerbose) spdlog::info("Rewarded ad failed to display with error code: {}", errorCode);
    UnPause();
    CacheRewarded();
}

void AdsManager::OnRewardedAdDisplayedEvent() {
    if (isVerbose) spdlog::info("Rewarded ad displayed");
    Pause();
}

void AdsManager::OnRewardedAdClickedEvent() {
    if (isVerbose) spdlog::info("Rewarded ad clicked");
}

// No DoNext here, because a video does not hold up a transition. Closing it grants nothing either;
// the gift comes from the reward event.
void AdsManager::OnRewardedAdDismissedEvent() {
    if (isVerbose) spdlog::info("Rewarded ad dismissed");
    UnPause();
    CacheRewarded();
}

// The provider's label and amount are ignored: the gift is the one named in ShowRewardedVideo.
void AdsManager::OnRewardedAdReceivedRewardEvent(const std::string& /*label*/, int /*amount*/) {
    if (isVerbose) spdlog::info("Rewarded ad received reward");
    GetGift();
}

}  // namespace wr
