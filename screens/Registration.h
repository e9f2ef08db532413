#pragma once

namespace wr {

class ComponentRegistry;

/// Registers the components of screens/ for scene files: first their base types PagedMenu,
/// SwipeStrip and PromptMenu, then the tale screen and the level lists, the cartoon screen
/// and the cartoon scenes' components, the in-level HUD, pause, skip dialog and status bar,
/// the economy's screens on their base OfferMenu (energy, boosters, booster introduction,
/// items added, tale unlock, shop), the rate and feedback prompts, the win screen, the candy
/// fly and the award pop-up and list.
/// Needs the base type Menu (RegisterFlowTypes) registered first.
void RegisterScreenTypes(ComponentRegistry& registry);

}  // namespace wr
