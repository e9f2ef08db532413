#pragma once

namespace wr {

class Runtime;

/// Adds the engine systems every game runs (physics, animation, tweens, sound, input) and wires
/// the game's keys to them.
void AddEngineSystems(Runtime& runtime);

}  // namespace wr
