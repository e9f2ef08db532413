#pragma once

#include "flow/Menu.h"

namespace wr {

class GameObject;

/// The developer menu, reached only through the credits' logo taps and the main menu's hidden
/// gesture: the ad SDK's mediation debugger, the frame-rate counter, a HUD-less level for store
/// pictures, every level opened, the progress wiped. It opens and closes without animation
/// (Menu::Show and Menu::Hide). Main thread only.
class DebugMenu : public Menu {
  public:
    /// The frame-rate counter's root; BT_FPS switches it on and off.
    GameObject* fps = nullptr;

    /// The ad SDK's mediation debugger (once the ads are initialised).
    void BT_Ads();
    /// Shows or hides the frame-rate counter.
    void BT_FPS();
    /// Makes the in-level HUD fully transparent, for pictures of a level; nothing turns it
    /// back until the next start.
    void BT_DisableMenu();
    /// Opens every level of every tale.
    void BT_OpenLevels();
    /// Wipes the saved progress (as the reset dialog does, without keeping the sound switches).
    void BT_ClearProgress();
};

}  // namespace wr
