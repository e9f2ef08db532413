#pragma once

#include "platform/core/Component.h"

namespace wr {

/// Widens the level camera on tablets: with a game manager present, the camera of its own
/// object grows by GameManager::coefCamera at creation. Without one the authored size stays.
class LevelCamera : public Component {
  public:
    void Awake() override;
};

}  // namespace wr
