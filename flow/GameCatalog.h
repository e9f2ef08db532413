#pragma once

namespace wr {

class Runtime;

/// Registers every component type of the engine and the game, once per process.
void RegisterGameTypes();

/// Adds the engine systems every game runs (physics, animation, tweens, sound, input).
void AddEngineSystems(Runtime& runtime);

}  // namespace wr
