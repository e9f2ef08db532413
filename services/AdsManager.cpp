#include "services/AdsManager.h"

#include <spdlog/spdlog.h>

#include "audio/SoundManager.h"
#include "flow/GameManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/Tuning.h"

namespace wr {

thread_local AdsManager* AdsManager::instance = nullptr;

namespace {
constexpr double kRemoteConfigPollSeconds = 1;  ///< real time
constexpr int kLastWaitingTick = 10;  ///< the SDK starts after the 11th second at the latest
constexpr int kInitialisedTick = 100;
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
        Tuning::Apply(runtime().resources(), "tuning.json", *this);
    } catch (const std::exception& e) {
        spdlog::error("tuning refused, keeping the ad controller's scene values: {}", e.what());
    }
    instance = this;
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
    if (instance == this) instance = nullptr;
}

Sequence AdsManager::c_WaitForRemoteConfig() {
    while (true) {
        tick += 1;
        if (isVerbose) spdlog::info("Tick: {}", tick);
        co_await WaitRealSeconds(kRemoteConfigPollSeconds);
        if (!getRemoteConfig) {
            Init();
            co_return;
        }
        if (isAdsAllowed) {
            Init();
            tick = kInitialisedTick;
            co_return;
        }
        if (tick <= kLastWaitingTick) continue;
        if (tick < kInitialisedTick) {
            Init();
            tick = kInitialisedTick;
        }
        co_return;
    }
}

void AdsManager::Init() {
    // The SDK would be handed adSdkKey here and report back through OnSdkInitialised.
    if (isVerbose) spdlog::info("no ad SDK in this build: interstitials and videos stay off");
}

void AdsManager::OnSdkInitialised() {
    spdlog::info("ad SDK initialised");
    isAdsInited = true;
    CacheRewarded();
    CacheInterstitial();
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
    state = requested;
    if (isAdsInited && InterstitialLoaded()) {
        if (typeDelay == TypeDelay::Count) {
            if (state != StateAfterAd::Next) {
                DoNext();
                return;
            }
            startAdsCount -= 1;
            if (startAdsCount <= 0) {
                LogDecision("Show ads with state:");
                ShowInterstitialAd();
                ResetCount();
                return;
            }
        } else if (runtime().clock().Now() >= startTime) {
            // The timer restarts when the ad closes, not now.
            LogDecision("Show ads with state:");
            ShowInterstitialAd();
            return;
        }
    }
    LogDecision("Do state:");
    DoNext();
}

void AdsManager::ShowInterstitialState(int requested) {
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
    currentGift = gift;
    // The app event "start_rewarded" is logged here once the game has its app events. With no
    // rewarded ad loaded (always, without an SDK) nothing more happens: no gift, no message.
}

bool AdsManager::IsRewardedVideoReady() const {
    return isAdsInited && RewardedLoaded();
}

int AdsManager::GetCurrentGift() const {
    for (size_t i = 0; i < rewardedItem.size(); ++i)
        if (rewardedItem[i].Name == currentGift) return static_cast<int>(i);
    return 0;
}

void AdsManager::GetGift() {
    // The app event "finish_rewarded" is logged here once the game has its app events.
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

Sequence AdsManager::c_GetStaticGift() {
    co_await NextPhysicsStep();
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
    runtime().SetTimeScale(GameManager::instance ? GameManager::instance->timeScale : 1);
    if (SoundManager::instance) SoundManager::instance->Pause(false);
}

void AdsManager::ShowTestAds() {
    if (!isAdsInited) return;
    spdlog::info("no mediation debugger without an ad SDK");
}

void AdsManager::ShowBanner() {
    if (isVerbose) spdlog::info("no banner without an ad SDK");
}

void AdsManager::HideBanner() {}

void AdsManager::CacheInterstitial() {}

void AdsManager::CacheRewarded() {}

bool AdsManager::InterstitialLoaded() const {
    return false;
}

bool AdsManager::RewardedLoaded() const {
    return false;
}

void AdsManager::ShowInterstitialAd() {
    // Unreachable without an SDK (nothing is ever loaded); kept so the decision reads whole.
    spdlog::warn("interstitial for {}: no SDK to show it", ToString(state));
    DoNext();
}

}  // namespace wr
