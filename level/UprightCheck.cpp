#include "level/UprightCheck.h"

#include <cmath>

namespace wr {

bool UprightCheck::IsUpright(float rotationDegrees) {
    if (!std::isfinite(rotationDegrees)) return false;
    // std::nearbyint follows the default rounding mode, which sends halfway values to the
    // even neighbour (2.5 -> 2, 3.5 -> 4).
    const double whole = std::nearbyint(std::fabs(static_cast<double>(rotationDegrees)));
    const double remainder = std::fmod(whole, 90.0);
    return remainder <= kToleranceDegrees || remainder >= 90 - kToleranceDegrees;
}

bool UprightCheck::IsAtRest(Vec2 velocity) {
    return std::fabs(velocity.x) <= kRestSpeed && std::fabs(velocity.y) <= kRestSpeed;
}

}  // namespace wr
