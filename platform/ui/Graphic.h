#pragma once

#include "platform/anim/ColorTarget.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wr {

/// Something an interface object draws (an image or a text) and that may catch the pointer.
class Graphic : public Component, public ColorTarget {
  public:
    Color color;
    /// Catches pointer presses in its rectangle, so they reach the interface and not the level.
    bool raycastTarget = true;
    /// Multiplies `color` while drawing; written by a Button's pressed and disabled looks, so
    /// animations of `color` and the look do not fight.
    Color tint;

    Color AnimatedColor() const override { return color; }
    void SetAnimatedColor(const Color& c) override { color = c; }
};

}  // namespace wr
