/*
 * Saves pictures of the running game, either one frozen shot or a walk through whole stages. Both
 * run as sequences that wait between steps while the game goes on drawing, and both end in
 * Capture, which builds the path and hands the work to the RenderSystem. Waits are in real
 * seconds, so they do not depend on the time scale.
 */
#include "devtools/Screenshoter.h"

#include <spdlog/spdlog.h>

#include "flow/GameManager.h"
#include "flow/Menu.h"
#include "flow/MenuManager.h"
#include "platform/core/Runtime.h"
#include "platform/render/RenderSystem.h"

namespace wr {

namespace {
constexpr double kSettleSeconds = 1;  ///< real time

Menu* Hud() {
    return MenuManager::instance ? MenuManager::instance->gameMenu : nullptr;
}

/// The number of levels of `stage`: the first whose number ends the tale.
int LevelsOf(int stage) {
    // Counts up from 1, so a tale that first ends at level 12 gives 12. The stage must have such a
    // level, or the loop does not end.
    int level = 1;
    while (!GameManager::IsLastLevelOfTale(stage, level)) ++level;
    return level;
}
}  // namespace

void Screenshoter::MakeScreenshot() {
    if (Menu* hud = Hud(); hud && hud->onScene) hud->Hide();
    runtime().SetTimeScale(0);
    StartSequence(c_MakeScreenshot());
}

Sequence Screenshoter::c_MakeScreenshot() {
    Capture("Screenshot_" + std::to_string(count) + ".png", kSingleScale);
    count += 1;
    // The time scale is 0 here, so a wait in game time would not end.
    co_await WaitRealSeconds(kSettleSeconds);
    if (Menu* hud = Hud()) hud->Show();
    runtime().SetTimeScale(1);
}

void Screenshoter::Screenshot() {
    StartSequence(c_Screenshot());
}

Sequence Screenshoter::c_Screenshot() {
    GameManager* manager = GameManager::instance;
    if (!manager) co_return;
    walking_ = true;
    for (int stage = firstStage; stage <= lastStage; ++stage) {
        const int levels = LevelsOf(stage);
        for (int level = 1; level <= levels; ++level) {
            manager->currentStage = stage;
            if (level == 1) {
                if (MenuManager::instance && MenuManager::instance->mainMenu)
                    MenuManager::instance->mainMenu->Hide();
                manager->LoadLevel(1);
            } else {
                // NextLevel goes on from the level just pictured, so only level 1 is loaded by
                // number and the order of the walk matters.
                manager->NextLevel();
            }
            co_await WaitRealSeconds(kSettleSeconds);
            Capture("Level_" + std::to_string(stage) + "_" + std::to_string(level) + ".png", 1);
        }
        manager->ExitLevel();
    }
    walking_ = false;
}

void Screenshoter::Capture(const std::string& name, int scale) {
    auto* render = runtime().GetSystem<RenderSystem>();
    if (!render) {
        spdlog::warn("screenshot {}: nothing draws in this game", name);
        return;
    }
    const std::filesystem::path file =
        folder.empty() ? std::filesystem::path(name) : std::filesystem::path(folder) / name;
    if (render->Screenshot(file, scale)) spdlog::info("screenshot {}", file.string());
}

}  // namespace wr
