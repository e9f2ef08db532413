#pragma once

#include "platform/core/Component.h"

namespace wr {

/// The root of a story cartoon's scene. On its first frame, inside the main scene, it makes the
/// cartoon scene the active one and opens the curtain; opened on its own (no game manager) it
/// leaves the curtain alone.
class Cartoon : public Component {
  public:
    void Start() override;

    /// The cartoon's own close control: level 1 of the tale, as the skip button.
    void BT_Close();
    /// Shows the tale title on the cartoon screen of the main scene; for the cartoon's
    /// animation, whose events reach only the components of its own object.
    void ShowText();

    /// How a story scene starts inside the main scene (this cartoon, the finale): the scene
    /// loaded last becomes the active one and the curtain opens. Nothing without a game manager.
    static void TakeOverScene();
};

}  // namespace wr
