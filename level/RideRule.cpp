/*
 * Sets, clears and applies a rider's belt state, which the rider owns and passes in by reference.
 * Enter and Exit change it on contacts, and Carry uses it each step. Contacts with anything but a
 * belt leave it untouched.
 */
#include "level/RideRule.h"

#include "level/Elevator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"

namespace wr {

Elevator* RideRule::ElevatorOf(const Collider& other) {
    return other.bodyObject().GetComponent<Elevator>();
}

void RideRule::Enter(const Collider& other, bool& move, Elevator*& elevator) {
    if (Elevator* belt = ElevatorOf(other)) {
        move = true;
        elevator = belt;
    }
}

void RideRule::Exit(const Collider& other, bool& move, Elevator*& elevator) {
    if (ElevatorOf(other)) {
        move = false;
        elevator = nullptr;
    }
}

void RideRule::Carry(Rigidbody2D* body, bool move, const Elevator* elevator) {
    if (!move || !body || !elevator) return;
    // Speed 2 gives (-2, 0) on a left-going belt.
    body->SetVelocity({elevator->isLeft ? -elevator->speed : elevator->speed, 0});
}

}  // namespace wr
