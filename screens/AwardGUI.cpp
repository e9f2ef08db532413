/*
 * Announces an award through a sequence that waits out a win screen, then an earlier award, and
 * only then fills the shared widgets and sets "state" to 1. The "newItem" flag is stored before
 * any of these waits, so a delayed pop-up does not delay the badge. Hide sets the state back to 0,
 * which lets the next waiting sequence through.
 */
#include "screens/AwardGUI.h"

#include "audio/SoundManager.h"
#include "flow/MenuManager.h"
#include "i18n/LocalisationManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/WinMenu.h"

namespace wr {

void AwardGUI::Awake() {
    ani = gameObject().GetComponent<Animator>();
}

void AwardGUI::ShowAward(const std::string& name, const std::string& description,
                         const std::string& iconSprite) {
    runtime().store().SetInt("newItem", 1);
    StartSequence(c_ShowAward(name, description, iconSprite));
}

bool AwardGUI::isShowing() const {
    return (ani ? ani->GetInteger("state") : state_) == 1;
}

void AwardGUI::Hide() {
    state_ = 0;
    if (ani) ani->SetInteger("state", 0);
}

double AwardGUI::WinScreenStillReading() const {
    const MenuManager* menus = MenuManager::instance;
    const auto* win = menus ? dynamic_cast<const WinMenu*>(menus->winMenu) : nullptr;
    if (!win || !win->onScene) return 0;
    // Goes negative once the time has passed, which ends the caller's loop: 1.5 seconds on screen
    // leave 2 to wait, 4 seconds give -0.5.
    return kWinScreenReadSeconds - win->secondsOnScreen();
}

// The strings are taken by value because the sequence runs on after ShowAward has returned, when
// references to its arguments could dangle.
Sequence AwardGUI::c_ShowAward(std::string name, std::string description, std::string iconSprite) {
    const std::string font = LocalisationManager::Font();
    if (awardName) awardName->font = font;
    if (awardDescription) awardDescription->font = font;

    // The win screen's title, stars and candies are read first: the plate drops over the title.
    for (double wait = WinScreenStillReading(); wait > 0; wait = WinScreenStillReading())
        co_await WaitRealSeconds(wait);
    // Starting over, instead of looping here, also repeats the win screen check, as such a screen
    // may have come up during the second of waiting.
    if (isShowing()) {
        co_await WaitRealSeconds(1);
        StartSequence(c_ShowAward(std::move(name), std::move(description), std::move(iconSprite)));
        co_return;
    }
    if (SoundManager::instance)
        SoundManager::instance->PlayFX("ui_award", SoundFXChannel::First, false, "sound", {}, 1);
    if (icon) icon->sprite = iconSprite;
    if (awardName) awardName->text = name;
    if (awardDescription) awardDescription->text = description;
    // No co_await lies between the isShowing check and this step, so two waiting sequences on one
    // thread cannot both pass the check.
    state_ = 1;
    if (ani) ani->SetInteger("state", 1);
}

}  // namespace wr
