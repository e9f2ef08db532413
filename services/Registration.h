#pragma once

namespace wr {

class ComponentRegistry;

/// Registers the service controllers of services/ for scene files: "LinksManager",
/// "AdsManager", "RemoteConfigManager", "SocialManager". Needs no base type.
void RegisterServiceTypes(ComponentRegistry& registry);

}  // namespace wr
