#pragma once

#include "platform/core/Component.h"

namespace wr {

class Animator;
class GameObject;

/// The goal character. Junior wakes him by coming to rest upright on the collider of his
/// child object "senior"; in Jenny's levels he wears the hat she is after.
///
/// Animation "state": 0 asleep, 3 woken by the hero, 10 and 11 woken by the Alarmy booster
/// (11 while he still wears the hat).
class Senior : public Component {
  public:
    /// He wears the hat in this level.
    bool isHat = false;
    Animator* animator = nullptr;
    /// The hat object, shown exactly when isHat.
    GameObject* hat = nullptr;
    /// The child whose collider is the surface Junior rests on; named "senior".
    GameObject* senior = nullptr;
    /// "WakeUp" has been reported for him.
    bool a = false;

    void Awake() override;

    /// Wake up: "state" 3, and the "WakeUp" achievement once.
    void Win();
    /// Shows the hat exactly when isHat.
    void CheckHat();
};

}  // namespace wr
