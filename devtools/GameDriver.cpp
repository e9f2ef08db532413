/*
 * Runs a headless GameHost frame by frame and feeds it input. RunFor, RunUntil, Tap and PressBack
 * all advance the game through Frames, which delivers due replay taps before stepping the host.
 * FollowLevel ties those taps to the current Universe by remembering the physics step at which it
 * was first seen.
 */
#include "devtools/GameDriver.h"

#include <spdlog/spdlog.h>

#include "audio/SoundManager.h"
#include "game/GameHost.h"
#include "level/Universe.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UiLayout.h"

namespace wr {

GameDriver::GameDriver(GameDriverOptions options) : options_(std::move(options)) {
    GameOptions game;
    game.dataDir = options_.dataDir;
    game.seed = options_.seed;
    game.startScene = options_.startScene;
    game.headless = true;
    game.houseAds = options_.houseAds;
    host_ = std::make_unique<GameHost>(game);
    if (options_.width > 0 && options_.height > 0) {
        render_ = RenderSystem::AddHeadless(runtime(), options_.width, options_.height);
    } else {
        // Without a renderer the screen size is set by hand, since Tap works out its point from
        // it.
        runtime().device().screenWidth = 1280;
        runtime().device().screenHeight = 720;
    }
}

GameDriver::~GameDriver() = default;

Runtime& GameDriver::runtime() {
    return host_->runtime();
}

bool GameDriver::Start() {
    return host_->Start();
}

double GameDriver::realTime() const {
    return host_->runtime().time().realTime;
}

InputSystem& GameDriver::input() {
    InputSystem* input = runtime().GetSystem<InputSystem>();
    // Added on first use when the runtime has none yet.
    if (!input) input = runtime().AddSystem<InputSystem>(runtime());
    return *input;
}

void GameDriver::FollowLevel() {
    // A level (re)loaded has a Universe of its own: the replay's steps count from it.
    const uint64_t live = Universe::instance ? Universe::instance->serial() : 0;
    // A level first seen at physics step 600 has its replay step 42 at runtime step 642. Losing
    // the level changes the serial to 0, so the next one starts a new count.
    if (live != levelSerial_) {
        levelSerial_ = live;
        levelStartSteps_ = runtime().time().physicsSteps;
    }
}

void GameDriver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        FollowLevel();
        // Taps stay pending while no level is loaded, as there is no step to count them from.
        if (Universe::instance && feeder_.pending() > 0)
            feeder_.DeliverDue(input(), &Universe::instance->gameObject().scene(),
                               runtime().time().physicsSteps - levelStartSteps_);
        host_->StepFrame();
    }
    FollowLevel();
}

void GameDriver::RunFor(double seconds) {
    // The tolerance of 1e-9 absorbs rounding in the summed frame times: half a second stays 30
    // frames of 1/60 s instead of gaining a 31st.
    const double end = realTime() + seconds;
    while (realTime() < end - 1e-9) Frames(1);
}

bool GameDriver::RunUntil(const std::function<bool()>& done, double limit) {
    const double end = realTime() + limit;
    while (!done()) {
        // Tested after `done`, so a condition met by the last frame before the limit still counts.
        if (realTime() >= end - 1e-9) return false;
        Frames(1);
    }
    return true;
}

GameObject* GameDriver::Find(const std::string& path) const {
    for (const auto& scene : host_->runtime().scenes().loaded())
        if (GameObject* o = scene->Find(path)) return o;
    return nullptr;
}

bool GameDriver::Tap(GameObject* object) {
    if (!object) return false;
    const DeviceInfo& device = runtime().device();
    const Vec2 screen{static_cast<float>(device.screenWidth),
                      static_cast<float>(device.screenHeight)};
    // An empty point means the tap is refused: nothing is queued and no frame runs.
    const auto point = UiLayout::TapPoint(runtime(), screen, *object);
    if (!point) return false;
    input().Tap(*point);
    Frames(1);
    return true;
}

bool GameDriver::Tap(const std::string& path) {
    GameObject* object = Find(path);
    if (!object) spdlog::warn("driver: no object '{}' to tap", path);
    return Tap(object);
}

void GameDriver::PressBack() {
    input().Push(KeyEvent{Key::Escape});
    Frames(1);
}

void GameDriver::PlayTaps(std::vector<ReplayTap> taps) {
    // Sets the step count's start for the present level before its taps are queued.
    FollowLevel();
    feeder_.Set(std::move(taps));
}

std::string GameDriver::Music() const {
    const SoundManager* sound = SoundManager::instance;
    const AudioSource* music = sound ? sound->musicAudioOut : nullptr;
    return music && music->isPlaying() ? music->clip : "";
}

bool GameDriver::Screenshot(const std::filesystem::path& file) {
    if (!render_) {
        spdlog::error("driver: no offscreen drawing for the screenshot {}", file.string());
        return false;
    }
    return render_->Screenshot(file);
}

}  // namespace wr
