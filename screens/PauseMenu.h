#pragma once

#include "flow/Menu.h"

namespace wr {

class Animator;
class SoundButton;
class Text;

/// The pause screen over a level: resume, restart, exit and the sound toggle. While it is up
/// the game is frozen (time scale 0), the level takes no taps and the level's sounds are held.
///
/// Animation "state": 0 open, 1 closing (ends in A_Hide). Main thread only.
class PauseMenu : public Menu {
  public:
    Animator* ani = nullptr;
    SoundButton* soundButton = nullptr;
    /// Shows tale and level, "3-12".
    Text* currentLevel = nullptr;

    /// Freezes the level, holds its sounds, shows the screen.
    void Show() override;
    /// Hides the screen and releases the held sounds, whoever hides it.
    void Hide() override;
    /// Click sound and the closing animation.
    void BT_Play();
    /// Click sound and the level restarted (no ad).
    void BT_Restart();
    /// Click sound and the level left through the ad decision.
    void BT_Exit();
    /// End of the closing animation: time scale 1, taps on, hidden, back to the HUD.
    void A_Hide();

  protected:
    /// ShowInterstitial(Exit) of the ad controller, which ends in ads_Exit of GameManager;
    /// without an ad controller ads_Exit at once.
    virtual void ShowInterstitialExit();
};

}  // namespace wr
