#pragma once

namespace wr {

class ComponentRegistry;

/// Registers the level controller, the heroes and the goal for scene files: Universe,
/// CountOfPops, CheckStates, Junior, Jenny, JennyLaugh, Senior, Hat, HatDestroing and Monocle.
/// Needs the engine's types registered first (cameras, animators).
void RegisterHeroTypes(ComponentRegistry& registry);

}  // namespace wr
