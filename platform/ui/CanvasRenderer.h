#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace wr {

class Component;
class RenderDevice;
class Runtime;

/// Draws the user interface: every active canvas over whatever the cameras drew.
class CanvasRenderer {
  public:
    /// Draws every canvas of `runtime` on a screen `screen` pixels large. Each image and text
    /// drawn is added to `drawn` when given.
    static void Draw(Runtime& runtime, RenderDevice& device, Vec2 screen,
                     std::vector<const Component*>* drawn);
};

}  // namespace wr
