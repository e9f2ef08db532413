/*
 * Counts logo taps during a visit and checks the count once the closing animation has ended.
 */
#include "screens/CreditsMenu.h"

#include "flow/GameManager.h"
#include "flow/MenuManager.h"
#include "platform/anim/Animator.h"

namespace wr {

void CreditsMenu::Show() {
    countLogo = 0;
    if (ani) ani->SetInteger("state", 0);
    Menu::Show();
}

void CreditsMenu::BT_Logo() {
    countLogo += 1;
}

void CreditsMenu::BT_Close() {
    if (GameManager::instance) GameManager::instance->SoundClick();
    if (ani) ani->SetInteger("state", 1);
}

void CreditsMenu::A_Hide() {
    Menu::Hide();
    // Compared for equality, so an eighth tap loses the developer menu until Show clears the
    // count.
    if (countLogo != kDeveloperTaps) return;
    if (Menu* debug = MenuManager::instance ? MenuManager::instance->debugMenu : nullptr)
        debug->Show();
}

}  // namespace wr
