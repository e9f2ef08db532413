#pragma once

namespace wr {

class ComponentRegistry;

/// Registers every component type of the engine and the game, once per process: each folder's
/// registration in the order of the folders' layering, engine first, so every base type is
/// there before a game type inherits from it. The extensions added with AddCatalogExtension
/// follow, in the order they were added.
void RegisterGameTypes();

/// Adds the types of a folder above this one (the developer tools): `registerTypes` runs once,
/// after the game's own types, within RegisterGameTypes. Call it before the first
/// RegisterGameTypes (at static initialisation); a later call is logged and ignored.
void AddCatalogExtension(void (*registerTypes)(ComponentRegistry&));

}  // namespace wr
