/*
 * ChangeState only sets the animator's state; the door itself moves as FixedUpdate advances the
 * animation. Without an Animator all three methods do nothing.
 */
#include "level/DoorPhysic.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace wr {

void DoorPhysic::Awake() {
    ani = gameObject().GetComponent<Animator>();
    if (ani) ani->enabled = false;
}

void DoorPhysic::FixedUpdate() {
    if (ani) ani->Advance(TimeState::kFixedDeltaTime);
}

void DoorPhysic::ChangeState(int state) {
    if (ani) ani->SetInteger("state", state == 1 ? 1 : 0);
}

}  // namespace wr
