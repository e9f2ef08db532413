#pragma once

#include <string>

#include "platform/core/Runtime.h"

namespace wr {

class AdListener;

/// An ad mediation SDK: interstitials, rewarded videos, a banner and a mediation debugger.
/// Everything it reports goes to the one listener it is given (and nowhere once that is
/// cleared), on the main thread, never from inside the call that caused it unless the
/// provider says so.
///
/// A runtime system, found with `runtime.GetSystem<AdProvider>()`; main thread only.
class AdProvider : public RuntimeSystem {
  public:
    struct Colour {
        float r = 1, g = 1, b = 1, a = 1;
    };

    /// `listener` stays with the provider until replaced or cleared with nullptr.
    virtual void SetListener(AdListener* listener) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    /// Reports OnSdkInitialised when done.
    virtual void Initialise() = 0;

    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual bool IsInterstitialReady(const std::string& unitId) const = 0;
    virtual void ShowInterstitial(const std::string& unitId) = 0;

    virtual void LoadRewardedAd(const std::string& unitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& unitId) const = 0;
    virtual void ShowRewardedAd(const std::string& unitId) = 0;

    /// A banner at the bottom centre.
    virtual void CreateBanner(const std::string& unitId) = 0;
    virtual void SetBannerBackgroundColour(const std::string& unitId, Colour colour) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;

    virtual void ShowMediationDebugger() = 0;
};

}  // namespace wr
