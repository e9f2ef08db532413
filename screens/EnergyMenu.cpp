/*
 * Sells an energy refill for candies or a video and, when opened over a level, decides what
 * becomes of that level. ManualUpdate writes the texts and button states, while Update keeps the
 * price colour and the free offer current each frame. Both a purchase and closing can hand the
 * level back through ResumeLevel; closing without energy goes through the curtain to sh_Exit
 * instead.
 */
#include "screens/EnergyMenu.h"

#include "audio/SoundManager.h"
#include "economy/EnergyTimer.h"
#include "economy/TimerVideo.h"
#include "flow/GameManager.h"
#include "flow/MenuManager.h"
#include "flow/Shutter.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/Progress.h"
#include "screens/AddItemsMenu.h"

namespace wr {

bool EnergyMenu::EnergyFull() const {
    // False when there is no tuning to compare with, so the offers then stay enabled.
    return Tuning() && Progress::Energy() == Tuning()->countOfEnergy;
}

void EnergyMenu::ManualUpdate() {
    // This variant changes only the header and question; the paid and free buttons keep the state
    // they had.
    if (typeOfMenu == 1) {
        SetText(Header_text, Localised("energy_over_title"));
        SetText(Description_text, Localised("energy_refill_question"));
    } else if (typeOfMenu == 0) {
        SetText(Header_text, Localised("energy_title"));
        const bool full = EnergyFull();
        SetText(Description_text, Localised(full ? "energy_enough" : "energy_refill_question"));
        SetInteractable(paidCoins, !full);
        SetInteractable(freeCoins, !full);
        if (Image* picture = paidCoinsImage ? paidCoinsImage->GetComponent<Image>() : nullptr)
            picture->color.a = full ? kDimmedAlpha : 1;
    }
    const GameManager* tuning = Tuning();
    SetText(Value1_Description_text, Localised("energy_restore_full"));
    SetText(Value2_Description_text, Localised("energy_watch_video"));
    SetText(Bt1_text, std::to_string(tuning ? tuning->priceOfEnergy : 0));
    SetText(Bt2_text, Localised("common_free"));
    SetText(Description2_text,
            Localised("energy_every", std::to_string(tuning ? tuning->timeToRestoreEnergy : 0)));
}

void EnergyMenu::Update() {
    const bool full = EnergyFull();
    // With nothing to refill the price takes the covered colour, whatever the player's candies.
    if (full) {
        if (Bt1_text) Bt1_text->color = kPriceCovered;
    } else {
        ShowPrice(Bt1_text, Tuning() ? Tuning()->priceOfEnergy : 0);
    }
    ShowFreeOffer(Bt2_text, TimerVideo::instance, !full);
}

void EnergyMenu::BT_Buy(const std::string& value) {
    SoundManager::Click();
    if (value == "energy_free") {
        AskForVideo("energy");
        return;
    }
    if (value != "energy_buy") return;
    const int price = Tuning() ? Tuning()->priceOfEnergy : 0;
    // Having exactly the price is enough: at a price of 50, 50 candies buy and leave 0, while 49
    // open the shop. The missing-tuning test comes first, as the code below reads Tuning() without
    // checking it.
    if (!Tuning() || Progress::Coins() < price) {
        OpenShop();
        return;
    }
    // Without a timer the energy is set directly to the full amount, so the purchase still
    // delivers.
    if (EnergyTimer::instance) {
        EnergyTimer::instance->FillEnergy();
    } else {
        Progress::SetEnergy(Tuning()->countOfEnergy);
    }
    Progress::SetCoins(Progress::Coins() - price);
    if (ani) ani->SetInteger("state", 1);
    if (typeOfMenu == 1) ResumeLevel();
    if (auto* added = MenuManager::instance
                          ? dynamic_cast<AddItemsMenu*>(MenuManager::instance->addItemsMenu)
                          : nullptr)
        added->ShowFullEnergy();
}

void EnergyMenu::BT_Close() {
    SoundManager::Click();
    if (typeOfMenu == 1) {
        // Restored here because the curtain branch below returns before ResumeLevel could do it.
        runtime().SetTimeScale(1);
        MenuManager* menus = MenuManager::instance;
        // Without a shutter the level is resumed even at 0 energy, since leaving needs the
        // curtain.
        if (Progress::Energy() <= 0 && menus && menus->shutter) {
            // No closing animation on this path: the screen stays up until sh_Exit hides it once
            // the curtain calls back.
            menus->shutter->Show([this] { sh_Exit(); }, 0);
            return;
        }
        ResumeLevel();
    }
    if (ani) ani->SetInteger("state", 1);
}

void EnergyMenu::ResumeLevel() {
    if (MenuManager::instance && MenuManager::instance->gameMenu)
        MenuManager::instance->gameMenu->Show();
    runtime().SetTimeScale(1);
    MenuManager::SetLevelTaps(true);
}

void EnergyMenu::sh_Exit() {
    if (GameManager::instance) GameManager::instance->ExitLevel();
    if (MenuManager::instance)
        if (Menu* levels = MenuManager::instance->GetLevelMenu()) levels->Show();
    Menu::Hide();
}

}  // namespace wr
