#pragma once

#include "flow/Menu.h"
#include "platform/core/Event.h"

namespace wr {

class Animator;

/// "Do you really want to quit?": its OK closes the app, its close button goes back.
class QuitMenu : public Menu {
  public:
    Animator* ani = nullptr;
    /// Fired by BT_Ok just before the game quits; wired with the scene to what must happen
    /// then (the reminders are scheduled).
    Event onQuit;

    /// Opening animation, then Menu::Show.
    void Show() override;
    /// BT_Close, onQuit, then quits the app.
    void BT_Ok();
    /// Click, closing animation, level taps on again, time scale 1.
    void BT_Close();
    /// End of the closing animation: Menu::Hide.
    void A_Hide();
};

}  // namespace wr
