#pragma once

namespace wr {

class ComponentRegistry;

/// Registers the components of flow/ for scene files: first the base of every screen, "Menu",
/// then "MenuManager", "Shutter", "InformMenu", "ProcessingMenu", the showcase's
/// "CurtainDemo", "GameManager", "Preloader", "PreloaderScript", "MainMenu", "QuitMenu" and
/// "ResetMenu". Needs no base type of another folder.
void RegisterFlowTypes(ComponentRegistry& registry);

}  // namespace wr
