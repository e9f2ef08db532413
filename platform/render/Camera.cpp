/*
 * Derives one pixel scale from the orthographic size and uses it to map between screen and world,
 * so the two point mappings and ViewSize agree. It also tests layers against a bit mask and picks
 * the main camera. The object's rotation and scale play no part.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace wr {

bool Camera::SeesLayer(int layer) const {
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined.
    if (layer < 0 || layer > 31) return false;
    return (cullingMask >> layer) & 1u;
}

void Camera::AddLayer(int layer) {
    if (layer >= 0 && layer <= 31) cullingMask |= 1u << layer;
}

void Camera::RemoveLayer(int layer) {
    if (layer >= 0 && layer <= 31) cullingMask &= ~(1u << layer);
}

bool Camera::SeesWorldPlane() const {
    return nearClipPlane <= kPlaneDistance && kPlaneDistance <= farClipPlane;
}

float Camera::PixelsPerUnit(Vec2 screen) const {
    // The floor keeps the division finite for a zero or negative size. Size 5 on a 1080-pixel-high
    // screen gives 108.
    const float size = std::max(orthographicSize, 1e-4f);
    return screen.y / (2 * size);
}

Vec2 Camera::ViewSize(Vec2 screen) const {
    const float ppu = PixelsPerUnit(screen);
    return {screen.x / ppu, screen.y / ppu};
}

Vec2 Camera::ScreenToWorld(Vec2 pixel, Vec2 screen) const {
    const float ppu = PixelsPerUnit(screen);
    const Vec2 centre = gameObject().WorldPosition();
    // Screen y runs down, hence the minus.
    return {centre.x + (pixel.x - screen.x / 2) / ppu, centre.y - (pixel.y - screen.y / 2) / ppu};
}

Vec2 Camera::WorldToScreen(Vec2 world, Vec2 screen) const {
    const float ppu = PixelsPerUnit(screen);
    const Vec2 centre = gameObject().WorldPosition();
    return {screen.x / 2 + (world.x - centre.x) * ppu, screen.y / 2 - (world.y - centre.y) * ppu};
}

Camera* Camera::Main(Runtime& runtime) {
    Camera* tagged = nullptr;
    Camera* any = nullptr;
    for (Camera* camera : runtime.FindObjectsOfType<Camera>()) {
        // On equal depth the earlier one stays.
        if (!any || camera->depth > any->depth) any = camera;
        if (camera->gameObject().tag == "MainCamera" && (!tagged || camera->depth > tagged->depth))
            tagged = camera;
    }
    return tagged ? tagged : any;
}

}  // namespace wr
