#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wr {

class Runtime;

/// What a camera does with the picture before it draws.
enum class CameraClearFlags {
    SolidColor,  ///< fill the screen with backgroundColor
    Depth,       ///< keep what earlier cameras drew and draw over it
    Nothing,     ///< same as Depth in 2D: there is no depth buffer to clear
};

/// An orthographic camera looking at the z = 0 plane from its object's world position.
/// Cameras draw in order of `depth` (then creation), each over the previous; the user
/// interface is drawn over all of them.
class Camera : public Component {
  public:
    /// Half the height of the view, world units.
    float orthographicSize = 5;
    /// Distance from the camera to its near and far clip planes. The camera sits
    /// kPlaneDistance in front of the world plane, so the world shows while
    /// near ≤ kPlaneDistance ≤ far.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    /// Bit n set: objects on layer n are drawn. All layers by default.
    uint32_t cullingMask = 0xFFFFFFFFu;
    float depth = 0;

    static constexpr float kPlaneDistance = 10;

    bool SeesLayer(int layer) const;
    void AddLayer(int layer);
    void RemoveLayer(int layer);
    /// The world plane lies between the clip planes.
    bool SeesWorldPlane() const;

    /// Pixels per world unit on a screen `screen` pixels large.
    float PixelsPerUnit(Vec2 screen) const;
    /// Screen pixels (origin top left, y down) to world units and back.
    Vec2 ScreenToWorld(Vec2 pixel, Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world, Vec2 screen) const;
    /// World size of the view: (width, height).
    Vec2 ViewSize(Vec2 screen) const;

    /// The camera taps and the world view go through: the enabled camera on an object tagged
    /// "MainCamera" with the greatest depth, else the enabled camera with the greatest depth;
    /// nullptr when there is none.
    static Camera* Main(Runtime& runtime);
};

}  // namespace wr
