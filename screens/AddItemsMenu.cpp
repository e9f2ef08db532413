/*
 * Confirms an added item: the two entry points store a type and a label text, then call Show,
 * which redraws the icons and the label from those two fields, so both must be set first. Closing
 * takes two steps, since the button only starts the animation and A_Hide takes the screen away.
 */
#include "screens/AddItemsMenu.h"

#include "audio/SoundManager.h"
#include "flow/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "screens/OfferMenu.h"

namespace wr {

namespace {

void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void AddItemsMenu::Show() {
    if (ani) ani->SetInteger("state", 0);
    Menu::Show();
    ManualUpdate();
    OfferMenu::RefreshStatusBar();
}

void AddItemsMenu::ManualUpdate() {
    SetShown(textIcon, true);
    SetShown(energyIcon, typeOfMenu == Type::Energy);
    SetShown(candiesIcon, typeOfMenu == Type::Candies);
    // The icons are already switched here, so a missing label object costs only the text.
    if (!textIcon) return;
    Text* label = textIcon->GetComponent<Text>();
    if (!label) label = textIcon->GetComponentInChildren<Text>();
    if (label) label->text = countOfItems;
}

void AddItemsMenu::ShowFullEnergy() {
    typeOfMenu = Type::Energy;
    countOfItems = OfferMenu::Localised("energy_full");
    Show();
}

void AddItemsMenu::ShowCandies() {
    typeOfMenu = Type::Candies;
    // Without a GameManager the label reads "+0".
    const int pack = GameManager::instance ? GameManager::instance->packOfFreeCoins : 0;
    countOfItems = "+" + std::to_string(pack);
    Show();
}

void AddItemsMenu::BT_Close() {
    SoundManager::Click();
    if (ani) ani->SetInteger("state", 1);
}

void AddItemsMenu::A_Hide() {
    Menu::Hide();
}

}  // namespace wr
