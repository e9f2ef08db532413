/*
 * Drives a hero whose win is decided in FixedUpdate from a hat contact measured one step earlier.
 * A collision with the object named "hat" gives that measurement its target; resting upright on it
 * starts the win jump. Contacts also go to HeroHazards and RideRule, which work on her fields,
 * while the dead line is handled here.
 */
#include "level/Jenny.h"

#include "flow/GameManager.h"
#include "level/HeroHazards.h"
#include "level/RideRule.h"
#include "level/Universe.h"
#include "level/UprightCheck.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"
#include "services/SocialManager.h"

namespace wr {

void Jenny::Awake() {
    rb = gameObject().GetComponent<Rigidbody2D>();
    collider_ = gameObject().GetComponent<Collider>();
}

void Jenny::SetState(int state) {
    if (animator) animator->SetInteger("state", state);
}

void Jenny::FixedUpdate() {
    // The win check does not look at the Alarmy flag; only learning a new hat does.
    if (collHat && rb && UprightCheck::IsAtRest(rb->velocity()) &&
        UprightCheck::IsUpright(rb->rotation())) {
        rb->SetRotation(0);
        startJump = true;
        SetState(3);
        if (hat && hat->activeInHierarchy())
            if (auto* hatAnimator = hat->GetComponent<Animator>())
                hatAnimator->SetInteger("state", 3);
    }
    // Off the hat after the jump: held every step.
    if (!collHat && startJump && animator) animator->SetBool("afterWin", true);

    RideRule::Carry(rb, move, elevator);

    // `hat` stays set after she leaves it, so the measuring goes on and turns collHat false; the
    // "afterWin" branch above depends on that.
    if (hat) {
        const Collider* hatCollider = hat->GetComponent<Collider>();
        collHat = collider_ && hatCollider && collider_->IsTouching(*hatCollider);
    }
}

void Jenny::OnContactEnter(Collider& /*mine*/, Collider& other) {
    if (other.gameObject().name == "hat" && !HeroHazards::AlarmyRunning())
        hat = &other.gameObject();

    HeroHazards::OnContact(other, rb, animator, spiked);

    RideRule::Enter(other, move, elevator);
}

void Jenny::OnContactExit(Collider& /*mine*/, Collider& other) {
    RideRule::Exit(other, move, elevator);
}

void Jenny::OnTriggerEnter(Collider& /*mine*/, Collider& other) {
    if (other.gameObject().name != "DeadLine" || HeroHazards::AlarmyRunning()) return;
    SetState(-1);
    // LevelRest::OutcomeUnderWay reads this flag as a decided level.
    if (Universe::instance) Universe::instance->isDoings = true;
    // Unlike Junior she keeps no flag: every crossing is reported.
    if (GameManager::instance) SocialManager::Report("Dogged");
}

// With startJump cleared FixedUpdate stops setting "afterWin", though the flag itself is not
// reset.
void Jenny::MakeJennyLaugh() {
    startJump = false;
    SetState(4);
}

}  // namespace wr
