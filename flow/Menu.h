#pragma once

#include "platform/core/Component.h"

namespace wr {

class MenuManager;

/// The base of every screen of the main canvas.
///
/// Other code shows and hides screens through the virtual Show and Hide, so a screen's own
/// version runs. The pattern every screen follows: its Show sets its animator's "state" to 0
/// (the opening animation), calls Menu::Show and refreshes its widgets; its close buttons set
/// "state" to 1, and the end of that animation calls its A_Hide, which calls Menu::Hide. A
/// screen hidden from outside through Menu::Hide disappears at once, without animation.
class Menu : public Component {
  public:
    /// True from Show until Hide: also while the screen's hide animation still plays.
    bool onScene = false;

    /// Sets onScene and switches the screen's object on.
    virtual void Show();
    /// Clears onScene and switches the screen's object off.
    virtual void Hide();
    /// Called once by `menus` as it registers this screen, before it switches the screen off:
    /// in a scene loaded with the manager that is before the screen's own creation, which waits
    /// until the screen is first shown. A screen that answers the level's events subscribes
    /// here. Nothing by default.
    virtual void OnRegistered(MenuManager& /*menus*/) {}
};

}  // namespace wr
