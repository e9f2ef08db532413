/*
 * Freezes a running level behind the pause screen and undoes this when play resumes. Resuming
 * takes two steps: BT_Play only starts the closing animation, and A_Hide at its end restores time
 * and taps and brings back the game menu. Restart and exit are handed to GameManager or the ad
 * controller, and neither restores time or taps here.
 */
#include "screens/PauseMenu.h"

#include <string>

#include "audio/SoundButton.h"
#include "audio/SoundManager.h"
#include "flow/GameManager.h"
#include "flow/MenuManager.h"
#include "level/Universe.h"
#include "platform/anim/Animator.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"

namespace wr {

void PauseMenu::Show() {
    if (GameManager* gm = GameManager::instance; gm && currentLevel)
        currentLevel->text =
            std::to_string(gm->currentStage) + "-" + std::to_string(gm->currentLevel);
    runtime().SetTimeScale(0);
    if (Universe::instance) Universe::instance->canTap = false;
    if (SoundManager::instance) SoundManager::instance->Pause(true);
    Menu::Show();
    if (soundButton) soundButton->ManualUpdate();
}

void PauseMenu::BT_Play() {
    SoundManager::Click();
    if (ani) ani->SetInteger("state", 1);
}

// onScene is tested before Menu::Hide runs, so a Hide on a screen that is not up leaves the sounds
// alone.
void PauseMenu::Hide() {
    // However the screen goes (its closing animation, or a restart or an exit behind the
    // curtain), the level's held sounds are let go.
    if (onScene && SoundManager::instance) SoundManager::instance->Pause(false);
    Menu::Hide();
}

void PauseMenu::A_Hide() {
    runtime().SetTimeScale(1);
    if (Universe::instance) Universe::instance->canTap = true;
    // The overriding Hide, so the sounds are let go here as well.
    Hide();
    if (MenuManager* menus = MenuManager::instance) {
        if (menus->HUDMenu) menus->HUDMenu->Hide();
        if (menus->gameMenu) menus->gameMenu->Show();
    }
}

void PauseMenu::BT_Restart() {
    SoundManager::Click();
    if (GameManager::instance) GameManager::instance->ads_Restart();
}

void PauseMenu::BT_Exit() {
    SoundManager::Click();
    ShowInterstitialExit();
}

void PauseMenu::ShowInterstitialExit() {
    if (AdsManager::instance)
        AdsManager::instance->ShowInterstitial(StateAfterAd::Exit);
    else if (GameManager::instance)
        GameManager::instance->ads_Exit();
}

}  // namespace wr
