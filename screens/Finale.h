#pragma once

#include "platform/core/Component.h"

namespace wr {

/// The root of the game's finale scene ("Finale"). On its first frame, inside the main scene,
/// it makes the finale the active scene and opens the curtain; opened on its own (no game
/// manager) it leaves the curtain alone. Its director's last event asks for the closing card.
class Finale : public Component {
  public:
    void Start() override;

    /// Shows the closing card on the finale's screen of the main scene; for the director,
    /// whose events reach only the components of its own object.
    void ShowEnd();
};

}  // namespace wr
