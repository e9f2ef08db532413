/*
 * Works out a camera view that stays within the level's picture. Backdrop measures that picture in
 * world units, and Frame takes the result as its bounds, first shrinking the view to fit and then
 * shifting its centre. Both are static and keep no state.
 */
#include "level/CloseUp.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"

namespace wr {

namespace {

/// `value` moved into [low, high]; the middle when the range is empty.
float Within(float value, float low, float high) {
    // std::clamp requires low <= high, and rounding can break that by a hair when the view exactly
    // fills the bounds.
    return low > high ? (low + high) / 2 : std::clamp(value, low, high);
}

}  // namespace

std::optional<WorldRect> CloseUp::Backdrop(const Scene& level) {
    for (const auto& root : level.roots()) {
        if (root->name != kBackdropName) continue;
        const auto* picture = root->GetComponent<SpriteRenderer>();
        if (!picture) continue;
        const Vec2 scale = root->WorldScale();
        // A mirrored object has a negative scale; without abs its half size would be negative and
        // min and max would swap.
        const Vec2 half{std::abs(picture->size.x * scale.x) / 2,
                        std::abs(picture->size.y * scale.y) / 2};
        if (half.x <= 0 || half.y <= 0) continue;
        const Vec2 centre = root->WorldPosition();
        return WorldRect{centre - half, centre + half};
    }
    return std::nullopt;
}

CameraFrame CloseUp::Frame(Vec2 target, float size, float aspect,
                           const std::optional<WorldRect>& bounds) {
    if (!bounds || aspect <= 0) return {target, size};
    const Vec2 room = bounds->Size();
    // The view is 2 * size high and 2 * size * aspect wide. With bounds from (0, 0) to (12, 8),
    // aspect 2 and size 5 this gives min(5, 4, 3) = 3, so the centre is held at x = 6 and y may
    // lie between 3 and 5.
    const float fitted = std::min({size, room.y / 2, room.x / (2 * aspect)});
    const Vec2 half{fitted * aspect, fitted};
    return {{Within(target.x, bounds->min.x + half.x, bounds->max.x - half.x),
             Within(target.y, bounds->min.y + half.y, bounds->max.y - half.y)},
            fitted};
}

}  // namespace wr
