#include "flow/InformMenu.h"

#include "audio/SoundManager.h"
#include "flow/MenuManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Runtime.h"

namespace wr {

void InformMenu::Show() {
    if (ani) ani->SetInteger("state", 0);
    Menu::Show();
    MenuManager::SetLevelTaps(false);
    runtime().SetTimeScale(0);
}

void InformMenu::BT_Close() {
    SoundManager::Click();
    if (ani) ani->SetInteger("state", 1);
    MenuManager::SetLevelTaps(true);
    runtime().SetTimeScale(1);
}

void InformMenu::A_Hide() {
    Menu::Hide();
}

}  // namespace wr
