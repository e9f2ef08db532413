/*
 * Lets a loose body ride belts: contacts go to the ride rule with `move` and `elevator`, and each
 * physics step uses the same two fields to carry the body.
 */
#include "level/Monocle.h"

#include "level/RideRule.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"

namespace wr {

void Monocle::Awake() {
    rb = gameObject().GetComponent<Rigidbody2D>();
}

void Monocle::FixedUpdate() {
    RideRule::Carry(rb, move, elevator);
}

void Monocle::OnContactEnter(Collider& /*mine*/, Collider& other) {
    RideRule::Enter(other, move, elevator);
}

void Monocle::OnContactExit(Collider& /*mine*/, Collider& other) {
    RideRule::Exit(other, move, elevator);
}

}  // namespace wr
