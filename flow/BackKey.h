#pragma once

namespace wr {

class Menu;

/// The back key (Esc): the back button of the screen on top. On the main menu it opens the
/// quit dialog; on any other screen it presses the first of its buttons "BT_Back", "BT_Close"
/// and "BT_Pause" that it has. Nothing happens while the curtain is on (a change of view is
/// under way) or when no screen is up.
///
/// Works on this thread's MenuManager; wire it to InputSystem::onBack. Main thread only.
class BackKey {
  public:
    static void Press();
    /// The screen drawn on top: the last shown screen in the main canvas's hierarchy order.
    static Menu* TopScreen();

    static constexpr const char* kBackButtons[] = {"BT_Back", "BT_Close", "BT_Pause"};
};

}  // namespace wr
