#pragma once

#include <string>

namespace wr {

/// What an ad SDK reports, delivered on the main thread. Error codes are the SDK's own.
class AdListener {
  public:
    virtual ~AdListener() = default;

    virtual void OnSdkInitialised() = 0;
    virtual void OnInterstitialLoadedEvent() = 0;
    virtual void OnInterstitialFailedEvent(int errorCode) = 0;
    virtual void OnInterstitialDisplayedEvent() = 0;
    virtual void InterstitialFailedToDisplayEvent(int errorCode) = 0;
    virtual void OnInterstitialDismissedEvent() = 0;
    virtual void OnRewardedAdLoadedEvent() = 0;
    virtual void OnRewardedAdFailedEvent(int errorCode) = 0;
    virtual void OnRewardedAdFailedToDisplayEvent(int errorCode) = 0;
    virtual void OnRewardedAdDisplayedEvent() = 0;
    virtual void OnRewardedAdClickedEvent() = 0;
    virtual void OnRewardedAdDismissedEvent() = 0;
    /// The SDK's reward label and amount.
    virtual void OnRewardedAdReceivedRewardEvent(const std::string& label, int amount) = 0;
};

}  // namespace wr
