/*
 * Drives the splash: on creation it lowers the rendering resolution for large screens, then writes
 * the legal notice with the current local year. The rest waits to be called: Load brings in
 * another scene and polls until it is done, and Desrtoy unloads the splash's own scene. Display,
 * device data, clock and scenes are all reached through the runtime.
 */
#include "flow/Preloader.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include <spdlog/spdlog.h>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/RecordedResolution.h"
#include "platform/ui/Text.h"

namespace wr {

namespace {
constexpr int kLargeScreen = 1920;        ///< pixels
constexpr int kSmallScreen = 1280;        ///< pixels
constexpr double kLoadPollSeconds = 0.1;  ///< real time
constexpr const char* kOwnScene = "Preloader";

int LocalYear(std::chrono::system_clock::time_point now) {
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900, so 124 means 2024.
    return local.tm_year + 1900;
}
}  // namespace

void Preloader::Awake() {
    ani = gameObject().GetComponent<Animator>();
    ChangeResolution();
}

void Preloader::Start() {
    if (text) text->text = LegalNotice(LocalYear(runtime().clock().Now()));
}

std::string Preloader::LegalNotice(int year) {
    return "\u00A9 2010\u2013" + std::to_string(year) + " Tessorin Games. All rights reserved.";
}

void Preloader::ResolutionFor(int largerSide, float nativeWidth, float nativeHeight, int& width,
                              int& height) {
    // A factor of 1 keeps the native size. A 2560x1440 display gets 0.75, giving 1920x1080; a
    // 1600x900 one gets 0.8, giving 1280x720. Both sides share one factor, so the aspect ratio
    // holds apart from the fractions the casts cut off.
    float factor = 1;
    if (largerSide > kLargeScreen) {
        factor = kLargeScreen / nativeWidth;
    } else if (largerSide > kSmallScreen && largerSide < kLargeScreen) {
        factor = kSmallScreen / nativeWidth;
    }
    width = static_cast<int>(factor * nativeWidth);
    height = static_cast<int>(factor * nativeHeight);
}

void Preloader::ChangeResolution() {
    DeviceInfo& device = runtime().device();
    auto* display = runtime().GetSystem<DisplayResolution>();
    if (!display && runtime().options().headless) {
        display = runtime().AddSystem<RecordedResolution>(
            Vec2{static_cast<float>(device.screenWidth), static_cast<float>(device.screenHeight)},
            &device);
    }
    if (!display) {
        spdlog::warn("no display resolution to set: the resolution stays as it is");
        return;
    }
    const Vec2 native = display->NativeResolution();
    // ResolutionFor divides by the native width, so a display that reports 0 must not get that
    // far.
    if (native.x <= 0 || native.y <= 0) {
        spdlog::warn("display reports a native resolution of {}x{}: resolution left as it is",
                     native.x, native.y);
        return;
    }
    int width = 0, height = 0;
    ResolutionFor(std::max(device.screenWidth, device.screenHeight), native.x, native.y, width,
                  height);
    display->SetResolution(width, height, true);
}

void Preloader::SetQuality() {
    ChangeResolution();
}

float Preloader::DeviceDiagonalSizeInInches() const {
    const DeviceInfo& d = runtime().device();
    if (d.dpi <= 0) return 0;
    // For example, 1920x1440 pixels at 480 dpi are 4 by 3 inches, a diagonal of 5.
    const float w = d.screenWidth / d.dpi, h = d.screenHeight / d.dpi;
    return std::sqrt(w * w + h * h);
}

void Preloader::Load() {
    StartSequence(c_Load());
}

Sequence Preloader::c_Load() {
    // A load already done at the first look ends the sequence without a wait; otherwise isLoaded
    // can trail the load by about one polling interval.
    auto operation = runtime().scenes().LoadSceneAsync(sceneToLoad);
    while (!operation->isDone) co_await WaitRealSeconds(kLoadPollSeconds);
    isLoaded = true;
}

void Preloader::FinishLoading() {
    isLoaded = true;
}

void Preloader::Desrtoy() {
    runtime().scenes().UnloadSceneAsync(kOwnScene);
}

}  // namespace wr
