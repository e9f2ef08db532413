/*
 * Checks a box's size when it is set and again after scaling, then describes it as half extents in
 * the body's frame. A changed size is passed on through ShapeChanged.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include "platform/physics/PhysicsLimits.h"

namespace wr {

void BoxCollider2D::SetSize(Vec2 size) {
    // NaN fails every comparison, so the range tests alone would let it through; IsFinite catches
    // it.
    if (!IsFinite(size) || size.x <= 0 || size.y <= 0 || size.x > physics::kMaxShapeSize ||
        size.y > physics::kMaxShapeSize) {
        spdlog::error(
            "physics: {}.size ({}, {}) refused: each side must be positive and at most "
            "{}; kept ({}, {})",
            Describe(), size.x, size.y, physics::kMaxShapeSize, size_.x, size_.y);
        return;
    }
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

// Size (1, 1) at scale (2, 3) gives an extent of (2, 3) and half extents of (1, 1.5). The limits
// apply again because scale can push an accepted size out of range; `out` is untouched on failure.
bool BoxCollider2D::MakeShape(const Placement& where, Shape& out, std::string& problem) const {
    const Vec2 extent{size_.x * where.scale.x, size_.y * where.scale.y};
    if (!IsFinite(extent) || extent.x < physics::kMinShapeSize ||
        extent.y < physics::kMinShapeSize || extent.x > physics::kMaxShapeSize ||
        extent.y > physics::kMaxShapeSize) {
        problem = fmt::format(
            "size ({}, {}) scaled by ({}, {}) gives a box of ({}, {}); each side "
            "must lie in {}..{}",
            size_.x, size_.y, where.scale.x, where.scale.y, extent.x, extent.y,
            physics::kMinShapeSize, physics::kMaxShapeSize);
        return false;
    }
    out.kind = Shape::Kind::Box;
    out.center = where.center;
    out.rotation = where.rotation;
    out.halfExtents = extent * 0.5f;
    out.radius = 0;
    return true;
}

}  // namespace wr
