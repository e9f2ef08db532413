#include "services/RemoteConfigManager.h"

#include <spdlog/spdlog.h>

#include "platform/core/Runtime.h"
#include "platform/core/Tuning.h"
#include "services/AdsManager.h"

namespace wr {

thread_local RemoteConfigManager* RemoteConfigManager::instance = nullptr;

void RemoteConfigManager::Awake() {
    try {
        Tuning::Apply(runtime().resources(), "tuning.json", *this);
    } catch (const std::exception& e) {
        spdlog::error("tuning refused, keeping the remote defaults of the scene: {}", e.what());
    }
    instance = this;
}

void RemoteConfigManager::Start() {
    // The dependency check of an analytics SDK would answer here; this build has none.
    if (isVerbose)
        spdlog::error("Could not resolve all analytics dependencies: Unavailable (no SDK)");
}

void RemoteConfigManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void RemoteConfigManager::ChangeGameData() {
    AdsManager* adsManager = AdsManager::instance;
    if (!adsManager || !adsManager->getRemoteConfig) return;
    adsManager->isAdsAllowed = ads;
    if (typeDelay == "delay") {
        adsManager->typeDelay = TypeDelay::Delay;
    } else if (typeDelay == "count") {
        adsManager->typeDelay = TypeDelay::Count;
    }
    adsManager->adsCount = count;
    adsManager->adsDelay = delay;
    adsManager->isUseBanner = useBanners;
}

}  // namespace wr
