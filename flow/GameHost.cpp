#include "flow/GameHost.h"

#include <spdlog/spdlog.h>

#include "flow/GameCatalog.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"

namespace wr {

GameHost::GameHost(GameOptions options) : options_(std::move(options)) {
    RegisterGameTypes();
    Clock* clock = nullptr;
    if (options_.headless) {
        virtualClock_ = std::make_unique<VirtualClock>();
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
    AddEngineSystems(*runtime_);
    if (options_.device == "tablet") {
        // A 10-inch Android tablet: the only kind of device the game treats as a tablet.
        DeviceInfo& d = runtime_->device();
        d.platform = "Android";
        d.screenWidth = 2560;
        d.screenHeight = 1600;
        d.dpi = 300;
    }
}

GameHost::~GameHost() {
    // Objects go before the store they may write to on their way out.
    runtime_.reset();
    if (store_) store_->Maintain();
}

bool GameHost::Start() {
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

int GameHost::Run() {
    if (!Start()) return 1;
    // A game frozen at time scale 0 would hold a headless run forever; real time bounds it.
    constexpr double kFrozenGrace = 60;
    const auto done = [&] {
        if (runtime_->quitRequested()) return true;
        if (options_.seconds <= 0) return false;
        const TimeState& t = runtime_->time();
        return t.gameTime + 1e-9 >= options_.seconds || t.realTime >= options_.seconds + kFrozenGrace;
    };
    while (!done()) StepFrame();
    spdlog::debug("stopped after {} frames, {:.2f} s of game time", runtime_->time().frameCount,
                  runtime_->time().gameTime);
    return 0;
}

}  // namespace wr
