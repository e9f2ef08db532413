#pragma once

#include "flow/Menu.h"

namespace wr {

class Animator;
class Text;

/// The introduction of the Alarmy booster, shown once over a level whose taps its opener has
/// stopped (GameMenu, the first time a level rests undecided: the player is stuck). Its OK
/// records that the booster was introduced and gives the taps back.
///
/// Animation "state": 0 open, 1 closing (ends in A_Hide). Main thread only.
class NewBoosterMenu : public Menu {
  public:
    Animator* ani = nullptr;
    Text* Header_text = nullptr;
    Text* Description_text = nullptr;
    Text* Bt1_text = nullptr;

    /// Opening animation, base Show, the texts, click sound.
    void Show() override;
    void ManualUpdate();
    /// Click sound; IsAlarmyAvailable; closing animation; the level's taps back; HUD refreshed.
    void BT_Ok();
    void A_Hide();
};

}  // namespace wr
