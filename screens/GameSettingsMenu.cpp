/*
 * Passes each button of the settings screen on to the manager or screen that does the work, and
 * stores no setting itself. Closing takes two steps: BT_Close only starts the animation, and
 * A_Hide, at its end, takes the screen away.
 */
#include "screens/GameSettingsMenu.h"

#include <spdlog/spdlog.h>

#include "audio/SoundButton.h"
#include "flow/GameManager.h"
#include "flow/MenuManager.h"
#include "i18n/LocalisationManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "services/LinksManager.h"

namespace wr {

namespace {
// The click goes through GameManager, so without one the buttons still work but make no sound.
void Click() {
    if (GameManager::instance) GameManager::instance->SoundClick();
}
}  // namespace

void GameSettingsMenu::Awake() {
    if (_Eula) _Eula->SetActive(true);
}

void GameSettingsMenu::Show() {
    if (soundButton) soundButton->ManualUpdate();
    if (ani) ani->SetInteger("state", 0);
    Menu::Show();
}

void GameSettingsMenu::BT_NextLanguage() {
    Click();
    LocalisationManager::NextLangugage();
}

void GameSettingsMenu::BT_PrevLanguage() {
    Click();
    LocalisationManager::PrevLangugage();
}

void GameSettingsMenu::BT_ClearProgress() {
    Click();
    Menu* reset = MenuManager::instance ? MenuManager::instance->resetMenu : nullptr;
    if (reset && !reset->onScene) reset->Show();
}

void GameSettingsMenu::BT_Credits() {
    Click();
    // Calls the base hide directly and not BT_Close, so the credits do not open over a screen that
    // is still playing its closing animation.
    Menu::Hide();
    if (Menu* credits = MenuManager::instance ? MenuManager::instance->creditsMenu : nullptr)
        credits->Show();
}

void GameSettingsMenu::BT_Awards() {
    Click();
}

void GameSettingsMenu::BT_EULA() {
    Click();
    // Without a links manager the tap has no effect beyond the click and a log line.
    if (LinksManager::instance) {
        LinksManager::instance->PrivacyPolicy();
    } else {
        spdlog::warn("settings: no links manager for the privacy page");
    }
}

void GameSettingsMenu::BT_Close() {
    Click();
    if (ani) ani->SetInteger("state", 1);
}

void GameSettingsMenu::A_Hide() {
    Menu::Hide();
}

}  // namespace wr
