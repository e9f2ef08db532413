#pragma once

#include "flow/Subscriptions.h"
#include "screens/PromptMenu.h"

namespace wr {

/// The rate prompt. It comes up by itself at level starts once its interval has passed (3, then
/// 6, 9, ... minutes: ShowAuto 2 s into each level, LevelLink::onUnderway, while it is
/// MenuManager's rateMenu), and from the main menu's rate button (Show). While it is up the
/// game is frozen (time scale 0).
///
/// Animation "state": 0 open, 1 closing (ends in A_Hide).
class RateMenu : public PromptMenu {
  public:
    RateMenu() { minutesBeforeAutoShow = 3; }

    /// The screen shown, time scale 0.
    void Show() override;
    /// When due: level taps off, time scale 0, shown, the next interval started.
    void CheckTimer() override;
    /// The store page, then closed, with the store-away rule armed.
    void BT_OK();
    /// Click sound, closing animation, time scale 1, level taps on.
    void BT_Close();
    /// As MenuManager's rateMenu, asks ShowAuto 2 s into every level.
    void OnRegistered(MenuManager& menus) override;

  private:
    Subscriptions levelEvents_;
};

}  // namespace wr
