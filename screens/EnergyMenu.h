#pragma once

#include <string>

#include "screens/OfferMenu.h"

namespace wr {

class GameObject;
class Text;

/// The energy screen: refill the energy at once for GameManager::priceOfEnergy candies, or
/// by a rewarded video once every GameManager::timeAdsVideo minutes (TimerVideo). With too few
/// candies the refill opens the shop.
///
/// `typeOfMenu` 0 is the screen of the status bar's add-energy button; 1 the out-of-energy
/// variant over a level, which gives the level back (or leaves it at 0 energy) when it closes.
/// Openers set `typeOfMenu` before Show. Main thread only.
class EnergyMenu : public OfferMenu {
  public:
    Text* Header_text = nullptr;
    Text* Description_text = nullptr;
    /// The regeneration rule, "every N minutes...".
    Text* Description2_text = nullptr;
    /// The two offer rows' labels: paid, free.
    Text* Value1_Description_text = nullptr;
    Text* Value2_Description_text = nullptr;
    /// The paid button's price and the free button's state.
    Text* Bt1_text = nullptr;
    Text* Bt2_text = nullptr;
    /// The candy button and its picture (dimmed while the energy is full).
    GameObject* paidCoins = nullptr;
    GameObject* paidCoinsImage = nullptr;
    /// 0 from the status bar, 1 over a level that ran out of energy.
    int typeOfMenu = 0;

    /// Opacity of the paid picture while there is nothing to refill.
    static constexpr float kDimmedAlpha = 0.3f;

    /// The texts, and the buttons by whether the energy is full.
    void ManualUpdate() override;
    /// The price's colour and the free button's lock.
    void Update() override;
    /// "energy_buy": the refill for candies, or the shop when they are short; "energy_free":
    /// the rewarded video with the gift "energy".
    void BT_Buy(const std::string& value);
    /// Type 1 gives the level back, or at 0 energy leaves it behind the curtain (sh_Exit).
    void BT_Close();
    /// Leaves the level for the current tale's level list.
    void sh_Exit();

  private:
    bool EnergyFull() const;
    /// Type 1: the level's HUD, its taps and normal speed back.
    void ResumeLevel();
};

}  // namespace wr
