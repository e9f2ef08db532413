#pragma once

#include "level/BColor.h"
#include "platform/core/Component.h"

namespace wr {

class Animator;

/// A door switched by the floor buttons of its colour. Its animation moves the door (and with
/// it the door's kinematic body): "state" 1 open while a button of its colour is pressed, 0
/// closed.
class DoorPhysic : public Component {
  public:
    Animator* ani = nullptr;
    BColor colorDoor = BColor::Red;

    void Awake() override;

    /// 1 opens, anything else closes.
    void ChangeState(int state);
};

}  // namespace wr
