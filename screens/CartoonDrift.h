#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wr {

/// A prop of a cartoon that drifts to and fro on its own (a cloud, the sun): from where it
/// starts to `offset` away and back, `period` seconds of game time each way, eased in and out.
/// Nothing else should move the same object.
class CartoonDrift : public Component {
  public:
    /// Local units.
    Vec2 offset{0.5f, 0};
    /// Seconds each way; above 0.
    float period = 3;
    /// Seconds before the first drift.
    float delay = 0;

    void Start() override;

  private:
    void Drift(bool outwards, double wait);
    Vec2 origin_;
};

}  // namespace wr
