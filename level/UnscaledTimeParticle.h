#pragma once

#include "platform/core/Component.h"

namespace wr {

/// Keeps the particle emitter of its object (and those below it) playing on real time while
/// the game is frozen (time scale below 0.01), so effects go on behind pause and dialogs.
class UnscaledTimeParticle : public Component {
  public:
    static constexpr float kFrozenTimeScale = 0.01f;

    void Update() override;

  private:
    bool warned_ = false;
};

}  // namespace wr
