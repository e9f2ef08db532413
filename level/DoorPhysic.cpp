#include "level/DoorPhysic.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace wr {

void DoorPhysic::Awake() {
    ani = gameObject().GetComponent<Animator>();
}

void DoorPhysic::ChangeState(int state) {
    if (ani) ani->SetInteger("state", state == 1 ? 1 : 0);
}

}  // namespace wr
