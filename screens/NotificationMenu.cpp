/*
 * Fills a two-button dialog with fixed English texts and can open it unasked over a running level.
 * OnRegistered subscribes to the level events, ShowOverLevel checks the conditions and freezes the
 * level, and BT_Close undoes the freeze for both buttons.
 */
#include "screens/NotificationMenu.h"

#include "audio/SoundManager.h"
#include "flow/MenuManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Text.h"
#include "progress/Progress.h"

namespace wr {

namespace {

void SetText(Text* text, const char* value) {
    if (text) text->text = value;
}

}  // namespace

void NotificationMenu::Show() {
    if (ani) ani->SetInteger("state", 0);
    Menu::Show();
    ManualUpdate();
}

void NotificationMenu::ManualUpdate() {
    SetText(buttonOk, "Okay");
    SetText(buttonCancel, "Not Now");
    SetText(handler, "Let Junior notify you?");
    SetText(description,
            "We will send notifications when energy is full and Junior is ready to play again.");
}

void NotificationMenu::BT_Close() {
    SoundManager::Click();
    if (ani) ani->SetInteger("state", 1);
    // Taps and time return as the closing animation starts, without waiting for A_Hide.
    MenuManager::SetLevelTaps(true);
    runtime().SetTimeScale(1);
}

void NotificationMenu::BT_Ok() {
    BT_Close();
}

void NotificationMenu::A_Hide() {
    Menu::Hide();
}

void NotificationMenu::OnRegistered(MenuManager& menus) {
    // The menus' notificationMenu must already point here at registration; another instance
    // subscribes to nothing and so never opens itself.
    if (menus.notificationMenu != this) return;
    levelEvents_.To(menus.level.onWin, [this] { won_ = true; });
    levelEvents_.To(menus.level.onUnderway, [this] { ShowOverLevel(); });
}

void NotificationMenu::ShowOverLevel() {
    if (!won_ || onScene || Progress::Notification() != 0) return;
    // A level that takes taps at normal speed: no other dialog holds it.
    const MenuManager* menus = MenuManager::instance;
    const bool levelRuns = menus && menus->level.taps && *menus->level.taps;
    if (!levelRuns || runtime().timeScale() == 0) return;
    MenuManager::SetLevelTaps(false);
    runtime().SetTimeScale(0);
    Show();
    // Raising the count from 0 to 1 makes the first test above fail from now on, though won_ stays
    // true.
    Progress::SetNotification(Progress::Notification() + 1);
}

}  // namespace wr
