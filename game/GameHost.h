#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/services/Deployment.h"

namespace wr {

class RenderSystem;
class Store;
class Window;

struct GameOptions {
    /// Where the store lives; empty keeps it in memory (tests, tools).
    std::filesystem::path dataDir;
    /// The assets folder; the executable passes the one its AssetsLocator found.
    std::filesystem::path assetsDir = DefaultAssetsDir();
    bool headless = true;
    /// Headless: stop after this many seconds of game time (0: run until the game quits).
    double seconds = 0;
    uint64_t seed = 1;
    /// The scene the game opens with.
    std::string startScene = "Preloader";
    /// Headless: save the last frame here as PNG, drawn offscreen when the run ends (headless
    /// frames are drawn only when they are looked at).
    std::filesystem::path screenshot;
    /// "" for the device's own class, "phone" or "tablet" to pretend.
    std::string device;
    /// Stop (exit code 0) right after the first frame drawn with the main scene loaded and the
    /// main menu on scene; headless, that frame is drawn offscreen. For start-up timing.
    bool quitWhenReady = false;
    /// Where rasterised pictures are kept between runs; empty keeps none.
    std::filesystem::path rasterCacheDir;
    /// Where synthesised sounds are kept between runs; empty keeps none.
    std::filesystem::path soundCacheDir;

    /// Over the deployment settings of assets/deployment.json: an address given here replaces
    /// the file's ("" for none); `offline` clears every address, so nothing goes to a network.
    std::optional<std::string> remoteConfigUrl;
    std::optional<std::string> collectorUrl;
    bool offline = false;
    /// Certificates to trust instead of the system's, for servers of one's own ("": the system's).
    std::string caFile;
    /// Where the analytics events are logged (EventLog); empty logs none (tests, tools).
    std::filesystem::path eventLogDir;
    /// The address the game was started with (a "wobbleroot:" deep link), "" for none.
    std::string launchAddress;
    /// The house ads, the desktop's ad SDK, serve the ad controller wherever the game runs:
    /// in a window and headless. Start adds them unless the runtime already has an ad provider
    /// (a test's scripted one). False leaves the game without an ad SDK, so every transition
    /// goes on at once: for the level tools, whose runs no ad may change, and the tests and
    /// tools that show the ads' screens by hand.
    bool houseAds = true;
};

/// One running game: clock, store, assets, runtime and its engine systems, and the main loop.
/// The executable, the tests and the tools all start the game through this class.
class GameHost {
  public:
    explicit GameHost(GameOptions options);
    ~GameHost();

    Runtime& runtime() { return *runtime_; }
    Store& store() { return *store_; }
    /// The virtual clock of a headless game (nullptr when windowed).
    VirtualClock* virtualClock() { return virtualClock_.get(); }

    /// Opens the window (windowed games), adds the house ads (GameOptions::houseAds) and loads
    /// the start scene; false (logged) when either fails.
    bool Start();
    /// Headless: moves the virtual clock one 1/60 s frame on and runs that frame.
    void StepFrame();
    /// Runs until the game quits or, headless, until `seconds` of game time have passed.
    /// Returns the process exit code.
    int Run();
    /// The main scene is loaded and the main menu is on scene.
    bool MainMenuReady() const;

    static constexpr double kHeadlessFrameSeconds = 1.0 / 60;
    /// The offscreen screen of a headless game that draws (pixels).
    static constexpr int kHeadlessWidth = 1280;
    static constexpr int kHeadlessHeight = 720;

    /// What draws the game: the window's render system, or the offscreen one of a headless
    /// game that takes a screenshot or waits for the main menu; nullptr when nothing draws.
    RenderSystem* Renderer();

  private:
    /// The settings of assets/deployment.json (none, logged, when it is refused) with the
    /// options' overrides.
    static Deployment LoadDeployment(const GameOptions& options);
    /// The network, the analytics and the deep link, as the deployment says.
    void AddServices();

    GameOptions options_;
    std::unique_ptr<VirtualClock> virtualClock_;
    std::unique_ptr<SystemClock> systemClock_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<Window> window_;
    /// Headless: draws the frames looked at, outside the runtime's frame.
    std::unique_ptr<RenderSystem> headlessRender_;
};

}  // namespace wr
