#include "game/GameHost.h"

#include <spdlog/spdlog.h>

#include "flow/Menu.h"
#include "flow/MenuManager.h"
#include "game/EngineSystems.h"
#include "game/GameCatalog.h"
#include "platform/core/DeviceLanguage.h"
#include "platform/core/GameObject.h"
#include "platform/net/HttpClient.h"
#include "platform/net/PictureFetcher.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/Window.h"
#include "platform/render/WindowResolution.h"
#include "platform/services/AdProvider.h"
#include "platform/services/Analytics.h"
#include "platform/services/DesktopLinkOpener.h"
#include "platform/services/DesktopNotifier.h"
#include "platform/services/LaunchLink.h"
#include "platform/services/RecordingLinkOpener.h"
#include "platform/services/RecordingNotifier.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"
#include "screens/HouseAdProvider.h"

namespace wr {

GameHost::GameHost(GameOptions options) : options_(std::move(options)) {
    RegisterGameTypes();
    Clock* clock = nullptr;
    if (options_.headless) {
        // The frames are virtual, but the wall clock starts at the machine's: the saved timers
        // (energy, the gift locks) see the time that passed between runs. Tests move it.
        virtualClock_ = std::make_unique<VirtualClock>(std::chrono::system_clock::now());
        clock = virtualClock_.get();
    } else {
        systemClock_ = std::make_unique<SystemClock>();
        clock = systemClock_.get();
    }
    if (options_.dataDir.empty()) {
        store_ = std::make_unique<MemoryStore>();
    } else {
        store_ = SqliteStore::Open(options_.dataDir / "wobbleroot.db");
    }
    resources_ = std::make_unique<Resources>(options_.assetsDir);
    RuntimeOptions runtimeOptions;
    runtimeOptions.seed = options_.seed;
    runtimeOptions.headless = options_.headless;
    runtime_ = std::make_unique<Runtime>(*clock, *store_, *resources_, runtimeOptions);
    AddEngineSystems(*runtime_, options_.soundCacheDir);
    runtime_->device().language = DesktopLanguage();
    // A headless game never starts a browser: it only records what it would open.
    // Nor does it leave reminders on the desktop.
    if (options_.headless) {
        runtime_->AddSystem<RecordingLinkOpener>();
        runtime_->AddSystem<RecordingNotifier>();
    } else {
        runtime_->AddSystem<DesktopLinkOpener>();
        DesktopNotifierOptions notifier;
        // The icon of an installed game (share/icons beside share/wobbleroot/assets), else
        // the one of the source tree (tools/packaging beside assets/).
        notifier.iconDirs = {options_.assetsDir / "../../icons/hicolor/scalable/apps",
                             options_.assetsDir / "../tools/packaging"};
        runtime_->AddSystem<DesktopNotifier>(*clock, std::move(notifier));
    }
    AddServices();
    if (options_.device == "tablet") {
        // A 10-inch Android tablet: the only kind of device the game treats as a tablet.
        DeviceInfo& d = runtime_->device();
        d.platform = "Android";
        d.screenWidth = 2560;
        d.screenHeight = 1600;
        d.dpi = 300;
    }
}

namespace {
/// The longest quitting waits for the collector to take the last events.
constexpr std::chrono::milliseconds kLastBatchWait{1000};
}  // namespace

Deployment GameHost::LoadDeployment(const GameOptions& options) {
    Deployment d;
    try {
        d = Deployment::Load(options.assetsDir / "deployment.json");
    } catch (const std::invalid_argument& e) {
        spdlog::error("deployment settings refused, running without services: {}", e.what());
    }
    if (options.remoteConfigUrl) d.remoteConfigUrl = *options.remoteConfigUrl;
    if (options.collectorUrl) d.collectorUrl = *options.collectorUrl;
    if (options.offline) d.GoOffline();
    return d;
}

void GameHost::AddServices() {
    Deployment& deployment = *runtime_->AddSystem<Deployment>(LoadDeployment(options_));
    HttpClient* client = nullptr;
    // No worker thread and no request at all unless there is somewhere to send them.
    if (!deployment.remoteConfigUrl.empty() || !deployment.collectorUrl.empty() ||
        !deployment.promotionHosts.empty())
        client = runtime_->AddSystem<HttpClient>(HttpClient::Options{options_.caFile});
    if (client && !deployment.promotionHosts.empty())
        runtime_->AddSystem<PictureFetcher>(*client, PictureCache::DefaultDir());
    runtime_->AddSystem<Analytics>(runtime_->clock(), options_.eventLogDir, client,
                                   deployment.collectorUrl);
    runtime_->AddSystem<LaunchLink>(options_.launchAddress);
}

GameHost::~GameHost() {
    // Objects go before the window they draw in and the store they may write to on their way out.
    if (runtime_) runtime_->scenes().UnloadAll();
    if (runtime_)
        if (Analytics* analytics = runtime_->GetSystem<Analytics>())
            analytics->Flush(kLastBatchWait);
    headlessRender_.reset();
    window_.reset();
    runtime_.reset();
    if (store_) store_->Maintain();
}

bool GameHost::Start() {
    if (!options_.headless) {
        try {
            window_ = std::make_unique<Window>(*runtime_);
        } catch (const std::exception& e) {
            spdlog::error("cannot open the window: {} (try --headless)", e.what());
            return false;
        }
        // The preloader sets the rendering resolution through it.
        runtime_->AddSystem<WindowResolution>(*window_);
    }
    if (options_.houseAds && !runtime_->GetSystem<AdProvider>())
        runtime_->AddSystem<HouseAdProvider>();
    if (options_.headless && (!options_.screenshot.empty() || options_.quitWhenReady)) {
        // Not one of the runtime's systems: it draws only the frames that are looked at.
        if (auto device =
                RenderDevice::CreateHeadless(kHeadlessWidth, kHeadlessHeight, options_.assetsDir)) {
            runtime_->device().screenWidth = device->width();
            runtime_->device().screenHeight = device->height();
            headlessRender_ = std::make_unique<RenderSystem>(*runtime_, std::move(device));
        }
    }
    if (RenderSystem* render = Renderer(); render && !options_.rasterCacheDir.empty())
        render->device().sprites().UseDiskCache(options_.rasterCacheDir);
    if (!runtime_->scenes().LoadScene(options_.startScene)) {
        spdlog::error("cannot start: scene '{}' did not load", options_.startScene);
        return false;
    }
    return true;
}

void GameHost::StepFrame() {
    if (virtualClock_) virtualClock_->Advance(kHeadlessFrameSeconds);
    runtime_->Frame();
}

RenderSystem* GameHost::Renderer() {
    return headlessRender_ ? headlessRender_.get() : runtime_->GetSystem<RenderSystem>();
}

bool GameHost::MainMenuReady() const {
    const MenuManager* menus = MenuManager::instance;
    return runtime_->scenes().GetSceneByName("Game") && menus && menus->mainMenu &&
           menus->mainMenu->onScene && menus->mainMenu->gameObject().activeInHierarchy();
}

int GameHost::Run() {
    if (!Start()) return 1;
    // A game frozen at time scale 0 would hold a headless run forever; real time bounds it.
    constexpr double kFrozenGrace = 60;
    const auto done = [&] {
        if (runtime_->quitRequested()) return true;
        if (options_.seconds <= 0) return false;
        const TimeState& t = runtime_->time();
        return t.gameTime + 1e-9 >= options_.seconds ||
               t.realTime >= options_.seconds + kFrozenGrace;
    };
    // Checked after the frame: by then it has been drawn.
    constexpr double kReadyTimeout = 60;  ///< real seconds
    while (!done()) {
        if (window_) window_->PumpEvents();
        StepFrame();
        if (options_.quitWhenReady && MainMenuReady()) {
            // Headless, the ready frame is the one frame drawn.
            if (headlessRender_) headlessRender_->Draw();
            break;
        }
        if (options_.quitWhenReady && runtime_->time().realTime > kReadyTimeout) {
            spdlog::error("the main menu was not ready after {} s", kReadyTimeout);
            return 1;
        }
    }
    if (!options_.screenshot.empty()) {
        RenderSystem* render = Renderer();
        if (!render || !render->Screenshot(options_.screenshot)) {
            spdlog::error("could not save the screenshot {}", options_.screenshot.string());
            return 1;
        }
    }
    spdlog::debug("stopped after {} frames, {:.2f} s of game time", runtime_->time().frameCount,
                  runtime_->time().gameTime);
    return 0;
}

}  // namespace wr
