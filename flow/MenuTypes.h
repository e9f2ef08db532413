#pragma once

namespace wr {

class ComponentRegistry;

/// Declares the screens and the curtain for scene files: "Menu", "MenuManager", "Shutter",
/// "InformMenu", "ProcessingMenu" and the showcase's "CurtainDemo".
void RegisterMenuTypes(ComponentRegistry& registry);

}  // namespace wr
