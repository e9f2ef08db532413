#pragma once

#include <string>

#include "screens/OfferMenu.h"

namespace wr {

class Text;

/// The shop, where the game sends a player who lacks candies: shown over the dialog that
/// opened it (booster, tale unlock, energy refill), which it leaves as it was when it closes.
/// It offers GameManager::packOfFreeCoins free candies by video while the free-candies lock
/// (TimerCoins) allows.
///
/// Main thread only.
class ShopMenu : public OfferMenu {
  public:
    Text* Header_text = nullptr;
    /// The free row's label and amount.
    Text* Value4_Description_text = nullptr;
    Text* countValue_3_text = nullptr;
    /// The free button's state.
    Text* Bt4_text = nullptr;

    void ManualUpdate() override;
    /// The free button's lock.
    void Update() override;
    /// The click sound only, for buttons that need nothing else.
    void BT_Sound();
    /// "pack_free": the rewarded video with the gift "coins".
    void BT_Buy(const std::string& value);
};

}  // namespace wr
