#pragma once

#include "platform/core/Component.h"

namespace wr {

/// The developer menu's frame-rate counter: the label on its own object shows "FPS: N", the
/// frames counted over the last half second of real time.
class FrameRateCounter : public Component {
  public:
    static constexpr double kWindowSeconds = 0.5;  ///< real time

    /// Starts counting afresh, so time spent switched off does not count.
    void OnEnable() override;
    void Update() override;

  private:
    double windowStart_ = -1;
    int frames_ = 0;
};

}  // namespace wr
