#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/services/AdProvider.h"

namespace wr {

class HouseInterstitialMenu;
class HouseRewardedMenu;

/// The desktop's ad SDK: the game's own creatives through the ad contract. An interstitial is
/// a full-screen card for another tale of the game (HouseInterstitialMenu), closable after
/// 3 s; a rewarded video is a 15-second animation with a countdown (HouseRewardedMenu) that
/// earns its reward only when watched to its end. An ad loads when its screen is in the main
/// scene; without it the load fails with kNoCreative (and the ad controller tries again).
///
/// Every report reaches the listener in the runtime's Advance after the call that caused it,
/// never from inside it. A runtime system; main thread only.
class HouseAdProvider : public AdProvider {
  public:
    /// The load failed: no creative of that kind is in the scene.
    static constexpr int kNoCreative = 204;
    /// The show failed: nothing of that kind is loaded.
    static constexpr int kNotLoaded = -24;

    /// The house-ads screens attach themselves as they are created and detach as they go.
    void Attach(HouseInterstitialMenu* card) { card_ = card; }
    void Attach(HouseRewardedMenu* video) { video_ = video; }
    void Detach(const HouseInterstitialMenu* card);
    void Detach(const HouseRewardedMenu* video);

    /// The screens' reports: the card closed; the video ran to its end; the video was closed
    /// (early or, after the reward, at its end).
    void CardClosed();
    void VideoWatched();
    void VideoClosed();

    void SetListener(AdListener* listener) override { listener_ = listener; }
    void SetSdkKey(const std::string& /*key*/) override {}
    void Initialise() override;
    void LoadInterstitial(const std::string& unitId) override;
    bool IsInterstitialReady(const std::string& unitId) const override;
    void ShowInterstitial(const std::string& unitId) override;
    void LoadRewardedAd(const std::string& unitId) override;
    bool IsRewardedAdReady(const std::string& unitId) const override;
    void ShowRewardedAd(const std::string& unitId) override;
    /// The house ads have no banner: these only log when asked.
    void CreateBanner(const std::string& unitId) override;
    void SetBannerBackgroundColour(const std::string& /*unitId*/, Colour /*colour*/) override {}
    void ShowBanner(const std::string& /*unitId*/) override {}
    void HideBanner(const std::string& /*unitId*/) override {}
    /// Logs what is loaded; there is no mediation to debug.
    void ShowMediationDebugger() override;

    void Advance(double gameDelta, double realDelta) override;

  private:
    /// Runs `report` on the listener at the next Advance.
    void Post(std::function<void(AdListener&)> report);

    AdListener* listener_ = nullptr;
    HouseInterstitialMenu* card_ = nullptr;
    HouseRewardedMenu* video_ = nullptr;
    bool cardLoaded_ = false;
    bool videoLoaded_ = false;
    std::deque<std::function<void(AdListener&)>> reports_;
};

}  // namespace wr
