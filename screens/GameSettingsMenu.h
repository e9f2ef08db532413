#pragma once

#include "flow/Menu.h"

namespace wr {

class Animator;
class GameObject;
class SoundButton;

/// The player's settings: the sound toggle, the interface language (previous and next), the
/// credits, the progress reset (through the reset dialog), the awards row and the privacy
/// policy. Animation "state": 0 opening, 1 closing (ends in A_Hide). Main thread only.
class GameSettingsMenu : public Menu {
  public:
    /// Optional rows. Only `_Eula` is touched here (shown when the screen is created); the
    /// scene decides whether the others show.
    GameObject* _ClearProgress = nullptr;
    GameObject* _Awards = nullptr;
    GameObject* _Eula = nullptr;
    Animator* ani = nullptr;
    SoundButton* soundButton = nullptr;
    /// Kept for the scene; nothing reads it.
    int trick = 0;

    /// Shows `_Eula`.
    void Awake() override;
    /// Refreshes the sound button, starts the opening animation, Menu::Show.
    void Show() override;
    /// Click, then the next offered language (every localised text follows next frame).
    void BT_NextLanguage();
    /// Click, then the previous offered language.
    void BT_PrevLanguage();
    /// Click, then the reset dialog unless it is on screen already.
    void BT_ClearProgress();
    /// Click, this screen hidden at once (no animation), the credits shown.
    void BT_Credits();
    /// Click only: the awards row is a label.
    void BT_Awards();
    /// Click, then the maker's privacy page in the browser.
    void BT_EULA();
    /// Click, closing animation.
    void BT_Close();
    /// End of the closing animation: Menu::Hide.
    void A_Hide();
    /// Nothing to refresh.
    void ManualUpdate() {}
};

}  // namespace wr
