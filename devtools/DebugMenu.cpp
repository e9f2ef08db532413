/*
 * Each handler acts at once on something outside the menu: the ads manager, the frame-rate
 * counter, the HUD or the progress. The handlers share no state, and a missing object ends in a
 * warning or in nothing happening.
 */
#include "devtools/DebugMenu.h"

#include <spdlog/spdlog.h>

#include "flow/GameManager.h"
#include "flow/MenuManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "progress/Progress.h"
#include "services/AdsManager.h"

namespace wr {

void DebugMenu::BT_Ads() {
    if (AdsManager::instance) {
        AdsManager::instance->ShowTestAds();
    } else {
        spdlog::warn("developer menu: no ad controller");
    }
}

void DebugMenu::BT_FPS() {
    if (fps) fps->SetActive(!fps->activeSelf());
}

void DebugMenu::BT_DisableMenu() {
    // Each lookup passes null on to the next, so a missing manager, HUD or group ends in the same
    // warning.
    Menu* hud = MenuManager::instance ? MenuManager::instance->gameMenu : nullptr;
    CanvasGroup* group = hud ? hud->gameObject().GetComponent<CanvasGroup>() : nullptr;
    if (group) {
        group->alpha = 0;
    } else {
        spdlog::warn("developer menu: the HUD has no canvas group to fade");
    }
}

void DebugMenu::BT_OpenLevels() {
    Progress::OpenAllProgress();
}

void DebugMenu::BT_ClearProgress() {
    GameManager::ClearProgress();
}

}  // namespace wr
