#pragma once

#include "platform/core/Component.h"

namespace wr {

class GameObject;

/// The three-state sound toggle of the pause and settings screens. Each click steps along
/// all sound on (iconMusic) → effects only (iconSound) → all sound off (iconMute) → all on,
/// stores the switches through the SoundManager and plays the click sound (silent once the
/// effects are muted).
class SoundButton : public Component {
  public:
    GameObject* iconMusic = nullptr;
    GameObject* iconSound = nullptr;
    GameObject* iconMute = nullptr;

    /// Refreshes the icon whenever the button is switched on.
    void OnEnable() override;
    /// Refreshes the icon again: a button switched on before the SoundManager's first frame
    /// (the first main menu) saw its switches before they were read from the store.
    void Start() override;

    /// One step along the cycle; nothing without a SoundManager.
    void BT_Click();
    /// Shows the icon of the SoundManager's switches. Music on with effects muted (a state
    /// this button never makes) leaves the icon as it is.
    void ManualUpdate();
    /// Shows only iconMute (0), iconSound (1) or iconMusic (2); any other type changes nothing.
    void SetMute(int type);
};

}  // namespace wr
