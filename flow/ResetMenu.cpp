/*
 * Runs the reset dialog through the animator's "state" integer, 0 to open and 1 to close, with
 * Menu::Hide left to A_Hide.
 */
#include "flow/ResetMenu.h"

#include "audio/SoundManager.h"
#include "flow/GameManager.h"
#include "flow/MenuManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"

namespace wr {

void ResetMenu::Show() {
    if (ani) ani->SetInteger("state", 0);
    Menu::Show();
}

void ResetMenu::BT_Close() {
    SoundManager::Click();
    if (ani) ani->SetInteger("state", 1);
    MenuManager::SetLevelTaps(true);
    runtime().SetTimeScale(1);
}

void ResetMenu::BT_Ok() {
    BT_Close();
    Store& store = runtime().store();
    // Both switches are read before ClearProgress and written back after it; reading them later
    // would lose the player's choice.
    const int sfx = store.GetInt("sfx");
    const int music = store.GetInt("music");
    GameManager::ClearProgress();
    store.SetInt("sfx", sfx);
    store.SetInt("music", music);
}

void ResetMenu::A_Hide() {
    Menu::Hide();
}

}  // namespace wr
