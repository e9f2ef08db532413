#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wr {

/// Where an interface object sits in its parent's rectangle, in reference units.
///
/// The anchors are points of the parent's rectangle (0..1 from its lower left corner). Where
/// anchorMin and anchorMax are equal on an axis, the object is `size` long on it; where they
/// differ, it spans the distance between them plus `size` (negative `size` insets). The
/// object's own position (GameObject::local.position) is the offset of its pivot from the
/// anchor point (the point between the anchors at the pivot's fraction); its rotation and scale
/// turn and scale it about the pivot. An interface object without a RectTransform fills its
/// parent's rectangle.
class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// The point of its own rectangle that sits at its position (0..1 from its lower left).
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{100, 100};

    void SetAnchor(Vec2 anchor) { anchorMin = anchorMax = anchor; }
    /// Fills the parent (inset by -size/2 on each side).
    void Stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        size = {0, 0};
    }
};

}  // namespace wr
