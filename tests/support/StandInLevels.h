#pragma once

#include <string>

#include "flow/TaleContent.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace wr::test {

/// Stands in for the levels of `tale` that are still to come: each level scene that `scenes`
/// cannot build gets an empty one, so the tale counts as complete (TaleContent) and can be
/// opened, bought and listed. Levels that exist are left as they are. Call before the game
/// starts, while no screen has looked at the tale.
inline void StandInMissingLevels(SceneManager& scenes, int tale) {
    for (const std::string& name : TaleContent::MissingLevels(scenes, tale))
        scenes.RegisterBuilder(name, [](Scene&) {});
}

}  // namespace wr::test
