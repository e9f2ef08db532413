#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Runtime.h"

namespace wr {

/// Where this installation's services are (assets/deployment.json, each value overridable on
/// the command line). An empty address means none: the remote configuration keeps its
/// defaults and the events stay in the local log.
///
///     {"format": 1, "remoteConfigUrl": "", "collectorUrl": "", "adSdkKey": "",
///      "bannerUnitId": "...", "interstitialUnitId": "...", "rewardedUnitId": "...",
///      "promotionHosts": []}
///
/// A runtime system, found with `runtime.GetSystem<Deployment>()`; main thread only.
class Deployment : public RuntimeSystem {
  public:
    /// HTTPS address of the remote configuration document.
    std::string remoteConfigUrl;
    /// Base address of an OpenTelemetry collector (logs go to <collectorUrl>/v1/logs).
    std::string collectorUrl;
    /// The ad SDK's key: "" or 86 letters, digits, "-" and "_".
    std::string adSdkKey;
    std::string bannerUnitId;
    std::string interstitialUnitId;
    std::string rewardedUnitId;
    /// Hosts the cross-promotion documents may come from.
    std::vector<std::string> promotionHosts;

    /// The settings of `text`; std::invalid_argument naming the field and what is wrong.
    static Deployment Parse(std::string_view text);
    /// Parse of the file, with the file's name in the message of a refusal.
    static Deployment Load(const std::filesystem::path& file);
    /// Empty addresses: no network at all.
    void GoOffline();
};

}  // namespace wr
