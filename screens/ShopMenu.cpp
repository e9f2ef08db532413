/*
 * Fills the shop's texts, refreshes the free offer on each Update and starts the rewarded video
 * for candies.
 */
#include "screens/ShopMenu.h"

#include "audio/SoundManager.h"
#include "economy/TimerCoins.h"
#include "flow/GameManager.h"

namespace wr {

void ShopMenu::ManualUpdate() {
    SetText(Header_text, Localised("shop_title"));
    SetText(Value4_Description_text, Localised("free_candies_video"));
    // Shows 0 when Tuning() returns null.
    SetText(countValue_3_text, std::to_string(Tuning() ? Tuning()->packOfFreeCoins : 0));
}

void ShopMenu::Update() {
    ShowFreeOffer(Bt4_text, TimerCoins::instance);
}

void ShopMenu::BT_Sound() {
    SoundManager::Click();
}

void ShopMenu::BT_Buy(const std::string& value) {
    // Other values do nothing.
    if (value == "pack_free") AskForVideo("coins");
}

}  // namespace wr
