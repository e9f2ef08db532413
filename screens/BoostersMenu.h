#pragma once

#include <string>

#include "screens/OfferMenu.h"

namespace wr {

class Text;

/// The booster dialog, over a frozen level when the HUD's Alarmy control finds no booster
/// left: two packs of Alarmy clocks for candies (GameManager::countOfBoosters_Pack1/2 at
/// price_countOfBoosters_Pack1/2) and the free candies by video (TimerCoins). With too few
/// candies a pack opens the shop over the dialog, which stays as it was. Closing it gives the
/// level back: normal speed, its taps and its HUD.
///
/// Main thread only.
class BoostersMenu : public OfferMenu {
  public:
    Text* Header_text = nullptr;
    Text* Description_text = nullptr;
    /// The three rows' labels: pack 1, pack 2, free candies.
    Text* Value1_Description_text = nullptr;
    Text* Value2_Description_text = nullptr;
    Text* Value3_Description_text = nullptr;
    /// The three buttons' labels: the two prices and the free offer's state.
    Text* Bt1_text = nullptr;
    Text* Bt2_text = nullptr;
    Text* Bt3_text = nullptr;

    /// OfferMenu's Show; the level freezes under the dialog (time scale 0).
    void Show() override;
    void ManualUpdate() override;
    /// The prices' colours and the free button's lock.
    void Update() override;
    /// "alarmy_buy_1", "alarmy_buy_2": the pack, or the shop when the candies are short;
    /// "pack_free": the rewarded video with the gift "coins". The HUD is refreshed after each.
    void BT_Buy(const std::string& value);
    /// Base Hide; normal speed, the level's taps and its HUD back.
    void A_Hide() override;

  private:
    /// Buys `count` boosters for `price` candies, or opens the shop.
    void BuyPack(int count, int price);
    static void RefreshHud();
};

}  // namespace wr
