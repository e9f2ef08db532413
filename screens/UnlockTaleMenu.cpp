/*
 * Fills the dialog's texts from the tuning values and handles its two buttons. ManualUpdate writes
 * the texts, Update keeps the price and the free offer current, and BT_Buy either asks for a
 * video, opens the shop or pays.
 */
#include "screens/UnlockTaleMenu.h"

#include "audio/SoundManager.h"
#include "economy/TimerCoins.h"
#include "flow/GameManager.h"
#include "flow/MenuManager.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"
#include "progress/Progress.h"
#include "screens/StageMenu.h"

namespace wr {

void UnlockTaleMenu::ManualUpdate() {
    const GameManager* tuning = Tuning();
    SetText(Header_text, Localised("unlock_tale_title"));
    if (typeOfMenu != Type::Stage1) {
        // The enum value doubles as the index of the requirement: Stage3 is 2, entry 2, and Tale()
        // gives 3.
        const size_t entry = static_cast<size_t>(typeOfMenu);
        const int stars = tuning && entry < tuning->starsForOpenStage.size()
                              ? tuning->starsForOpenStage[entry]
                              : 0;
        SetText(Description_text, Localised("unlock_tale_text", std::to_string(stars)));
        SetText(
            Value1_Description_text,
            Localised("unlock_tale_row", Localised("tale_" + std::to_string(Tale()) + "_name")));
    }
    SetText(BT2_count, std::to_string(tuning ? tuning->packOfFreeCoins : 0));
    SetText(Value2_Description_text, Localised("free_candies_video"));
    SetText(Bt1_text, std::to_string(tuning ? tuning->priceOfUnlockStage : 0));
    SetText(Bt2_text, Localised("common_free"));
}

void UnlockTaleMenu::Update() {
    ShowPrice(Bt1_text, Tuning() ? Tuning()->priceOfUnlockStage : 0);
    ShowFreeOffer(Bt2_text, TimerCoins::instance);
}

void UnlockTaleMenu::BT_Buy(const std::string& value) {
    if (value == "pack_free") {
        SoundManager::Click();
        AskForVideo("coins");
        return;
    }
    // Any other value is ignored without a sound.
    if (value != "tale_buy") return;
    SoundManager::Click();
    const int price = Tuning() ? Tuning()->priceOfUnlockStage : 0;
    // Missing tuning also leads to the shop; otherwise the price of 0 would unlock the tale for
    // free.
    if (!Tuning() || Progress::Coins() < price) {
        OpenShop();
        return;
    }
    Progress::SetTale(Tale());
    Progress::SetCoins(Progress::Coins() - price);
    if (ani) ani->SetInteger("state", 1);
    MenuManager* menus = MenuManager::instance;
    // The refresh has to follow SetTale, since InitStages reads the saved progress. The cast gives
    // null when the registered screen is absent or of another type, and the refresh is then
    // skipped.
    if (auto* tales = menus ? dynamic_cast<StageMenu*>(menus->stageMenu) : nullptr)
        tales->InitStages();
    RefreshStatusBar();
}

}  // namespace wr
