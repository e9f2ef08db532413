#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace wr {

class GameObject;

/// The background set of the main scene: entry 0 behind the menus, entries 1..5 behind tales
/// 1..5. Exactly one entry is active after every Set.
class Background : public Component {
  public:
    /// This thread's game's background set.
    static thread_local Background* instance;

    std::vector<GameObject*> backgrounds;

    void Awake() override;
    void OnDestroy() override;

    /// Shows background `stage` (0..5) and hides the others; a stage outside the list only
    /// hides them (logged).
    static void Set(int stage);
};

}  // namespace wr
