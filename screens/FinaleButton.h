#pragma once

#include "platform/core/Component.h"

namespace wr {

class GameObject;

/// The way to watch the game's finale again, on the tale-5 level list: each time its object is
/// switched on (with the list) it shows `button` only once the finale has played, so the ending
/// stays unseen until the game has been completed. Pressing the button plays the finale behind
/// the curtain (FinaleMenu::Replay); going on from it returns to this list.
class FinaleButton : public Component {
  public:
    /// The button's object, a child of this one.
    GameObject* button = nullptr;

    void OnEnable() override;

    /// The button's handler: closes the curtain, stops the music, then t_StartFinale.
    void BT_Finale();
    /// With the curtain closed: the finale's screen as a replay, the level list away.
    void t_StartFinale();
};

}  // namespace wr
