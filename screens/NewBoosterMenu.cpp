/*
 * Shows a localised dialog with one button and, on OK, saves the booster as available. Show and
 * BT_Ok only drive the animator's "state" around the base screen; the dialog is hidden later, in
 * A_Hide.
 */
#include "screens/NewBoosterMenu.h"

#include "audio/SoundManager.h"
#include "flow/MenuManager.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"
#include "progress/Progress.h"
#include "screens/GameMenu.h"
#include "screens/OfferMenu.h"

namespace wr {

void NewBoosterMenu::Show() {
    if (ani) ani->SetInteger("state", 0);
    Menu::Show();
    ManualUpdate();
    SoundManager::Click();
}

void NewBoosterMenu::ManualUpdate() {
    if (Header_text) Header_text->text = OfferMenu::Localised("new_booster_title");
    if (Description_text) Description_text->text = OfferMenu::Localised("new_booster_text");
    if (Bt1_text) Bt1_text->text = OfferMenu::Localised("new_booster_ok");
}

void NewBoosterMenu::BT_Ok() {
    SoundManager::Click();
    // Saved before the HUD's ManualUpdate below, so a refresh that reads the flag finds it set.
    Progress::SetIsAlarmyAvailable(true);
    if (ani) ani->SetInteger("state", 1);
    MenuManager::SetLevelTaps(true);
    MenuManager* menus = MenuManager::instance;
    if (auto* hud = menus ? dynamic_cast<GameMenu*>(menus->gameMenu) : nullptr) hud->ManualUpdate();
}

void NewBoosterMenu::A_Hide() {
    Menu::Hide();
}

}  // namespace wr
