/*
 * Asks the player for a store rating and turns each answer into state: accepting arms goToRateIt,
 * refusing for good marks the game as rated, and closing clears goToRateIt.
 */
#include "screens/FeedbackMenu.h"

#include "audio/SoundManager.h"
#include "level/Universe.h"
#include "platform/anim/Animator.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Text.h"
#include "progress/Progress.h"

namespace wr {

void FeedbackMenu::Show() {
    if (ani) ani->SetInteger("state", 0);
    Menu::Show();
    ManualUpdate();
    if (Universe::instance) Universe::instance->canTap = false;
    runtime().SetTimeScale(1);
}

void FeedbackMenu::CheckTimer() {
    // The exact due moment counts as due; before it, the timer is only marked as running.
    if (Now() >= startTime) {
        Show();
        ResetTimer();
    } else {
        timerWorks = true;
    }
}

void FeedbackMenu::ManualUpdate() {
    if (question) question->text = kQuestion;
}

void FeedbackMenu::BT_Ok() {
    OpenStorePage();
    goToRateIt = true;
    SoundManager::Click();
    Close();
}

void FeedbackMenu::BT_Never() {
    SoundManager::Click();
    Close();
    Progress::SetRated(true);
}

void FeedbackMenu::BT_Close() {
    goToRateIt = false;
    SoundManager::Click();
    Close();
}

}  // namespace wr
