#pragma once

#include <optional>

#include "platform/core/Math.h"

namespace wr {

class Scene;

/// A rectangle of the world, world units.
struct WorldRect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    bool operator==(const WorldRect&) const = default;
};

/// Where an orthographic camera looks and how much it shows.
struct CameraFrame {
    Vec2 centre;
    /// Half the height of the view, world units.
    float orthographicSize = 5;
};

/// The close-up of one spot of a level (the Alarmy sequence's zoom onto Senior): a view no
/// larger than asked that stays inside the level's backdrop, so nothing past its edges shows,
/// whatever the screen's aspect.
class CloseUp {
  public:
    /// The name of the object whose picture is the level's backdrop.
    static constexpr const char* kBackdropName = "Backdrop";

    /// The world rectangle the picture of the root object named kBackdropName covers (its
    /// SpriteRenderer's size times the object's scale, about its position); none when the scene
    /// has no such object with a picture of a size.
    static std::optional<WorldRect> Backdrop(const Scene& level);

    /// Looks at `target` with `size` as the half height, made smaller where the view would
    /// not fit inside `bounds` at `aspect` (screen width over height), and moved in from the
    /// edges so it stays inside them. Without bounds it is `target` and `size` as they are.
    static CameraFrame Frame(Vec2 target, float size, float aspect,
                             const std::optional<WorldRect>& bounds);
};

}  // namespace wr
