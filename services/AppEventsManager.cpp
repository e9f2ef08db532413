/*
 * Sends app activations and ad events to the runtime's Analytics and prints a log line for the
 * start-up and for ad events. Awake and every resume go through StartSdk, whose flag lets the
 * first pass do the one-time initialisation and later passes send only the activation.
 */
#include "services/AppEventsManager.h"

#include <spdlog/spdlog.h>

#include "platform/core/Runtime.h"
#include "platform/services/Analytics.h"
#include "platform/services/LaunchLink.h"

namespace wr {

thread_local AppEventsManager* AppEventsManager::instance = nullptr;

void AppEventsManager::Awake() {
    instance = this;
    StartSdk();
}

void AppEventsManager::OnDestroy() {
    // A newer component may already have taken `instance` in its Awake; destroying the older one
    // must not clear it.
    if (instance == this) instance = nullptr;
}

void AppEventsManager::OnApplicationPause(bool paused) {
    if (!paused) StartSdk();
}

void AppEventsManager::StartSdk() {
    // Both branches reach ActivateApp once, so a start or a resume counts as exactly one
    // activation.
    if (initialised_) {
        ActivateApp();
        return;
    }
    initialised_ = true;
    OnInitComplete();
}

void AppEventsManager::OnInitComplete() {
    // Nobody logs in to a social network here: there is no access token to keep out of the log.
    spdlog::info("OnInitCompleteCalled IsLoggedIn='False' IsInitialized='True'");
    ActivateApp();
    const LaunchLink* link = runtime().GetSystem<LaunchLink>();
    if (link && !link->address.empty()) spdlog::info("deep link: {}", link->address);
}

void AppEventsManager::ActivateApp() {
    if (Analytics* analytics = runtime().GetSystem<Analytics>())
        analytics->LogEvent("activate_app");
}

void AppEventsManager::LogAdsEvent(const std::string& type, const std::string& content) {
    spdlog::info("app event {} content '{}'", type, content);
    if (Analytics* analytics = runtime().GetSystem<Analytics>())
        analytics->LogEvent(type, {{"content", content}});
}

}  // namespace wr
