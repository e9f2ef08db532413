/*
 * Launches its body off a touching "jumper". A collision only records which object to watch;
 * FixedUpdate then measures the contact itself and calls DoJump, where the `jumped` flag spaces
 * the launches.
 */
#include "level/JumperChecker.h"

#include <cmath>

#include "level/Monster.h"
#include "level/StepClock.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"

namespace wr {

void JumperChecker::Awake() {
    rb = gameObject().GetComponent<Rigidbody2D>();
}

void JumperChecker::OnContactEnter(Collider& /*mine*/, Collider& other) {
    GameObject& body = other.bodyObject();
    if (body.tag == "jumper") jumper = &body;
}

void JumperChecker::FixedUpdate() {
    if (jumper) {
        const Collider* own = gameObject().GetComponent<Collider>();
        const Collider* theirs = jumper->GetComponent<Collider>();
        collJumper = own && theirs && own->IsTouching(*theirs);
    }
    if (collJumper) DoJump();
}

void JumperChecker::CheckJumper() {
    if (collJumper) DoJump();
}

// Holds `jumped` for 0.1 s, which is five physics steps of 0.02 s.
Sequence JumperChecker::c_CoolDown() {
    jumped = true;
    co_await StepClock::Wait(kCoolDownSeconds);
    jumped = false;
}

void JumperChecker::DoJump() {
    if (jumped || !jumper) return;
    StartSequence(c_CoolDown());
    // Only a monster can launch: anything else tagged "jumper" leaves the body where it is.
    auto* monster = jumper->GetComponent<Monster>();
    if (!monster) return;
    monster->DoJump();
    if (!rb) return;
    // The old velocity is dropped so that the launch does not depend on how fast the body was
    // falling.
    rb->SetVelocity({0, 0});
    const auto* jumperBody = jumper->GetComponent<Rigidbody2D>();
    const float theta = jumperBody ? jumperBody->rotation() : jumper->WorldRotation();
    // Turns the jumper's rotation into its up direction: at 90 degrees radians is -pi/2, so a
    // power of 55 pushes by (-55, 0).
    const float radians = -theta * kDegToRad;
    const float power = static_cast<float>(powerOfJump);
    rb->AddForceAtPosition({power * std::sin(radians), power * std::cos(radians)}, rb->position());
}

}  // namespace wr
