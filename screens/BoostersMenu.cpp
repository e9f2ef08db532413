/*
 * Sells booster packs for candies while the level's time stands still. Show stops time and A_Hide
 * starts it again and gives back the taps and the HUD, so closing has to end in A_Hide. BT_Buy
 * picks the offer by its string; BuyPack then either changes both balances and starts the closing
 * animation, or opens the shop and leaves this dialog open.
 */
#include "screens/BoostersMenu.h"

#include "audio/SoundManager.h"
#include "economy/TimerCoins.h"
#include "flow/GameManager.h"
#include "flow/MenuManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Text.h"
#include "progress/Progress.h"
#include "screens/GameMenu.h"

namespace wr {

void BoostersMenu::Show() {
    OfferMenu::Show();
    runtime().SetTimeScale(0);
}

void BoostersMenu::ManualUpdate() {
    // Without a GameManager both prices read 0, but BT_Buy then ignores both packs, so nothing is
    // handed out at that price.
    const GameManager* tuning = Tuning();
    SetText(Header_text, Localised("boosters_over_title"));
    SetText(Description_text, Localised("boosters_question"));
    SetText(Value1_Description_text, Localised("boosters_pack_1"));
    SetText(Value2_Description_text, Localised("boosters_pack_2"));
    SetText(Value3_Description_text, Localised("free_candies_video"));
    SetText(Bt1_text, std::to_string(tuning ? tuning->price_countOfBoosters_Pack1 : 0));
    SetText(Bt2_text, std::to_string(tuning ? tuning->price_countOfBoosters_Pack2 : 0));
    SetText(Bt3_text, Localised("common_free"));
}

void BoostersMenu::Update() {
    const GameManager* tuning = Tuning();
    ShowPrice(Bt1_text, tuning ? tuning->price_countOfBoosters_Pack1 : 0);
    ShowPrice(Bt2_text, tuning ? tuning->price_countOfBoosters_Pack2 : 0);
    ShowFreeOffer(Bt3_text, TimerCoins::instance);
}

void BoostersMenu::BT_Buy(const std::string& value) {
    SoundManager::Click();
    const GameManager* tuning = Tuning();
    if (value == "alarmy_buy_1" && tuning) {
        BuyPack(tuning->countOfBoosters_Pack1, tuning->price_countOfBoosters_Pack1);
    } else if (value == "alarmy_buy_2" && tuning) {
        BuyPack(tuning->countOfBoosters_Pack2, tuning->price_countOfBoosters_Pack2);
    } else if (value == "pack_free") {
        AskForVideo("coins");
    }
    RefreshHud();
}

void BoostersMenu::BuyPack(int count, int price) {
    // An exact balance is enough: 50 candies buy a pack priced 50 and leave 0, while 49 open the
    // shop.
    if (Progress::Coins() < price) {
        OpenShop();
        return;
    }
    Progress::SetAlarmy(Progress::Alarmy() + count);
    // The check above keeps this at 0 or more. It matters because SetCoins ignores a negative
    // value, which would leave the boosters added and the candies unspent.
    Progress::SetCoins(Progress::Coins() - price);
    if (ani) ani->SetInteger("state", 1);
}

void BoostersMenu::A_Hide() {
    Menu::Hide();
    runtime().SetTimeScale(1);
    MenuManager::SetLevelTaps(true);
    if (MenuManager::instance && MenuManager::instance->gameMenu)
        MenuManager::instance->gameMenu->Show();
    RefreshHud();
}

void BoostersMenu::RefreshHud() {
    MenuManager* menus = MenuManager::instance;
    // The cast gives null for a missing menu or one of another type, and the refresh is then
    // skipped.
    if (auto* hud = menus ? dynamic_cast<GameMenu*>(menus->gameMenu) : nullptr) hud->ManualUpdate();
}

}  // namespace wr
