/*
 * Checks a circle's radius when it is set and again after scaling, then describes the circle in
 * its body's frame. A changed radius is passed on through ShapeChanged.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include "platform/physics/PhysicsLimits.h"

namespace wr {

void CircleCollider2D::SetRadius(float radius) {
    // The size limits are meant for full widths, so a radius is held to half of them.
    if (!std::isfinite(radius) || radius <= 0 || radius > physics::kMaxShapeSize / 2) {
        spdlog::error("physics: {}.radius {} refused: it must be positive and at most {}; kept {}",
                      Describe(), radius, physics::kMaxShapeSize / 2, radius_);
        return;
    }
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

// The larger scale factor keeps the shape round: radius 0.5 at scale (2, 3) gives 1.5. On failure
// `out` is left as it was.
bool CircleCollider2D::MakeShape(const Placement& where, Shape& out, std::string& problem) const {
    const float r = radius_ * std::max(where.scale.x, where.scale.y);
    if (!std::isfinite(r) || r < physics::kMinShapeSize / 2 || r > physics::kMaxShapeSize / 2) {
        problem = fmt::format("radius {} scaled by ({}, {}) gives {}; it must lie in {}..{}",
                              radius_, where.scale.x, where.scale.y, r, physics::kMinShapeSize / 2,
                              physics::kMaxShapeSize / 2);
        return false;
    }
    out.kind = Shape::Kind::Circle;
    out.center = where.center;
    out.rotation = 0;
    out.halfExtents = {};
    out.radius = r;
    return true;
}

}  // namespace wr
