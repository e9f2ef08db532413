#pragma once

#include "platform/core/Component.h"

namespace wr {

class Animator;
class GameObject;

/// A conveyor belt. Bodies standing on it are carried by the ride rule, which reads `speed` and
/// `isLeft` every frame; a tap reverses it and counts a pop, whatever the tap gate says.
///
/// Animation "state": 0 carrying to the left, 1 to the right.
class Elevator : public Component {
  public:
    Animator* animator = nullptr;
    bool isLeft = true;
    /// World units per second.
    float speed = 2;
    GameObject* tutorial = nullptr;
    int tutorialQue = 0;
    bool tutorialShown = false;

    /// Fastest belt a level may ask for, world units per second.
    static constexpr float kMaxSpeed = 50;

    void Awake() override;
    void Update() override;
    void OnTap() override;

    /// "state" from `isLeft`.
    void CheckElevator();
};

}  // namespace wr
