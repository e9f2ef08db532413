#pragma once

namespace wr {
class ComponentRegistry;
/// Registers the in-level HUD, the pause screen, the skip dialog, the status bar and the rate
/// and feedback prompts (screens/). Needs the Menu type registered first.
void RegisterPlayScreenTypes(ComponentRegistry& registry);
}  // namespace wr
