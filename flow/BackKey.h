#pragma once

namespace wr {

class Menu;

/// The back key (Esc): the back button of the screen on top. On the main menu it opens the
/// quit dialog; on any other screen it presses the first of kBackButtons that the screen has
/// (back, close, the HUD's pause, the pause screen's resume, the cartoon's skip, the win
/// screen's level list). A screen on top without any of them (the "Processing.." overlay)
/// takes the key and does nothing. The status bar is never the screen on top: it only sits
/// over the others. Nothing happens while the curtain is on (a change of view is under way) or
/// when no screen is up.
///
/// Works on this thread's MenuManager; wire it to InputSystem::onBack. Main thread only.
class BackKey {
  public:
    static void Press();
    /// The screen drawn on top: the last shown screen in the main canvas's hierarchy order,
    /// the status bar left aside.
    static Menu* TopScreen();

    static constexpr const char* kBackButtons[] = {"BT_Back", "BT_Close", "BT_Pause",
                                                   "BT_Play", "BT_Skip",  "BT_LevelsMenu"};
};

}  // namespace wr
