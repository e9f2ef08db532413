#pragma once

#include "platform/core/Component.h"

namespace wr {

class Shutter;

/// Drives the curtain of a showcase scene (ScreensTest): opens it as a screen does when it
/// shows, then keeps closing and reopening it, on real time, so the fades can be watched and
/// captured without input.
class CurtainDemo : public Component {
  public:
    Shutter* shutter = nullptr;
    /// Seconds the curtain stays open between closings.
    float openSeconds = 2;
    /// Seconds it stays closed before it opens again.
    float closedSeconds = 0.5f;

    void Start() override;

  private:
    Sequence c_Cycle();
};

}  // namespace wr
