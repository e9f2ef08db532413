/*
 * Runs real SDL windows without a display and checks what each one passes on to its runtime: the
 * screen size, pause and resume, the wish to quit, and the renderer. System events come in through
 * Simulate, keys through the input system, and size changes through SDL itself followed by
 * PumpEvents. The tests then read the result from the runtime's device, a component's log or a
 * captured frame. Each test makes its own window, because some need systems or stored values in
 * place before the window is constructed and others look at what is left after it is gone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include <SDL2/SDL.h>

#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/render/ImageFile.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"
#include "platform/render/WindowResolution.h"
#include "render/RenderFixture.h"
#include "support/TempDir.h"

namespace wr::test {
namespace {

/// Records the app's pause and resume as its components hear them.
class PauseProbe : public Component {
  public:
    void OnApplicationPause(bool paused) override { log += paused ? "paused;" : "resumed;"; }
    std::string log;
};

/// Windows on SDL's offscreen video driver: everything but a display.
struct WindowTest : ::testing::Test {
    void SetUp() override {
        // The last argument 0 keeps a driver already set in the environment, so the tests can also
        // be run on another one. It has to be set before the first Window starts SDL's video.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        game.runtime.scenes().CreateScene("Test");
    }
    TestRuntime game{RenderData()};
};

TEST_F(WindowTest, OpensLandscapeAndRemembersItsSize) {
    {
        // The inner block destroys the window before the store is read, so the saved size is
        // checked as the window leaves it behind.
        Window window(game.runtime);
        EXPECT_EQ(game.runtime.device().screenWidth, 1280);
        EXPECT_EQ(game.runtime.device().screenHeight, 720);
        ASSERT_NE(window.renderSystem(), nullptr);
        EXPECT_EQ(game.runtime.GetSystem<RenderSystem>(), window.renderSystem());
        // Resized is simulated by hand after the request, and the device is expected to show the
        // new width straight away, with no frame run.
        window.SetResolution(1000, 600, false);
        window.Simulate(Window::SystemEvent::Resized);
        EXPECT_EQ(game.runtime.device().screenWidth, 1000);
    }
    EXPECT_EQ(game.store.GetInt("window_w"), 1000);
    EXPECT_EQ(game.store.GetInt("window_h"), 600);

    // A new runtime has its own store, so the saved size is written into it by hand, before the
    // window is constructed. 1000 × 600 differs from the default 1280 × 720, which shows that the
    // stored values were used.
    TestRuntime next{RenderData()};
    next.store.SetInt("window_w", 1000);
    next.store.SetInt("window_h", 600);
    Window again(next.runtime);
    EXPECT_EQ(next.runtime.device().screenWidth, 1000);
    EXPECT_EQ(next.runtime.device().screenHeight, 600);
}

TEST_F(WindowTest, PauseAndResumeReachTheComponents) {
    Window window(game.runtime);
    auto* probe = game.runtime.CreateObject("Probe")->AddComponent<PauseProbe>();
    // The log grows like this: Minimized adds "paused;", Hidden nothing, Restored "resumed;",
    // Hidden "paused;", Shown "resumed;".
    window.Simulate(Window::SystemEvent::Minimized);
    window.Simulate(Window::SystemEvent::Hidden);  // already paused: said once
    EXPECT_TRUE(window.minimized());
    window.Simulate(Window::SystemEvent::Restored);
    window.Simulate(Window::SystemEvent::Hidden);
    window.Simulate(Window::SystemEvent::Shown);
    EXPECT_EQ(probe->log, "paused;resumed;paused;resumed;");
}

TEST_F(WindowTest, AnotherWindowTakingTheFocusOrClosingPausesTheApp) {
    Window window(game.runtime);
    auto* probe = game.runtime.CreateObject("Probe")->AddComponent<PauseProbe>();
    // Two reasons to pause overlap here, yet the log holds one pause and one resume: FocusLost
    // writes the first, and Restored and FocusGained together write a single "resumed;".
    window.Simulate(Window::SystemEvent::FocusLost);
    window.Simulate(Window::SystemEvent::Minimized);  // already paused: said once
    window.Simulate(Window::SystemEvent::Restored);
    window.Simulate(Window::SystemEvent::FocusGained);
    EXPECT_EQ(probe->log, "paused;resumed;");
    window.Simulate(Window::SystemEvent::CloseRequested);
    EXPECT_EQ(probe->log, "paused;resumed;paused;") << "closed as it goes to the background";
    EXPECT_TRUE(game.runtime.quitRequested());
}

TEST_F(WindowTest, ClosingTheWindowAsksTheGameToQuit) {
    // Each event gets a fresh runtime, since a quit request left by the first would hide a missing
    // one from the second.
    for (auto event : {Window::SystemEvent::CloseRequested, Window::SystemEvent::Quit}) {
        TestRuntime g{RenderData()};
        Window window(g.runtime);
        EXPECT_FALSE(g.runtime.quitRequested());
        window.Simulate(event);
        EXPECT_TRUE(g.runtime.quitRequested());
    }
}

TEST_F(WindowTest, FullScreenKeysToggleFullScreen) {
    // The input system is added before the window is made, and the keys are pushed into it
    // directly, so no SDL key event is involved.
    auto* input = game.runtime.AddSystem<InputSystem>(game.runtime);
    Window window(game.runtime);
    window.PumpEvents();
    EXPECT_FALSE(window.fullScreen());
    input->Push(KeyEvent{Key::F11, false});
    game.Frames(1);
    EXPECT_TRUE(window.fullScreen());
    // Another key takes the window back, so the test covers both shortcuts and both directions:
    // F11 switches full screen on, Enter switches it off.
    input->Push(KeyEvent{Key::Enter, true});
    game.Frames(1);
    EXPECT_FALSE(window.fullScreen());
}

TEST_F(WindowTest, TheLayoutFollowsTheWindowsSizeWhenNoSizeEventComes) {
    Window window(game.runtime);
    window.PumpEvents();
    // The size SDL reports in pixels, to be compared with the size the runtime lays out for.
    const auto drawable = [&] {
        int w = 0, h = 0;
        SDL_GetWindowSizeInPixels(window.handle(), &w, &h);
        return std::pair{w, h};
    };
    const auto layout = [&] {
        return std::pair{game.runtime.device().screenWidth, game.runtime.device().screenHeight};
    };
    // The system changes the size and its event is lost, as without a window manager.
    SDL_SetWindowSize(window.handle(), 1000, 600);
    // Drops the queued window events, so PumpEvents can learn the new size only by asking the
    // window.
    SDL_FlushEvent(SDL_WINDOWEVENT);
    window.PumpEvents();
    EXPECT_EQ(layout(), (std::pair{1000, 600}));
    // Full screen and back, each followed by the size the window really has.
    for (int toggle = 0; toggle < 2; ++toggle) {
        // The full-screen size depends on the video driver, so the layout is compared with SDL's
        // answer instead of fixed numbers. Two toggles end in the windowed state again.
        window.ToggleFullScreen();
        SDL_FlushEvent(SDL_WINDOWEVENT);
        window.PumpEvents();
        EXPECT_EQ(layout(), drawable()) << "toggle " << toggle;
    }
}

TEST_F(WindowTest, DrawsAndCapturesThroughTheWindowsRenderer) {
    wr::testing::TempDir dir;
    {
        Window window(game.runtime, {.width = 640, .height = 360});
        GameObject* camera = game.runtime.CreateObject("Camera");
        camera->AddComponent<Camera>()->backgroundColor = {1, 0, 0, 1};
        window.PumpEvents();
        game.Frames(2);
        EXPECT_EQ(PixelAt(window.renderSystem()->device().ReadFrame(), 10, 10), 0xFF0000u);
        // The 2 multiplies the window's size: 640 × 2 gives the width of 1280 expected from the
        // file.
        ASSERT_TRUE(window.renderSystem()->Screenshot(dir.Path() / "shot.png", 2));
        const auto shot = image_file::Read(dir.Path() / "shot.png");
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->width, 1280);
    }
    // The window object is gone; the runtime still owns its renderer and goes on drawing.
    game.Frames(2);
}

TEST_F(WindowTest, TheDisplayScaleSetsTheDrawingResolutionOfTheWindowAsItIs) {
    Window window(game.runtime);  // 1280 × 720
    WindowResolution display(window);
    GameObject* camera = game.runtime.CreateObject("Camera");
    camera->AddComponent<Camera>()->backgroundColor = {0, 0, 1, 1};
    // The drawn size is the window's size times the smaller of width / 1280 and height / 720, at
    // most 1. For 960 × 1000 these are 0.75 and about 1.39, so 0.75 wins and gives 960 × 540. For
    // 4000 × 3000 both exceed 1, so it stays 1280 × 720.
    const struct {
        int width, height;            // asked for, full screen
        int drawnWidth, drawnHeight;  // what the game then draws at
    } cases[] = {
        {640, 360, 640, 360},     // half the window
        {960, 1000, 960, 540},    // the narrower side decides; the window's shape stays
        {4000, 3000, 1280, 720},  // never more than the window
        {1280, 720, 1280, 720},  {320, 180, 320, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // All cases share one window, so a larger size after a smaller one also shows that the
        // resolution can go up again. The true asks for full screen, which the checks below expect
        // to be ignored.
        display.SetResolution(c.width, c.height, true);
        window.PumpEvents();
        game.Frames(1);
        EXPECT_EQ(game.runtime.device().screenWidth, c.drawnWidth);
        EXPECT_EQ(game.runtime.device().screenHeight, c.drawnHeight);
        const Raster drawn = window.renderSystem()->device().ReadFrame();
        EXPECT_EQ(drawn.width, c.drawnWidth);
        EXPECT_EQ(drawn.height, c.drawnHeight);
        // The pixel in the last column and row shows that the picture fills the whole reduced
        // frame.
        EXPECT_EQ(PixelAt(drawn, c.drawnWidth - 1, c.drawnHeight - 1), 0x0000FFu);
        EXPECT_FALSE(window.fullScreen()) << "full screen is never forced";
        int w = 0, h = 0;
        SDL_GetWindowSize(window.handle(), &w, &h);
        EXPECT_EQ(std::pair(w, h), std::pair(1280, 720)) << "the window keeps its size";
    }
}

}  // namespace
}  // namespace wr::test
