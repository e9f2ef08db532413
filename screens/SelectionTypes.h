#pragma once

namespace wr {

class ComponentRegistry;

/// Declares the tale screen, the level lists, the cartoon screen and the cartoon scenes'
/// components for scene files. Needs the Menu type registered first (RegisterMenuTypes).
void RegisterSelectionTypes(ComponentRegistry& registry);

}  // namespace wr
