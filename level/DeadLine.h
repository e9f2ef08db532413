#pragma once

#include "platform/core/Component.h"

namespace wr {

/// The line below the level: heroes entering a trigger on an object named "DeadLine" are lost.
/// Drawn in the editor only; in play its sprite is made invisible at creation.
class DeadLine : public Component {
  public:
    void Awake() override;
};

}  // namespace wr
