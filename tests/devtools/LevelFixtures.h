#pragma once

#include <filesystem>
#include <string>

#include "devtools/LevelRunner.h"
#include "flow/GameCatalog.h"
#include "level/HeroTypes.h"
#include "level/MechanismTypes.h"
#include "platform/core/ComponentRegistry.h"

namespace wr::test {

/// The level types, for as long as the game's catalog does not register them itself.
inline void EnsureLevelTypes() {
    RegisterGameTypes();
    static const bool registered = [] {
        ComponentRegistry& registry = ComponentRegistry::Global();
        if (!registry.Find("Universe")) RegisterHeroTypes(registry);
        if (!registry.Find("Monster")) RegisterMechanismTypes(registry);
        return true;
    }();
    (void)registered;
}

/// tests/levels: the fixture levels, and their solving replays under solutions/.
inline std::filesystem::path FixtureLevelsDir() { return std::filesystem::path(WR_TESTS_DIR) / "levels"; }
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
