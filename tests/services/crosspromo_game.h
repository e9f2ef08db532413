#pragma once

#include "flow/GameManager.h"
#include "game/GameCatalog.h"
#include "platform/core/Scene.h"
#include "platform/services/RecordingLinkOpener.h"
#include "services/LinksManager.h"
#include "support/TestRuntime.h"

namespace wr::test {

/// The part of the main scene the promotions use: a "Game" scene with a GameManager in tale 2
/// (where every promotion may show), a LinksManager and a link opener that records. The
/// GameManager, for tests that move it to other levels.
inline GameManager* MakePromoGame(TestRuntime& game) {
    RegisterGameTypes();
    game.runtime.scenes().CreateScene("Game");
    game.runtime.AddSystem<RecordingLinkOpener>();
    GameManager* manager =
        game.Build("GameManager", [](GameObject& o) { o.AddComponent<GameManager>(); })
            ->GetComponent<GameManager>();
    manager->currentStage = 2;
    manager->currentLevel = 1;
    game.Build("LinksManager", [](GameObject& o) { o.AddComponent<LinksManager>(); });
    return manager;
}

}  // namespace wr::test
