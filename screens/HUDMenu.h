#pragma once

#include "flow/Menu.h"

namespace wr {

class Animator;
class Text;

/// The status bar over the tale and level screens: total stars, candies and energy, and a
/// button to the energy screen. The energy countdown in `timerOfEnergy` is written by the
/// energy timer; this screen only shows its badge while the energy is below the full amount.
///
/// Animation "state": 0 open, 1 closing (ends in A_Hide). Main thread only.
class HUDMenu : public Menu {
  public:
    /// Energy and full amount, "3/5".
    Text* countOfEnergy = nullptr;
    Text* timerOfEnergy = nullptr;
    Text* countOfStars = nullptr;
    Text* countOfCoins = nullptr;
    Animator* ani = nullptr;

    /// Keeps the stars and the energy up to date.
    void Update() override;

    void Show() override;
    /// Closing animation only; its end (A_Hide) hides the bar.
    void Hide() override;
    void A_Hide();
    /// Stars, candies and energy from the saved progress.
    void ManualUpdate();
    /// Click sound, then the energy screen of the status bar (its typeOfMenu 0).
    void BT_AddEnergy();
    /// One more candy on the label, as a flying candy lands (the label holds a whole number).
    void ManualUpdateCoins();
    /// The energy label and its timer badge.
    void ManualUpdateEnergy();

  private:
    void ManualUpdateStars();
};

}  // namespace wr
