#pragma once

#include "platform/render/DisplayResolution.h"

namespace wr {

class Window;

/// The display resolution of the game's window. A full-screen request changes the display
/// mode only while the window is full screen already: on the desktop the player chose the
/// window's mode and size, and the game must not take the whole display at start-up. In a
/// window the request sets the drawing resolution instead (Window::LimitDrawing): the game
/// draws at no more than the size asked for, stretched over the window.
class WindowResolution : public DisplayResolution {
  public:
    /// `window` must outlive this system (the host removes the runtime first).
    explicit WindowResolution(Window& window) : window_(window) {}

    Vec2 NativeResolution() const override;
    void SetResolution(int width, int height, bool fullScreen) override;

  private:
    Window& window_;
};

}  // namespace wr
