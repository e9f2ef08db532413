/*
 * Plays an ad SDK whose results are set through public fields. Requests are logged in `calls`
 * first and then answered to listener_ directly, so a listener may be called back before its load
 * or show has returned. Loads set the loaded flags, shows trade them for the showing flags, and
 * Dismiss, Earn and Click act on what is showing. Without a listener the state still changes but
 * nothing is reported.
 */
#include "platform/services/ScriptedAdProvider.h"

#include "platform/services/AdListener.h"

namespace wr {

void ScriptedAdProvider::Initialise() {
    calls.push_back("Initialise");
    if (initialises) FinishInitialise();
}

void ScriptedAdProvider::FinishInitialise() {
    if (listener_) listener_->OnSdkInitialised();
}

void ScriptedAdProvider::LoadInterstitial(const std::string& unitId) {
    calls.push_back("LoadInterstitial:" + unitId);
    // Set before the callback, so a listener that asks IsInterstitialReady from inside it gets the
    // new answer.
    interstitialLoaded_ = interstitialLoadError == 0;
    if (!listener_) return;
    if (interstitialLoaded_)
        listener_->OnInterstitialLoadedEvent();
    else
        listener_->OnInterstitialFailedEvent(interstitialLoadError);
}

bool ScriptedAdProvider::IsInterstitialReady(const std::string& /*unitId*/) const {
    return interstitialLoaded_;
}

void ScriptedAdProvider::ShowInterstitial(const std::string& unitId) {
    calls.push_back("ShowInterstitial:" + unitId);
    // A show uses up the load even when it then fails to display, so another load is needed before
    // an ad is ready again.
    interstitialLoaded_ = false;
    if (displayError != 0) {
        if (listener_) listener_->InterstitialFailedToDisplayEvent(displayError);
        return;
    }
    showingInterstitial_ = true;
    if (listener_) listener_->OnInterstitialDisplayedEvent();
}

void ScriptedAdProvider::LoadRewardedAd(const std::string& unitId) {
    calls.push_back("LoadRewardedAd:" + unitId);
    rewardedLoaded_ = rewardedLoadError == 0;
    if (!listener_) return;
    if (rewardedLoaded_)
        listener_->OnRewardedAdLoadedEvent();
    else
        listener_->OnRewardedAdFailedEvent(rewardedLoadError);
}

bool ScriptedAdProvider::IsRewardedAdReady(const std::string& /*unitId*/) const {
    return rewardedLoaded_;
}

void ScriptedAdProvider::ShowRewardedAd(const std::string& unitId) {
    calls.push_back("ShowRewardedAd:" + unitId);
    rewardedLoaded_ = false;
    if (displayError != 0) {
        if (listener_) listener_->OnRewardedAdFailedToDisplayEvent(displayError);
        return;
    }
    showingRewarded_ = true;
    if (listener_) listener_->OnRewardedAdDisplayedEvent();
}

void ScriptedAdProvider::Dismiss() {
    // The flags are copied and cleared before the callbacks, so a listener sees showing() as false
    // and may show the next ad from inside one without its flag being wiped.
    const bool interstitial = showingInterstitial_;
    const bool rewarded = showingRewarded_;
    showingInterstitial_ = showingRewarded_ = false;
    if (!listener_) return;
    if (interstitial) listener_->OnInterstitialDismissedEvent();
    if (rewarded) listener_->OnRewardedAdDismissedEvent();
}

void ScriptedAdProvider::Earn() {
    // The ad stays on screen after earning; only Dismiss ends it.
    if (showingRewarded_ && listener_) listener_->OnRewardedAdReceivedRewardEvent("reward", 1);
}

void ScriptedAdProvider::Click() {
    if (showingRewarded_ && listener_) listener_->OnRewardedAdClickedEvent();
}

void ScriptedAdProvider::CreateBanner(const std::string& unitId) {
    calls.push_back("CreateBanner:" + unitId);
}

void ScriptedAdProvider::SetBannerBackgroundColour(const std::string& unitId, Colour /*colour*/) {
    calls.push_back("SetBannerBackgroundColour:" + unitId);
}

void ScriptedAdProvider::ShowBanner(const std::string& unitId) {
    calls.push_back("ShowBanner:" + unitId);
    bannerShown = true;
}

void ScriptedAdProvider::HideBanner(const std::string& unitId) {
    calls.push_back("HideBanner:" + unitId);
    bannerShown = false;
}

void ScriptedAdProvider::ShowMediationDebugger() {
    calls.push_back("ShowMediationDebugger");
    debuggerShown = true;
}

}  // namespace wr
