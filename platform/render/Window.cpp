/*
 * Runs the SDL window for the runtime: it creates the window and its renderer, turns SDL events
 * into input, pause and quit calls, and paces the main loop. PumpEvents is the per-frame entry; it
 * drains the event queue through HandleEvent, then checks the size, stores it when due and sleeps
 * if needed. Size changes go through UpdateDeviceInfo, which keeps the runtime's device info and
 * the render device in step. Pointer positions are converted to drawing pixels before they reach
 * the input system.
 */
#include "platform/render/Window.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/store/Store.h"

namespace wr {

namespace {
// In window units, not pixels. Both limits apply to the window itself, to sizes read from the
// store and to sizes written there.
constexpr int kMinWidth = 480;
constexpr int kMinHeight = 270;

Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        // The Android back button acts as Escape.
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_r:
            return Key::R;
        case SDLK_F11:
            return Key::F11;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        default:
            return Key::Other;
    }
}
}  // namespace

Window::Window(Runtime& runtime, WindowOptions options)
    : runtime_(runtime), options_(std::move(options)) {
    // Hints are set before the window, renderer and textures exist, because SDL reads them when it
    // creates these.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // SDL counts subsystem starts, so this one needs exactly one matching quit: in the failure
    // branch below or in the window's deleter.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("SDL video did not start: ") + SDL_GetError());
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool offscreen = driver && std::strcmp(driver, "offscreen") == 0;
    // The offscreen driver is paired with software rendering, whatever the options asked for.
    if (offscreen) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        options_.softwareRenderer = true;
    }

    int width = options_.width, height = options_.height;
    const int storedW = runtime_.store().GetInt("window_w");
    const int storedH = runtime_.store().GetInt("window_h");
    // The stored size counts only as a pair: both sides within limits and not taller than wide. A
    // stored 600 × 800 is refused, and the size from the options stays.
    if (storedW >= kMinWidth && storedH >= kMinHeight && storedW <= 16384 && storedH <= 16384 &&
        storedW >= storedH) {
        width = storedW;
        height = storedH;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* raw = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!raw) {
        // Copied before video shuts down, since later SDL calls may replace the error text.
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("no window: " + error);
    }
    // The renderer may outlive this object inside the runtime; the last owner closes video.
    window_ = std::shared_ptr<SDL_Window>(raw, [](SDL_Window* w) {
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    });
    SDL_SetWindowMinimumSize(raw, kMinWidth, kMinHeight);

    // If this throws, the destructor does not run, but window_ is already set and its deleter
    // closes the window and video.
    auto device = RenderDevice::CreateForWindow(window_, options_.vsync, options_.softwareRenderer,
                                                runtime_.resources().assetsDir());
    if (!device) throw std::runtime_error("no renderer for the window");
    renderSystem_ = runtime_.AddSystem<RenderSystem>(runtime_, std::move(device));
    // Has to follow AddSystem: only with renderSystem_ set does the drawing size reach the render
    // device.
    UpdateDeviceInfo();
    lastPump_ = SDL_GetTicks64();
}

// Stores a size change still waiting out its delay. The window is still open at this point,
// because members are destroyed after this body.
Window::~Window() {
    SaveSize(true);
}

// Looks up the input system on each call, since it may be added after the window. The full-screen
// handler is attached once per system, as wiredInput_ remembers the last one seen.
InputSystem* Window::Input() {
    InputSystem* input = runtime_.GetSystem<InputSystem>();
    if (input && input != wiredInput_ && options_.fullScreenKeys) {
        // The input system may outlive this window, so the handler checks a weak reference before
        // it touches `this`.
        std::weak_ptr<bool> alive = alive_;
        input->onToggleFullScreen.Add([this, alive] {
            if (!alive.expired()) ToggleFullScreen();
        });
    }
    if (input) wiredInput_ = input;
    return input;
}

// Converts window units, in which SDL reports the mouse, to drawing pixels. With a window of 1000
// × 500 units and a drawing of 2000 × 1000 pixels, (10, 20) becomes (20, 40). A window side of
// zero leaves the coordinate unscaled.
Vec2 Window::ToPixels(float x, float y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    const Vec2 drawing = DrawingSize();
    const float sx = ww > 0 && drawing.x > 0 ? drawing.x / ww : 1;
    const float sy = wh > 0 && drawing.y > 0 ? drawing.y / wh : 1;
    return {x * sx, y * sy};
}

Vec2 Window::DrawingSize() const {
    // The window's own size in pixels, as the system last reported it: the renderer's output
    // (a software renderer's surface) may still have the size from before a change.
    int pw = 0, ph = 0;
    SDL_GetWindowSizeInPixels(window_.get(), &pw, &ph);
    float factor = 1;
    // One factor for both sides keeps the proportions, and the 1.0 prevents enlarging. A window of
    // 3840 × 2160 limited to 1920 × 1200 gets a factor of 0.5 and draws at 1920 × 1080.
    if (drawingLimitW_ > 0 && drawingLimitH_ > 0 && pw > 0 && ph > 0)
        factor = std::min({1.0f, static_cast<float>(drawingLimitW_) / pw,
                           static_cast<float>(drawingLimitH_) / ph});
    // At least one pixel a side, so a window reported as empty still gives a usable drawing size.
    return {std::max(1.0f, std::round(pw * factor)), std::max(1.0f, std::round(ph * factor))};
}

// Zero or less on either side turns the limit off altogether, because DrawingSize needs both to be
// positive.
void Window::LimitDrawing(int width, int height) {
    drawingLimitW_ = std::max(0, width);
    drawingLimitH_ = std::max(0, height);
    UpdateDeviceInfo();
}

void Window::UpdateDeviceInfo() {
    const Vec2 drawing = DrawingSize();
    DeviceInfo& device = runtime_.device();
    device.screenWidth = static_cast<int>(drawing.x);
    device.screenHeight = static_cast<int>(drawing.y);
    if (renderSystem_)
        renderSystem_->device().SetDrawingSize(device.screenWidth, device.screenHeight);
    // When the display or its density is unknown, the previous dpi value stays.
    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window_.get());
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0)
        device.dpi = dpi;
}

// Compares with the size UpdateDeviceInfo last stored, so one change triggers one update and later
// frames return early.
void Window::FollowDrawableSize() {
    const Vec2 drawing = DrawingSize();
    const DeviceInfo& device = runtime_.device();
    if (static_cast<int>(drawing.x) == device.screenWidth &&
        static_cast<int>(drawing.y) == device.screenHeight)
        return;
    spdlog::debug("window: drawing size {}x{} without a size event (was {}x{})", drawing.x,
                  drawing.y, device.screenWidth, device.screenHeight);
    UpdateDeviceInfo();
}

// Waits until the size has been still for 500 ms, as dragging an edge sends a stream of changes
// and each restarts the wait. `now` skips the wait but not the check for a pending change.
void Window::SaveSize(bool now) {
    if (!sizeDirty_) return;
    if (!now && SDL_GetTicks64() - sizeChangedAt_ < 500) return;
    sizeDirty_ = false;
    int w = 0, h = 0;
    // Window units, the same that SDL_CreateWindow takes at the next start.
    SDL_GetWindowSize(window_.get(), &w, &h);
    if (w < kMinWidth || h < kMinHeight) return;
    runtime_.store().SetInt("window_w", w);
    runtime_.store().SetInt("window_h", h);
}

// Several events can report one change, such as minimising and losing focus; the runtime hears
// only of real transitions.
void Window::PauseApp(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    runtime_.SetApplicationPaused(paused);
}

void Window::PumpEvents() {
    Input();  // wires the full-screen keys as soon as there is an input system
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    FollowDrawableSize();
    SaveSize(false);

    // With vsync, presenting a frame already holds the loop back. While paused, the delay below
    // takes over so that the loop does not spin.
    const bool paced = renderSystem_ && renderSystem_->device().vsync() && !paused_;
    // The clamp rules out a division by zero and keeps the frame time at 1 ms or more. At 60
    // frames a second it is 16 ms, so if 5 ms have passed the loop sleeps for 11.
    const int rate = std::clamp(runtime_.targetFrameRate, 1, 1000);
    const unsigned long long frameMs = 1000 / rate;
    const unsigned long long now = SDL_GetTicks64();
    if (!paced && now - lastPump_ < frameMs)
        SDL_Delay(static_cast<Uint32>(frameMs - (now - lastPump_)));
    // Read again after the sleep, so that the next frame is measured from its own start.
    lastPump_ = SDL_GetTicks64();
}

void Window::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        // Closing the game leaves it as going to the background does (reminders stay), then
        // quits.
        case SDL_QUIT:
            PauseApp(true);
            runtime_.RequestQuit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            PauseApp(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            PauseApp(false);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                // The player has turned to another window: as good as in the background.
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    PauseApp(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    PauseApp(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    UpdateDeviceInfo();
                    // Full-screen and maximised sizes are not remembered; the stored size is that
                    // of the normal window.
                    if (!fullScreen() &&
                        !(SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MAXIMIZED)) {
                        sizeDirty_ = true;
                        sizeChangedAt_ = SDL_GetTicks64();
                    }
                    break;
                case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                    UpdateDeviceInfo();
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    PauseApp(true);
                    runtime_.RequestQuit();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as synthetic mouse events; they come as touches below.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            if (InputSystem* input = Input())
                input->Push(PointerEvent{
                    event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, 0,
                    ToPixels(static_cast<float>(event.button.x),
                             static_cast<float>(event.button.y))});
            break;
        case SDL_MOUSEMOTION:
            // Movement counts only while the left button is held, so hovering sends nothing.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK))
                break;
            if (InputSystem* input = Input())
                input->Push(PointerEvent{PointerPhase::Move, 0,
                                         ToPixels(static_cast<float>(event.motion.x),
                                                  static_cast<float>(event.motion.y))});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            InputSystem* input = Input();
            if (!input) break;
            // The case admits three event types, so what is neither down nor up is a move.
            const PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                                       : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                                    : PointerPhase::Move;
            const DeviceInfo& device = runtime_.device();
            // Finger ids are arbitrary 64-bit values; the mouse keeps id 0.
            const int id =
                1 +
                static_cast<int>(static_cast<unsigned long long>(event.tfinger.fingerId) % 1000000);
            // SDL gives touches as fractions of the window, so they scale by the drawing size
            // directly, without ToPixels: 0.5 across 1920 pixels is 960.
            input->Push(PointerEvent{
                phase,
                id,
                {event.tfinger.x * device.screenWidth, event.tfinger.y * device.screenHeight}});
            break;
        }
        case SDL_KEYDOWN: {
            // Without this, holding F11 down would keep switching full screen on and off.
            if (event.key.repeat) break;
            const KeyEvent key{KeyOf(event.key.keysym.sym), (event.key.keysym.mod & KMOD_ALT) != 0};
            // With an input system present, toggling is left to the handler that Input attached.
            // The direct branch serves only when there is none, so one key press does not take
            // both ways.
            if (InputSystem* input = Input()) {
                input->Push(key);
            } else if (key.key == Key::F11 || (key.key == Key::Enter && key.alt)) {
                if (options_.fullScreenKeys) ToggleFullScreen();
            }
            break;
        }
        default:
            break;
    }
}

// Hands a made-up event straight to HandleEvent, bypassing SDL's queue, so its effects are done on
// return. The real window does not change: Minimized only pauses, and Resized reads the actual
// size again.
void Window::Simulate(SystemEvent kind) {
    SDL_Event event;
    SDL_zero(event);
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window_.get());
    switch (kind) {
        case SystemEvent::Minimized:
            event.window.event = SDL_WINDOWEVENT_MINIMIZED;
            break;
        case SystemEvent::Hidden:
            event.window.event = SDL_WINDOWEVENT_HIDDEN;
            break;
        case SystemEvent::Restored:
            event.window.event = SDL_WINDOWEVENT_RESTORED;
            break;
        case SystemEvent::Shown:
            event.window.event = SDL_WINDOWEVENT_SHOWN;
            break;
        case SystemEvent::FocusLost:
            event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            break;
        case SystemEvent::FocusGained:
            event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
            break;
        case SystemEvent::Resized:
            event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
            break;
        case SystemEvent::CloseRequested:
            event.window.event = SDL_WINDOWEVENT_CLOSE;
            break;
        case SystemEvent::Quit:
            // Replaces the window event type set above; HandleEvent then ignores the window
            // fields.
            event.type = SDL_QUIT;
            break;
    }
    HandleEvent(event);
}

// Asks SDL each time instead of keeping a flag, so it stays right when the system changes the
// mode. Either kind of full screen counts.
bool Window::fullScreen() const {
    return (SDL_GetWindowFlags(window_.get()) &
            (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void Window::SetFullScreen(bool on) {
    if (on == fullScreen()) return;
    if (SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        spdlog::warn("full screen {}: {}", on ? "on" : "off", SDL_GetError());
    // Runs after a failure too: it reads the size the window really has, not the one asked for.
    UpdateDeviceInfo();
}

// Raises the size to the window minimum first. In full screen the size picks a display mode;
// otherwise it is the window size in window units.
void Window::SetResolution(int width, int height, bool full) {
    width = std::max(width, kMinWidth);
    height = std::max(height, kMinHeight);
    if (full) {
        SDL_DisplayMode wanted{0, width, height, 0, nullptr}, closest;
        // SDL returns a negative index on failure; the first display then stands in.
        const int display = std::max(0, SDL_GetWindowDisplayIndex(window_.get()));
        // SDL finds no mode when every one is smaller than the size asked for; full screen then
        // uses the desktop's own mode. A mode that was found is set before the switch, so that the
        // switch uses it.
        if (SDL_GetClosestDisplayMode(display, &wanted, &closest)) {
            SDL_SetWindowDisplayMode(window_.get(), &closest);
            SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN);
        } else {
            SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
    } else {
        // Leaves full screen first, so that the new size applies to the normal window.
        SDL_SetWindowFullscreen(window_.get(), 0);
        SDL_SetWindowSize(window_.get(), width, height);
    }
    UpdateDeviceInfo();
}

// Reads the desktop mode, not the current one, so the answer holds even while SetResolution has
// the display in another mode. If SDL cannot tell, 1280 × 720 is returned.
Vec2 Window::NativeResolution() const {
    SDL_DisplayMode mode;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_.get()));
    if (SDL_GetDesktopDisplayMode(display, &mode) != 0) return {1280, 720};
    return {static_cast<float>(mode.w), static_cast<float>(mode.h)};
}

}  // namespace wr
