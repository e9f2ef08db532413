/*
 * Gives the selling dialogs their common behaviour: animation, labels, the free offer and the ways
 * to the ads and the shop. Show puts the base screen up and then calls the virtual ManualUpdate,
 * where a derived dialog can fill its widgets with these helpers. The label and button helpers
 * accept null, so a scene may leave widgets out.
 */
#include "screens/OfferMenu.h"

#include <spdlog/spdlog.h>

#include "audio/SoundManager.h"
#include "economy/GiftTimer.h"
#include "flow/GameManager.h"
#include "flow/MenuManager.h"
#include "i18n/LocalisationManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/Progress.h"
#include "screens/HUDMenu.h"
#include "services/AdsManager.h"

namespace wr {

void OfferMenu::Show() {
    if (ani) ani->SetInteger("state", 0);
    Menu::Show();
    ManualUpdate();
}

void OfferMenu::BT_Close() {
    SoundManager::Click();
    // Only starts the closing; the dialog stays shown until A_Hide.
    if (ani) ani->SetInteger("state", 1);
}

void OfferMenu::A_Hide() {
    Menu::Hide();
}

std::string OfferMenu::Localised(const std::string& id, const std::string& value) {
    std::string text = LocalisationManager::GetValue(id);
    // Only the first "{0}" is replaced, 3 being its length: "Pay {0}" with "50" becomes "Pay 50".
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

void OfferMenu::SetText(Text* label, const std::string& text) {
    if (label) label->text = text;
}

void OfferMenu::ShowPrice(Text* label, int price) {
    // An exact balance is enough: 100 coins against a price of 100 give kPriceCovered.
    if (label) label->color = Progress::Coins() < price ? kPriceShort : kPriceCovered;
}

void OfferMenu::ShowFreeOffer(Text* label, const GiftTimer* lock, bool allowed) {
    const bool locked = lock && lock->isEnable;
    // Set before the label test, so an offer without a label is still locked. A null lock counts
    // as unlocked.
    SetInteractable(freeCoins, allowed && !locked);
    if (!label) return;
    const std::string text = locked ? lock->CurrentTimer() : Localised("common_free");
    // Repeated refreshes with the same text leave the label untouched.
    if (label->text != text) label->text = text;
}

void OfferMenu::AskForVideo(const std::string& gift) {
    if (AdsManager::instance) {
        AdsManager::instance->ShowRewardedVideo(gift);
    } else {
        spdlog::info("no rewarded video for '{}': no ad controller", gift);
    }
}

void OfferMenu::OpenShop() {
    if (MenuManager::instance && MenuManager::instance->shopMenu)
        MenuManager::instance->shopMenu->Show();
}

void OfferMenu::RefreshStatusBar() {
    MenuManager* menus = MenuManager::instance;
    auto* bar = menus ? dynamic_cast<HUDMenu*>(menus->HUDMenu) : nullptr;
    if (bar && bar->onScene) bar->ManualUpdate();
}

void OfferMenu::SetInteractable(GameObject* button, bool interactable) {
    if (!button) return;
    if (auto* b = button->GetComponent<Button>()) b->interactable = interactable;
}

const GameManager* OfferMenu::Tuning() {
    return GameManager::instance;
}

}  // namespace wr
