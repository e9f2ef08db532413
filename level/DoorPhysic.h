#pragma once

#include "level/BColor.h"
#include "platform/core/Component.h"

namespace wr {

class Animator;

/// A door switched by the floor buttons of its colour. Its animation moves the door (and with
/// it the door's kinematic body): "state" 1 open while a button of its colour is pressed, 0
/// closed. As the animation moves a body, the door advances its animator itself, one physics
/// step at a time, instead of the frame's animation pass (which skips the animator, switched
/// off at creation): the door stands at the same place at the same step whatever the frame
/// rate.
class DoorPhysic : public Component {
  public:
    Animator* ani = nullptr;
    BColor colorDoor = BColor::Red;

    void Awake() override;
    void FixedUpdate() override;

    /// 1 opens, anything else closes.
    void ChangeState(int state);
};

}  // namespace wr
