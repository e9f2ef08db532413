#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Affine2D.h"

namespace wr {

class Canvas;
class GameObject;
class PointerHandler;
class Component;
class Runtime;

/// One active interface object placed on the screen.
struct UiNode {
    GameObject* object = nullptr;
    const Canvas* canvas = nullptr;
    /// From the object's own space (reference units, origin at its pivot, y up) to screen
    /// pixels (origin top left, y down).
    Affine2D toScreen;
    /// Its rectangle in its own space.
    Vec2 rectMin;
    Vec2 rectSize;
    float alpha = 1;  ///< product of the canvas groups on it and above it
    bool interactable = true;
    bool blocksRaycasts = true;
    float canvasScale = 1;  ///< pixels per reference unit

    /// The screen pixel in the object's own space, and whether it lies in its rectangle.
    Vec2 ToLocal(Vec2 pixel) const;
    bool Contains(Vec2 pixel) const;
};

/// Places every active canvas's objects on a screen: the common ground of drawing the
/// interface and of sending the pointer to it, so both agree on where everything is.
class UiLayout {
  public:
    /// Every active object of every active canvas, in drawing order (first drawn first).
    static std::vector<UiNode> Build(Runtime& runtime, Vec2 screen);
    /// The top-most node whose enabled Graphic catches the pointer at `pixel` (raycastTarget,
    /// no group above with blocksRaycasts off); nullptr when the pointer hits no interface.
    static const UiNode* Raycast(const std::vector<UiNode>& nodes, Vec2 pixel);
    /// The component that takes the pointer for an element: the nearest enabled
    /// PointerHandler on `object` or above it, up to its canvas.
    static Component* HandlerFor(GameObject& object);
    static const UiNode* Find(const std::vector<UiNode>& nodes, const GameObject* object);
    /// The screen pixel at the centre of `object` when a tap there reaches `object`'s own
    /// pointer handler; nothing when it is not on screen, has no handler, or something else
    /// lies on top of it there.
    static std::optional<Vec2> TapPoint(Runtime& runtime, Vec2 screen, GameObject& object);
};

}  // namespace wr
