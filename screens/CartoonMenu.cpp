/*
 * Runs the screen over a story cartoon, which opens without its title until ShowText is called.
 * Skipping goes through the static StartFirstLevel, shared with the cartoon's own close control.
 */
#include "screens/CartoonMenu.h"

#include <string>

#include <spdlog/spdlog.h>

#include "audio/SoundManager.h"
#include "flow/GameManager.h"
#include "i18n/LocalisationManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "screens/SelectionFlow.h"

namespace wr {

void CartoonMenu::Show() {
    // Hidden before the screen appears, so a title left from an earlier cartoon is not seen.
    if (tileName) tileName->gameObject().SetActive(false);
    Menu::Show();
}

void CartoonMenu::ShowText() {
    const int stage = SelectionFlow::CurrentStage();
    if (tileName && stage >= 1 && stage <= 5) {
        // Stage 3 reads the key "part_3".
        tileName->text = LocalisationManager::GetValue("part_" + std::to_string(stage));
        tileName->font = LocalisationManager::Font();
    }
    if (tileName) tileName->gameObject().SetActive(true);
}

void CartoonMenu::BT_Skip() {
    StartFirstLevel();
}

void CartoonMenu::A_Hide() {
    Menu::Hide();
}

void CartoonMenu::StartFirstLevel() {
    if (GameManager::instance) {
        // Set before the call below, which takes no level argument.
        GameManager::instance->currentLevel = 1;
        GameManager::instance->StartLevelAfterCartoon();
    } else {
        spdlog::warn("cartoon: no game manager to start the level");
    }
    if (SoundManager::instance) SoundManager::instance->PlayMusic("musicGame", true);
    SelectionFlow::Click();
}

}  // namespace wr
