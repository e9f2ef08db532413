#include "platform/render/WindowResolution.h"

#include <spdlog/spdlog.h>

#include "platform/render/Window.h"

namespace wr {

Vec2 WindowResolution::NativeResolution() const {
    return window_.NativeResolution();
}

void WindowResolution::SetResolution(int width, int height, bool fullScreen) {
    if (fullScreen && !window_.fullScreen()) {
        spdlog::debug("resolution {}x{} full screen not applied: the window stays as it is", width,
                      height);
        return;
    }
    window_.SetResolution(width, height, fullScreen);
}

}  // namespace wr
