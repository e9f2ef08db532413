/*
 * Forwards resolution requests to the window, choosing between limiting the drawing size and
 * changing the window itself.
 */
#include "platform/render/WindowResolution.h"

#include <spdlog/spdlog.h>

#include "platform/render/Window.h"

namespace wr {

Vec2 WindowResolution::NativeResolution() const {
    return window_.NativeResolution();
}

void WindowResolution::SetResolution(int width, int height, bool fullScreen) {
    // Only a request to enter full screen is diverted; windowed sizes and changes made while full
    // screen reach the window.
    if (fullScreen && !window_.fullScreen()) {
        window_.LimitDrawing(width, height);
        const Vec2 drawing = window_.DrawingSize();
        spdlog::debug("resolution {}x{} full screen: the window stays as it is and draws at {}x{}",
                      width, height, drawing.x, drawing.y);
        return;
    }
    window_.SetResolution(width, height, fullScreen);
}

}  // namespace wr
