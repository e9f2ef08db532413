#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wr {

/// Scales a user-interface canvas from a reference resolution to the window: the canvas is
/// laid out in reference units and drawn scaled to fit the window's height.
///
/// `matchWidthOrHeight` blends what the scale follows: 1 the height (the default), 0 the
/// width, between the two a geometric mix, so a wider reference width shrinks the interface
/// on a wide screen only when the width counts.
class CanvasScaler : public Component {
  public:
    Vec2 referenceResolution{900, 600};
    float matchWidthOrHeight = 1;

    /// Pixels per reference unit on a screen `screen` pixels large.
    float ScaleFor(Vec2 screen) const;
};

}  // namespace wr
