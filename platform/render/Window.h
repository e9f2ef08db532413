#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace wr {

class InputSystem;
class RenderSystem;
class Runtime;

struct WindowOptions {
    std::string title = "Wobbleroot";
    /// Size when none is remembered, in screen points (landscape).
    int width = 1280;
    int height = 720;
    bool vsync = true;
    bool fullScreen = false;
    /// Draw with SDL's software renderer (always so under the offscreen video driver).
    bool softwareRenderer = false;
    /// F11 and Alt+Enter (onToggleFullScreen of the InputSystem) toggle full screen here;
    /// off when the game wants to do it its own way (behind the curtain).
    bool fullScreenKeys = true;
};

/// The game's window: SDL video, a resizable, high-DPI aware landscape window and its
/// renderer (the RenderSystem it adds to the runtime).
///
/// Remembers its size in the store ("window_w", "window_h", in screen points). Hands the
/// mouse and touches (in drawing pixels) and keys to the runtime's InputSystem, tells the
/// runtime when the app is paused (minimised, hidden or its focus lost) and resumed (restored,
/// shown or focused again), and asks it to quit, paused first, when the window is closed. Keeps
/// runtime.device() up to date (the drawing size in pixels, re-read every frame; dpi). Main
/// thread only; one window per process.
///
/// The app's main loop:
///
///     Window window(runtime);
///     while (!runtime.quitRequested()) {
///         window.PumpEvents();
///         runtime.Frame();   // draws and presents in phase 6; vsync paces the loop
///     }
class Window {
  public:
    /// Opens the window; throws std::runtime_error when SDL video or the window cannot start.
    explicit Window(Runtime& runtime, WindowOptions options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Handles every pending window, mouse, touch and keyboard event. Call once per frame,
    /// before Runtime::Frame. Without vsync, and while minimised, it also waits out the rest of
    /// the frame at the runtime's target frame rate, so the loop never spins.
    void PumpEvents();

    void SetFullScreen(bool fullScreen);
    void ToggleFullScreen() { SetFullScreen(!fullScreen()); }
    bool fullScreen() const;
    /// Sets the window's size (points) or, full screen, the closest display mode.
    void SetResolution(int width, int height, bool fullScreen);
    /// Draws the game at no more than width × height pixels, keeping the window's shape, and
    /// stretches the picture over the window (a render scale below the display's resolution);
    /// 0 × 0 draws at the window's own size. The window keeps its size and mode.
    void LimitDrawing(int width, int height);
    /// The size the game draws at now, pixels: the window's, or less under LimitDrawing.
    Vec2 DrawingSize() const;
    /// The desktop's own resolution, pixels.
    Vec2 NativeResolution() const;

    /// The app is paused: minimised, hidden or without the focus.
    bool minimized() const { return paused_; }
    RenderSystem* renderSystem() const { return renderSystem_; }
    SDL_Window* handle() const { return window_.get(); }

    /// Something the system does to the window.
    enum class SystemEvent {
        Minimized,
        Hidden,
        Restored,
        Shown,
        FocusLost,
        FocusGained,
        Resized,
        CloseRequested,
        Quit
    };
    /// Handles `event` as if SDL had reported it (tests and tools that play the system's part).
    void Simulate(SystemEvent event);

  private:
    void HandleEvent(const SDL_Event& event);
    void UpdateDeviceInfo();
    /// Re-reads the window's size in pixels every frame: a toggle of full screen may change it
    /// later than asked, or without a size event (under some window managers, or none), and the
    /// layout must match the window, never the size that was requested.
    void FollowDrawableSize();
    void SaveSize(bool now);
    Vec2 ToPixels(float x, float y) const;
    InputSystem* Input();
    void PauseApp(bool paused);

    Runtime& runtime_;
    WindowOptions options_;
    std::shared_ptr<SDL_Window> window_;
    RenderSystem* renderSystem_ = nullptr;
    InputSystem* wiredInput_ = nullptr;
    /// Seen by the full-screen callback left in the input system: this window still exists.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool paused_ = false;
    bool sizeDirty_ = false;
    unsigned long long sizeChangedAt_ = 0;
    unsigned long long lastPump_ = 0;
    int drawingLimitW_ = 0;  ///< LimitDrawing's; 0: none
    int drawingLimitH_ = 0;
};

}  // namespace wr
