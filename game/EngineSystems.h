#pragma once

#include <filesystem>

namespace wr {

class Runtime;

/// Adds the engine systems every game runs (physics, animation, tweens, sound, input) and wires
/// the game's keys to them. Rendered sounds are kept in `soundCacheDir` between runs (empty:
/// nowhere); a game with a window starts making its music at once.
void AddEngineSystems(Runtime& runtime, const std::filesystem::path& soundCacheDir = {});

}  // namespace wr
