/*
 * Runs the rate prompt from level start to store link: each level under way asks ShowAuto,
 * CheckTimer opens the prompt when due, and BT_OK arms the check that PromptMenu settles on
 * resume.
 */
#include "screens/RateMenu.h"

#include "audio/SoundManager.h"
#include "flow/MenuManager.h"
#include "level/Universe.h"
#include "platform/anim/Animator.h"
#include "platform/core/Runtime.h"

namespace wr {

void RateMenu::Show() {
    if (ani) ani->SetInteger("state", 0);
    Menu::Show();
    runtime().SetTimeScale(0);
}

void RateMenu::OnRegistered(MenuManager& menus) {
    if (menus.rateMenu != this) return;
    levelEvents_.To(menus.level.onUnderway, [this] { ShowAuto(); });
}

void RateMenu::CheckTimer() {
    if (Now() >= startTime) {
        if (Universe::instance) Universe::instance->canTap = false;
        runtime().SetTimeScale(0);
        Show();
        ResetTimer();
    } else {
        timerWorks = true;
    }
}

void RateMenu::BT_Close() {
    goToRateIt = false;
    SoundManager::Click();
    Close();
}

void RateMenu::BT_OK() {
    OpenStorePage();
    BT_Close();
    // Set last, because BT_Close clears the flag.
    goToRateIt = true;
}

}  // namespace wr
