/*
 * Tunes the game in stages: a local tuning file over the scene's values, then one downloaded
 * document over both. Awake applies the file, Start snapshots the resulting fields as defaults and
 * schedules the download, and its answer runs through FetchComplete, GrabData and ChangeGameData
 * in that order. A failed download stops at FetchComplete, so AdsManager then receives nothing
 * from here and keeps its own settings.
 */
#include "services/RemoteConfigManager.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <ctime>

#include "platform/core/Runtime.h"
#include "platform/core/Tuning.h"
#include "platform/net/HttpClient.h"
#include "platform/services/Analytics.h"
#include "platform/services/Deployment.h"
#include "services/AdsManager.h"
#include "services/RemoteConfigDocument.h"

namespace wr {

thread_local RemoteConfigManager* RemoteConfigManager::instance = nullptr;

// Tuning is applied here, ahead of Start, so the defaults that InitRemoteConfig copies already
// include it. A refused file is logged and swallowed, and the manager still becomes `instance`.
void RemoteConfigManager::Awake() {
    try {
        Tuning::Apply(runtime().resources(), "tuning.json", *this);
    } catch (const std::exception& e) {
        spdlog::error("tuning refused, keeping the remote defaults of the scene: {}", e.what());
    }
    instance = this;
}

namespace {

constexpr double kFetchDelay = 1;  ///< game seconds after start

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void RemoteConfigManager::Start() {
    // Ended is set at once here, so code waiting on fetch() does not wait for a request that will
    // not be sent.
    if (!runtime().GetSystem<Analytics>()) {
        if (isVerbose) spdlog::error("Could not resolve all analytics dependencies: Unavailable");
        fetch_ = Fetch::Ended;
        return;
    }
    InitAnalytics();
    // Must come before the fetch: FetchComplete reads the document over `defaults_`, which is
    // filled here.
    InitRemoteConfig();
    Invoke("FetchDataAsync", kFetchDelay, [this] { FetchDataAsync(); });
}

void RemoteConfigManager::InitAnalytics() {
    if (isVerbose) spdlog::info("Enabling data collection.");
    // Used without a null check because Start has already returned when there is no Analytics.
    Analytics* analytics = runtime().GetSystem<Analytics>();
    analytics->SetCollectionEnabled(true);
    analytics->LogEvent("login");
}

RemoteValues RemoteConfigManager::Values() const {
    // Filled by position, so the order must match the members of RemoteValues. Swapping two
    // neighbours of the same type, such as delay and count, would still compile and exchange their
    // values.
    return {ads, ab1, ab2, ab3, ab4, typeDelay, delay, count, firstTimeAdsInLevel, useBanners};
}

void RemoteConfigManager::InitRemoteConfig() {
    if (isVerbose) spdlog::info("Remote config starting.");
    defaults_ = Values();
    fetched_ = defaults_;
    if (isVerbose) spdlog::info("RemoteConfig configured and ready!");
}

void RemoteConfigManager::FetchDataAsync() {
    if (isVerbose) spdlog::info("Fetching data...");
    const Deployment* deployment = runtime().GetSystem<Deployment>();
    HttpClient* client = runtime().GetSystem<HttpClient>();
    if (!deployment || deployment->remoteConfigUrl.empty() || !client) {
        spdlog::debug("no remote configuration address: the scene's values hold");
        fetch_ = Fetch::Ended;
        return;
    }
    // Set before Send, so that an answer delivered during the call could not have its Ended
    // overwritten by Asked.
    fetch_ = Fetch::Asked;
    HttpRequest request;
    request.url = deployment->remoteConfigUrl;
    request.maxBytes = kMaxDocumentBytes;
    // The callback holds a weak pointer because a shared one would keep the cell alive after the
    // manager's destruction, and lock() would then yield a dangling address.
    std::weak_ptr<RemoteConfigManager*> self = self_;
    client->Send(std::move(request), [self](const HttpResponse& response) {
        if (const auto alive = self.lock()) (*alive)->FetchComplete(response.ok, response.body);
    });
}

void RemoteConfigManager::FetchComplete(bool ok, const std::string& body) {
    fetch_ = Fetch::Ended;
    // Reading goes into a copy, so a document refused partway leaves `fetched_` and the public
    // fields untouched. The body is not parsed at all when the request itself failed.
    RemoteValues values = defaults_;
    if (!ok || !RemoteConfigDocument::Read(body, values)) {
        if (isVerbose) {
            spdlog::info("Fetch encountered an error.");
            spdlog::info("Fetch failed for unknown reason");
        }
        return;
    }
    if (isVerbose) spdlog::info("Fetch completed successfully!");
    fetched_ = values;
    if (isVerbose) {
        const std::time_t now = std::chrono::system_clock::to_time_t(runtime().clock().Now());
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
        spdlog::info("Remote data loaded and ready (last fetch time {}).", stamp);
    }
    GrabData();
}

// ChangeGameData reads the public fields, not `fetched_`, so it has to follow the copying.
void RemoteConfigManager::GrabData() {
    ads = fetched_.ads;
    ab1 = fetched_.ab1;
    ab2 = fetched_.ab2;
    ab3 = fetched_.ab3;
    ab4 = fetched_.ab4;
    typeDelay = fetched_.typeDelay;
    delay = fetched_.delay;
    count = fetched_.count;
    firstTimeAdsInLevel = fetched_.firstTimeAdsInLevel;
    useBanners = fetched_.useBanners;
    if (isVerbose) {
        spdlog::info("Current Data:");
        spdlog::info("ads: {}", TrueFalse(ads));
        spdlog::info("ab1: {}", TrueFalse(ab1));
        spdlog::info("ab2: {}", TrueFalse(ab2));
        spdlog::info("ab3: {}", TrueFalse(ab3));
        spdlog::info("ab4: {}", TrueFalse(ab4));
        spdlog::info("typeDelay: {}", typeDelay);
        spdlog::info("delay: {}", delay);
        spdlog::info("count: {}", count);
        spdlog::info("firstTimeAdsInLevel: {}", firstTimeAdsInLevel);
        spdlog::info("useBanners: {}", TrueFalse(useBanners));
    }
    ChangeGameData();
}

void RemoteConfigManager::OnDestroy() {
    // A later manager may have replaced this one in `instance`; its pointer must survive this
    // destruction.
    if (instance == this) instance = nullptr;
}

void RemoteConfigManager::ChangeGameData() {
    AdsManager* adsManager = AdsManager::instance;
    if (!adsManager || !adsManager->getRemoteConfig) return;
    adsManager->isAdsAllowed = ads;
    // The match is exact: "Delay" with a capital leaves the mode as it was, while the count, delay
    // and banner values below are still written.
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
