#pragma once

#include "flow/Menu.h"

namespace wr {

class Animator;

/// "Do you really want to quit?": its OK closes the app, its close button goes back.
class QuitMenu : public Menu {
  public:
    Animator* ani = nullptr;

    /// Opening animation, then Menu::Show.
    void Show() override;
    /// Quits the app after BT_Close.
    void BT_Ok();
    /// Click, closing animation, level taps on again, time scale 1.
    void BT_Close();
    /// End of the closing animation: Menu::Hide.
    void A_Hide();
};

}  // namespace wr
