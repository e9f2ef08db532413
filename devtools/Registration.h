#pragma once

namespace wr {

class ComponentRegistry;

/// The developer tools that live in the main scene: the developer menu, the display panel,
/// the screenshot maker, the press trigger and the frame-rate counter. They join the game's
/// catalog as its extension (see AddCatalogExtension), so every game that loads the main
/// scene knows them.
void RegisterDevtoolsTypes(ComponentRegistry& registry);

}  // namespace wr
