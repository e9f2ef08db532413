/*
 * Stands in for an ad SDK by playing the game's own screens. Calls change the loaded flags at
 * once, but their outcome is queued by Post and reaches the listener from Advance, in the order it
 * was posted. A successful load sets a flag and a show clears it, so each show needs a load before
 * it. The screens report closing and watching through the same queue.
 */
#include "screens/HouseAdProvider.h"

#include <spdlog/spdlog.h>

#include "platform/services/AdListener.h"
#include "screens/HouseInterstitialMenu.h"
#include "screens/HouseRewardedMenu.h"

namespace wr {

void HouseAdProvider::Post(std::function<void(AdListener&)> report) {
    reports_.push_back(std::move(report));
}

void HouseAdProvider::Advance(double /*gameDelta*/, double /*realDelta*/) {
    // Reports posted while these run wait for the next frame.
    std::deque<std::function<void(AdListener&)>> due;
    // Swapping leaves reports_ empty before the first report runs, so a listener that loads the
    // next ad from inside a report adds to a fresh queue and not to the one being walked.
    due.swap(reports_);
    // The listener is read again for each report; those that come due while there is none are
    // dropped.
    for (auto& report : due)
        if (listener_) report(*listener_);
}

void HouseAdProvider::Detach(const HouseInterstitialMenu* card) {
    // A screen that goes after another has attached must not remove the newcomer, so only the
    // current one clears the pointer and the flag.
    if (card_ != card) return;
    card_ = nullptr;
    cardLoaded_ = false;
}

void HouseAdProvider::Detach(const HouseRewardedMenu* video) {
    if (video_ != video) return;
    video_ = nullptr;
    videoLoaded_ = false;
}

void HouseAdProvider::Initialise() {
    Post([](AdListener& l) { l.OnSdkInitialised(); });
}

void HouseAdProvider::LoadInterstitial(const std::string& /*unitId*/) {
    // The flag follows the attached screen both ways: a load without one also clears it.
    cardLoaded_ = card_ != nullptr;
    if (cardLoaded_)
        Post([](AdListener& l) { l.OnInterstitialLoadedEvent(); });
    else
        Post([](AdListener& l) { l.OnInterstitialFailedEvent(kNoCreative); });
}

bool HouseAdProvider::IsInterstitialReady(const std::string& /*unitId*/) const {
    return cardLoaded_ && card_;
}

void HouseAdProvider::ShowInterstitial(const std::string& unitId) {
    // A show with nothing loaded is answered by a queued report too, so the listener hears of the
    // failure later and not from inside its own call.
    if (!IsInterstitialReady(unitId)) {
        Post([](AdListener& l) { l.InterstitialFailedToDisplayEvent(kNotLoaded); });
        return;
    }
    // Cleared before Play, so the ad no longer counts as ready while it is on screen.
    cardLoaded_ = false;
    card_->Play();
    Post([](AdListener& l) { l.OnInterstitialDisplayedEvent(); });
}

void HouseAdProvider::LoadRewardedAd(const std::string& /*unitId*/) {
    videoLoaded_ = video_ != nullptr;
    if (videoLoaded_)
        Post([](AdListener& l) { l.OnRewardedAdLoadedEvent(); });
    else
        Post([](AdListener& l) { l.OnRewardedAdFailedEvent(kNoCreative); });
}

bool HouseAdProvider::IsRewardedAdReady(const std::string& /*unitId*/) const {
    return videoLoaded_ && video_;
}

void HouseAdProvider::ShowRewardedAd(const std::string& unitId) {
    if (!IsRewardedAdReady(unitId)) {
        Post([](AdListener& l) { l.OnRewardedAdFailedToDisplayEvent(kNotLoaded); });
        return;
    }
    // Used up by this show whether or not the video is watched to its end.
    videoLoaded_ = false;
    video_->Play();
    Post([](AdListener& l) { l.OnRewardedAdDisplayedEvent(); });
}

void HouseAdProvider::CardClosed() {
    Post([](AdListener& l) { l.OnInterstitialDismissedEvent(); });
}

// The reward is a report of its own, apart from the closing one. When the video ends and is then
// closed, the listener gets the reward first and the dismissal second.
void HouseAdProvider::VideoWatched() {
    Post([](AdListener& l) { l.OnRewardedAdReceivedRewardEvent("house", 1); });
}

void HouseAdProvider::VideoClosed() {
    Post([](AdListener& l) { l.OnRewardedAdDismissedEvent(); });
}

void HouseAdProvider::CreateBanner(const std::string& unitId) {
    spdlog::info("house ads: no banner for '{}'", unitId);
}

void HouseAdProvider::ShowMediationDebugger() {
    spdlog::info("house ads: interstitial {}, rewarded video {}",
                 cardLoaded_ ? "loaded" : "not loaded", videoLoaded_ ? "loaded" : "not loaded");
}

}  // namespace wr
