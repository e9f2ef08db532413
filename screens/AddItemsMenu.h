#pragma once

#include <cstdint>
#include <string>

#include "flow/Menu.h"

namespace wr {

class Animator;
class GameObject;

/// The confirmation of what was just added, full energy or candies, with the matching icon
/// and `countOfItems` ("Full Energy", "+15") on `textIcon`. Callers set `typeOfMenu` and
/// `countOfItems` before Show, or use ShowFullEnergy / ShowCandies, which the rewarded
/// videos' gifts "energy" and "coins" fire. Its own button or animation closes it.
///
/// Animation "state": 0 open, 1 closing (ends in A_Hide). Main thread only.
class AddItemsMenu : public Menu {
  public:
    enum class Type : int32_t { Energy = 0, Candies = 1 };

    Animator* ani = nullptr;
    /// The object whose Text (on it or a child) shows `countOfItems`.
    GameObject* textIcon = nullptr;
    GameObject* energyIcon = nullptr;
    GameObject* candiesIcon = nullptr;
    Type typeOfMenu = Type::Energy;
    std::string countOfItems;

    /// Opening animation, base Show, ManualUpdate; the status bar shows the new counts.
    void Show() override;
    /// The icon of `typeOfMenu` and the label.
    void ManualUpdate();
    /// Energy, "Full Energy".
    void ShowFullEnergy();
    /// Candies, "+" GameManager::packOfFreeCoins: the free candies just granted.
    void ShowCandies();
    /// Click sound, closing animation.
    void BT_Close();
    void A_Hide();
};

}  // namespace wr
