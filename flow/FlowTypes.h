#pragma once

namespace wr {
class ComponentRegistry;
/// Registers the game manager, the preloader and the main menu with its quit and reset
/// dialogs: "GameManager", "Preloader", "PreloaderScript", "MainMenu", "QuitMenu",
/// "ResetMenu". The screens need "Menu": the menu types are registered first if they are not
/// yet.
void RegisterFlowTypes(ComponentRegistry& registry);
}  // namespace wr
