#pragma once

#include <vector>

#include "level/BColor.h"
#include "platform/core/Component.h"

namespace wr {

class Animator;
class DoorPhysic;

/// A floor button: pressed while anything lies in its trigger, it opens every door of its
/// colour; released, it closes them. Looked at every physics step, as the trigger's count
/// changes with the steps' messages.
///
/// Animation "state": 0 up, 1 pressed.
class ButtonPhysic : public Component {
  public:
    Animator* ani = nullptr;
    BColor colorButton = BColor::Red;
    /// The active doors of its colour, collected at creation.
    std::vector<DoorPhysic*> doors;
    /// Colliders inside its trigger.
    int countOfObjects = 0;
    bool pressed = false;

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& mine, Collider& other) override;
    void OnTriggerExit(Collider& mine, Collider& other) override;

  private:
    void Switch(int state);
};

}  // namespace wr
