/*
 * Opens the awards list and resets the stored badge value; BT_Close only starts the closing
 * animation, and the screen stays until A_Hide runs.
 */
#include "screens/AwardsMenu.h"

#include "audio/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"

namespace wr {

void AwardsMenu::Show() {
    Menu::Show();
    runtime().store().SetInt("newItem", 0);
    if (ani) ani->SetInteger("state", 0);
}

void AwardsMenu::BT_Close() {
    SoundManager::Click();
    if (ani) ani->SetInteger("state", 1);
}

void AwardsMenu::A_Hide() {
    Menu::Hide();
}

}  // namespace wr
