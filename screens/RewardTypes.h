#pragma once

namespace wr {
class ComponentRegistry;
/// Registers the win screen, the candy fly, the award pop-up and list (screens/) and the
/// achievement controller SocialManager (services/). Needs the Menu type registered first.
void RegisterRewardTypes(ComponentRegistry& registry);
}  // namespace wr
