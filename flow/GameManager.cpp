#include "flow/GameManager.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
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
