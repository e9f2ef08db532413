#pragma once

#include "flow/Menu.h"

namespace wr {

class Animator;

/// The credits, with the studio's logo. Tapping the logo exactly kDeveloperTaps times during
/// one visit and then closing the screen opens the developer menu instead of going back.
/// Animation "state": 0 opening, 1 closing (ends in A_Hide). Main thread only.
class CreditsMenu : public Menu {
  public:
    /// Logo taps that lead to the developer menu.
    static constexpr int kDeveloperTaps = 7;

    Animator* ani = nullptr;
    /// Logo taps since the screen was last shown.
    int countLogo = 0;

    /// Forgets the taps, starts the opening animation, Menu::Show.
    void Show() override;
    /// One more logo tap (silent).
    void BT_Logo();
    /// Click, closing animation.
    void BT_Close();
    /// End of the closing animation: Menu::Hide, then the developer menu after exactly
    /// kDeveloperTaps logo taps.
    void A_Hide();
    /// Nothing to refresh.
    void ManualUpdate() {}
};

}  // namespace wr
