#pragma once

namespace wr {
class ComponentRegistry;
/// Registers the ad controller and the remote configuration: "AdsManager",
/// "RemoteConfigManager".
void RegisterAdsTypes(ComponentRegistry& registry);
}  // namespace wr
