#pragma once

#include "flow/Menu.h"

namespace wr {

class Animator;

/// "Start over?": its OK wipes the saved progress but keeps the music and effect switches (the
/// tale flags survive the wipe as well); nothing on screen is refreshed.
class ResetMenu : public Menu {
  public:
    Animator* ani = nullptr;

    /// Opening animation, then Menu::Show.
    void Show() override;
    /// BT_Close, then GameManager::ClearProgress with "sfx" and "music" written back as they were.
    void BT_Ok();
    /// Click, closing animation, level taps on again, time scale 1.
    void BT_Close();
    /// Nothing to refresh.
    void ManualUpdate() {}
    /// End of the closing animation: Menu::Hide.
    void A_Hide();
};

}  // namespace wr
