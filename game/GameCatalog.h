#pragma once

namespace wr {

/// Registers every component type of the engine and the game, once per process: each folder's
/// registration in the order of the folders' layering, engine first, so every base type is
/// there before a game type inherits from it.
void RegisterGameTypes();

}  // namespace wr
