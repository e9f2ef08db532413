#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/services/AdListener.h"

namespace wr {

class AdProvider;

/// How interstitials are paced: by the time since the last one, or by a number of transitions.
enum class TypeDelay : int32_t { Delay = 0, Count = 1 };
/// The transition that waits for the ad decision.
enum class StateAfterAd : int32_t { Next = 0, Restart = 1, Exit = 2 };

/// "Delay", "Count".
const char* ToString(TypeDelay type);
/// "Next", "Restart", "Exit".
const char* ToString(StateAfterAd state);

/// One gift of the rewarded-video table.
struct AdsGiftEntry {
    std::string Name;
    /// Fired when the gift is earned.
    Event giftEvent;
    /// Kept with the data; never fired.
    Event badGiftEvent;
};

/// The game's ad controller. It starts the ad SDK once the remote configuration has had a
/// chance to arrive (at the first whole second after "ads" reads true, at the latest after 11
/// seconds of real time), decides at each level transition whether an interstitial is due and
/// always ends a decision by firing exactly one of `next`, `restart` and `exit`; it shows
/// rewarded videos and fires the gift the requester named.
///
/// The SDK is the runtime's AdProvider (the house ads on the desktop). Without one nothing
/// ever reports it initialised, so every transition goes on at once (`showHalfShutter`, then
/// `hideHalfShutter` and the continuation, in the same call) and no rewarded video is ready.
///
/// Configuration comes with the scene (and the "AdsManager" section of the tuning table when
/// it has one); the SDK key and the ad-unit ids that the deployment names replace the scene's.
/// Main thread only; `instance` belongs to this thread's game.
class AdsManager : public Component, public AdListener {
  public:
    static thread_local AdsManager* instance;

    bool isVerbose = false;
    /// The ad SDK's key: an 86-character token of letters, digits, "-" and "_".
    std::string adSdkKey;
    std::string BANNER_UNIT_ID_ANDROID;
    std::string INTERSTITIAL_UNIT_ID_ANDROID;
    std::string REWARDED_UNIT_ID_ANDROID;
    std::string BANNER_UNIT_ID_IOS;
    std::string INTERSTITIAL_UNIT_ID_IOS;
    std::string REWARDED_UNIT_ID_IOS;
    /// Initialise the SDK at start when the remote configuration is not awaited.
    bool isAdsEnable = true;
    /// Wait for the remote configuration before initialising; let it override the pacing.
    bool getRemoteConfig = true;
    TypeDelay typeDelay = TypeDelay::Delay;
    int adsDelay = 60;  ///< seconds between interstitials in Delay mode
    int adsCount = 5;   ///< transitions per interstitial in Count mode
    bool isUseBanner = false;
    /// The continuations: ads_Next, ads_Restart and ads_Exit of GameManager.
    Event next;
    Event restart;
    Event exit;
    /// The "Processing.." overlay: ShowHalfShutter and HideHalfShutter of GameManager.
    Event showHalfShutter;
    Event hideHalfShutter;
    /// The gift table; the first entry is the fallback gift.
    std::vector<AdsGiftEntry> rewardedItem;

    /// The ad-unit ids every SDK call uses; the Android ones, copied at creation.
    std::string BannerAdUnitId;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    /// The remote switch "ads".
    bool isAdsAllowed = false;
    /// The SDK has reported that it is initialised.
    bool isAdsInited = false;
    /// Seconds waited for the remote configuration; 100 once that wait has initialised the SDK.
    int tick = 0;
    StateAfterAd state = StateAfterAd::Next;
    /// Name of the gift of the last requested rewarded video.
    std::string currentGift;
    /// Earliest local time of the next interstitial in Delay mode.
    std::chrono::system_clock::time_point startTime;
    /// Transitions left until the next interstitial in Count mode.
    int startAdsCount = 0;

    /// Sets `instance`, takes the deployment's key and ids and copies the Android ad-unit ids.
    void Awake() override;
    /// The wait for the remote configuration, or Init, or (ads switched off) an error line.
    void Start() override;
    void OnDestroy() override;

    /// The interstitial decision for the transition `state`; ends by firing its continuation.
    void ShowInterstitial(StateAfterAd state);
    /// ShowInterstitial for a scene-wired call: 0 Next, 1 Restart, 2 Exit.
    void ShowInterstitialState(int state);
    /// Asks for a rewarded video whose reward is the gift `gift` of the table.
    void ShowRewardedVideo(const std::string& gift);
    bool IsRewardedVideoReady() const;
    /// The SDK's mediation debugger, once the SDK is initialised.
    void ShowTestAds();
    /// GetGift spread over two physics steps.
    void GetStaticGift();
    void ShowBanner();
    void HideBanner();

    /// Hands the SDK its key and asks it to initialise.
    void Init();
    /// The SDK reports that it is initialised: loads an ad of each kind, restarts the pacing
    /// and shows the banner if it is used.
    void OnSdkInitialised() override;

    /// The SDK's events: a log line when verbose, then what each does to the pacing, the
    /// frozen game and the loads (failed loads are tried again after 3 s of game time).
    void OnInterstitialLoadedEvent() override;
    void OnInterstitialFailedEvent(int errorCode) override;
    void OnInterstitialDisplayedEvent() override;
    void InterstitialFailedToDisplayEvent(int errorCode) override;
    void OnInterstitialDismissedEvent() override;
    void OnRewardedAdLoadedEvent() override;
    void OnRewardedAdFailedEvent(int errorCode) override;
    void OnRewardedAdFailedToDisplayEvent(int errorCode) override;
    void OnRewardedAdDisplayedEvent() override;
    void OnRewardedAdClickedEvent() override;
    void OnRewardedAdDismissedEvent() override;
    void OnRewardedAdReceivedRewardEvent(const std::string& label, int amount) override;
    /// Fires hideHalfShutter, then the continuation of `state`.
    void DoNext();
    /// The reward was earned: restarts the pacing and fires the chosen gift.
    void GetGift();
    /// Index of the first gift named `currentGift`; 0 when none is.
    int GetCurrentGift() const;
    /// startTime = now + adsDelay seconds.
    void ResetTimer();
    /// startAdsCount = adsCount.
    void ResetCount();
    /// Freezes the game (time scale 0) and holds the sound while an ad is up.
    void Pause();
    /// Back to the time scale GameManager recorded at creation; the sound goes on.
    void UnPause();
    void CacheInterstitial();
    void CacheRewarded();

  private:
    Sequence c_WaitForRemoteConfig();
    Sequence c_GetStaticGift();
    /// An interstitial / rewarded ad is loaded and ready (never, without an SDK).
    bool InterstitialLoaded() const;
    bool RewardedLoaded() const;
    void LogDecision(const char* prefix) const;
    /// LogAdsEvent of the app events, when there are any.
    static void LogAdsEvent(const std::string& type, const std::string& content);

    /// The SDK from Init on; nullptr before and when the runtime has none.
    AdProvider* provider_ = nullptr;
};

}  // namespace wr
