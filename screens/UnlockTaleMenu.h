#pragma once

#include <cstdint>
#include <string>

#include "screens/OfferMenu.h"

namespace wr {

class Text;

/// The dialog that opens a locked tale at once for GameManager::priceOfUnlockStage candies,
/// over the tale screen, beside the free candies by video (TimerCoins). The main scene holds
/// one per lockable tale, each with its `typeOfMenu` and named "unblockTale" N "Menu", opened
/// by that tale page's unlock widget (StageMenu::BT_UnlockTale). With too few candies paying
/// opens the shop over the dialog; paying opens the tale for good and turns its page open.
///
/// Main thread only.
class UnlockTaleMenu : public OfferMenu {
  public:
    /// The tale this dialog unlocks, tale = value + 1; Stage1 is never used.
    enum class Type : int32_t { Stage1 = 0, Stage2 = 1, Stage3 = 2, Stage4 = 3, Stage5 = 4 };

    Text* Header_text = nullptr;
    /// The tale's star requirement.
    Text* Description_text = nullptr;
    /// The two rows' labels: the tale for candies, free candies.
    Text* Value1_Description_text = nullptr;
    Text* Value2_Description_text = nullptr;
    /// The pay button's price and the free button's state.
    Text* Bt1_text = nullptr;
    Text* Bt2_text = nullptr;
    /// The free offer's candies.
    Text* BT2_count = nullptr;
    Type typeOfMenu = Type::Stage2;

    void ManualUpdate() override;
    /// The price's colour and the free button's lock.
    void Update() override;
    /// "tale_buy": the tale, or the shop when the candies are short; "pack_free": the rewarded
    /// video with the gift "coins".
    void BT_Buy(const std::string& value);

    /// The tale this dialog unlocks, 1..5.
    int Tale() const { return static_cast<int>(typeOfMenu) + 1; }
};

}  // namespace wr
