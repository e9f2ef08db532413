#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wr {

/// The root of a user interface drawn over the world cameras, covering the whole screen.
/// Its objects are laid out in reference units (see CanvasScaler on the same object; without
/// one a unit is a pixel), with the origin at the screen's centre and y up. Canvases draw in
/// order of sortingOrder, then creation; within one, in hierarchy order (later on top). A
/// canvas under another canvas is drawn as part of that one.
class Canvas : public Component {
  public:
    int sortingOrder = 0;

    /// Pixels per reference unit on a screen `screen` pixels large.
    float ScaleFor(Vec2 screen) const;
    /// The canvas's size in reference units.
    Vec2 SizeFor(Vec2 screen) const;
};

}  // namespace wr
