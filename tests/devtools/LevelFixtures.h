#pragma once

#include <filesystem>
#include <string>

#include "devtools/LevelRunner.h"
#include "game/GameCatalog.h"

namespace wr::test {

/// Every component type the fixture levels use (the game's catalog, once per process).
inline void EnsureLevelTypes() {
    RegisterGameTypes();
}

/// tests/levels: the fixture levels, and their solving replays under solutions/.
inline std::filesystem::path FixtureLevelsDir() {
    return std::filesystem::path(WR_TESTS_DIR) / "levels";
}
inline std::filesystem::path FixtureLevel(const std::string& name) {
    return FixtureLevelsDir() / (name + ".json");
}
inline std::filesystem::path FixtureSolution(const std::string& name) {
    return FixtureLevelsDir() / "solutions" / (name + ".json");
}

inline LevelSource FixtureSource(const std::string& name) {
    return LevelSource::FromReference(FixtureLevel(name).string());
}

}  // namespace wr::test
