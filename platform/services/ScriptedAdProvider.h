#pragma once

#include <string>
#include <vector>

#include "platform/services/AdProvider.h"

namespace wr {

/// An ad SDK whose every answer a test decides. Initialise and loads answer at once, as the
/// script says; a show reports that the ad displayed (or failed to, with `displayError`), and
/// then waits for the test to Dismiss, Earn or Click. `calls` records every call by name
/// ("Initialise", "LoadInterstitial:UNIT", "ShowRewardedAd:UNIT", ...).
class ScriptedAdProvider : public AdProvider {
  public:
    /// Initialise answers at once; false leaves it unanswered.
    bool initialises = true;
    /// 0: loads succeed; otherwise loads fail with this code.
    int interstitialLoadError = 0;
    int rewardedLoadError = 0;
    /// 0: shows display; otherwise they fail to display with this code.
    int displayError = 0;

    std::vector<std::string> calls;
    std::string sdkKey;
    bool bannerShown = false;
    bool debuggerShown = false;

    /// The interstitial or rewarded ad on screen closes.
    void Dismiss();
    /// The rewarded ad on screen earns its reward.
    void Earn();
    void Click();
    /// Reports the answer to an Initialise that `initialises` held back.
    void FinishInitialise();
    /// Loaded and not yet shown.
    bool interstitialLoaded() const { return interstitialLoaded_; }
    bool rewardedLoaded() const { return rewardedLoaded_; }
    /// An ad is on screen.
    bool showing() const { return showingInterstitial_ || showingRewarded_; }

    void SetListener(AdListener* listener) override { listener_ = listener; }
    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void Initialise() override;
    void LoadInterstitial(const std::string& unitId) override;
    bool IsInterstitialReady(const std::string& unitId) const override;
    void ShowInterstitial(const std::string& unitId) override;
    void LoadRewardedAd(const std::string& unitId) override;
    bool IsRewardedAdReady(const std::string& unitId) const override;
    void ShowRewardedAd(const std::string& unitId) override;
    void CreateBanner(const std::string& unitId) override;
    void SetBannerBackgroundColour(const std::string& unitId, Colour colour) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;
    void ShowMediationDebugger() override;

  private:
    AdListener* listener_ = nullptr;
    bool interstitialLoaded_ = false;
    bool rewardedLoaded_ = false;
    bool showingInterstitial_ = false;
    bool showingRewarded_ = false;
};

}  // namespace wr
