#include "flow/GameManager.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/store/Store.h"
#include "platform/core/Tuning.h"
#include "platform/ui/CanvasScaler.h"
#include "progress/Progress.h"

namespace wr {

thread_local GameManager* GameManager::instance = nullptr;

namespace {
constexpr int kConversionThreshold = 300;  ///< balances above this come from an old version
constexpr float kTabletDiagonalInches = 6.5f;
}  // namespace

void GameManager::Awake() {
    // The scene's tuning table supplies the values marked as scene data.
    try {
        Tuning::Apply(runtime().resources(), "tuning.json", *this);
    } catch (const std::exception& e) {
        spdlog::error("tuning refused, keeping built-in values: {}", e.what());
    }

    timeScale = runtime().timeScale();
    instance = this;
    Progress::Init();
    runtime().targetFrameRate = 60;
    DetectDevice();

    if (Progress::Coins() > kConversionThreshold) {
        version += ".C";
        Progress::SetTale(2);
        Progress::SetTale(3);
        Progress::SetCoins(0);
    }
}

void GameManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

std::string GameManager::LevelSceneName(int stage, int level) {
    return "Level_" + std::to_string(stage) + "_" + std::to_string(level);
}

void GameManager::SetActiveScene() {
    if (activeScene && activeScene->isLoaded()) runtime().scenes().SetActiveScene(activeScene);
}

void GameManager::ads_Restart() {
    // Without the curtain of the main menus the restart runs at once.
    RestartLevel();
    countOfRestarts += 1;
}

void GameManager::LoadLevel(int level) {
    inLevel = true;
    currentLevel = level;
    t_Load();
}

void GameManager::t_Load() {
    const std::string name = LevelSceneName(currentStage, currentLevel);
    runtime().scenes().LoadScene(name);
    activeScene = runtime().scenes().GetSceneByName(name);
}

void GameManager::StartUnload(const std::string& sceneName, bool watch) {
    runtime().store().Maintain();  // behind the curtain: the journal's checkpoint goes here
    auto operation = runtime().scenes().UnloadSceneAsync(sceneName);
    if (watch) StartSequence(CheckIfUnloaded(std::move(operation)));
}

Sequence GameManager::CheckIfUnloaded(std::shared_ptr<AsyncOperation> operation) {
    while (true) {
        co_await WaitRealSeconds(0.1);
        if (operation->isDone) {
            t_Load();
            co_return;
        }
    }
}

void GameManager::RestartLevel() {
    runtime().SetTimeScale(1);
    StartUnload(LevelSceneName(currentStage, currentLevel), true);
    countOfRestarts += 1;
}

void GameManager::NextLevel() {
    runtime().SetTimeScale(1);
    StartUnload(LevelSceneName(currentStage, currentLevel), true);
    countOfRestarts = 0;
    currentLevel += 1;
}

void GameManager::ExitLevel() {
    runtime().SetTimeScale(1);
    if (inLevel) {
        inLevel = false;
        StartUnload(LevelSceneName(currentStage, currentLevel), false);
    }
    countOfRestarts = 0;
}

void GameManager::DetectDevice() {
    runtime().targetFrameRate = 60;
    const bool tablet =
        runtime().device().platform == "Android" && DeviceDiagonalSizeInInches() > kTabletDiagonalInches;
    coefCamera = tablet ? 1.0f : 0.0f;
    tabletCoefWidth = tablet ? 1000.0f : 900.0f;
    if (mainCanvas) mainCanvas->referenceResolution.x = tabletCoefWidth;
}

float GameManager::DeviceDiagonalSizeInInches() const {
    const DeviceInfo& d = runtime().device();
    if (d.dpi <= 0) return 0;
    const float w = d.screenWidth / d.dpi, h = d.screenHeight / d.dpi;
    return std::sqrt(w * w + h * h);
}

}  // namespace wr
