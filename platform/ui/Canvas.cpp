/*
 * Converts screen pixels to reference units, flooring the scaler's factor at 1e-4 so that SizeFor
 * never divides by zero.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasScaler.h"

namespace wr {

float Canvas::ScaleFor(Vec2 screen) const {
    const auto* scaler = gameObject().GetComponent<CanvasScaler>();
    return scaler ? std::max(1e-4f, scaler->ScaleFor(screen)) : 1.0f;
}

Vec2 Canvas::SizeFor(Vec2 screen) const {
    return screen / ScaleFor(screen);
}

}  // namespace wr
