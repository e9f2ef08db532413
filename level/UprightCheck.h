#pragma once

#include "platform/core/Math.h"

namespace wr {

/// When a hero counts as resting upright on its goal. The thresholds live here and nowhere
/// else; Junior and Jenny both ask these two questions every frame.
class UprightCheck {
  public:
    /// Degrees a body may lean away from a multiple of 90° and still count as upright. The
    /// heroes are square, so any face down is "upright"; turns of 360° count the same.
    static constexpr int kToleranceDegrees = 2;
    /// Fastest speed, in world units per second along each axis, at which a body is at rest.
    static constexpr float kRestSpeed = 0.01f;

    /// `rotationDegrees` (counter-clockwise, unwrapped) rounded to whole degrees (halfway
    /// values to the even neighbour) lies within kToleranceDegrees of a multiple of 90°.
    static bool IsUpright(float rotationDegrees);
    /// Both components of `velocity` (world units per second) are at most kRestSpeed.
    static bool IsAtRest(Vec2 velocity);
};

}  // namespace wr
