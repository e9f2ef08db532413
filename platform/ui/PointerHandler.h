#pragma once

#include "platform/core/Math.h"

namespace wr {

/// One pointer event as an interface component sees it.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;       ///< screen pixels, origin top left, y down
    Vec2 pressPosition;  ///< where this pointer went down
    /// The pointer in the receiver's rectangle: reference units from its pivot (y up), and
    /// 0..1 from its lower left corner.
    Vec2 localPosition;
    Vec2 normalizedPosition;
    /// The pointer is over the receiver now.
    bool over = false;
};

/// Implemented next to Component by interface components that react to the pointer. A press
/// goes to the nearest handler on the top-most element hit or above it; that handler then
/// gets the moves and the release of the same pointer, and a click when the release is over
/// it again.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData& /*data*/) {}
    virtual void OnDrag(const PointerEventData& /*data*/) {}
    virtual void OnPointerUp(const PointerEventData& /*data*/) {}
    virtual void OnPointerClick(const PointerEventData& /*data*/) {}
};

}  // namespace wr
