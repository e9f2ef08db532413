/*
 * Runs a hero from hovering or falling to a win or a death. A tap releases a hovering body to
 * physics, and a contact with "senior" teaches it the goal. FixedUpdate first judges the win on
 * the previous step's contact, then lets the ride rule carry the body, then measures the contact
 * anew. Both a win and the dead line raise Universe::isDoings.
 */
#include "level/Junior.h"

#include "flow/GameManager.h"
#include "level/HeroHazards.h"
#include "level/HintRule.h"
#include "level/RideRule.h"
#include "level/Senior.h"
#include "level/Universe.h"
#include "level/UprightCheck.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"
#include "services/SocialManager.h"

namespace wr {

void Junior::Awake() {
    rb = gameObject().GetComponent<Rigidbody2D>();
    collider_ = gameObject().GetComponent<Collider>();
    SetState(isFly ? 5 : 0);
    // A hovering hero does not fall.
    if (rb) rb->SetBodyType(isFly ? BodyType::Kinematic : BodyType::Dynamic);
}

void Junior::SetState(int state) {
    if (animator) animator->SetInteger("state", state);
}

// Goes from the holder to its Senior component, then to the object that component names, and takes
// the collider there. A missing link gives nullptr, which FixedUpdate counts as no contact.
Collider* Junior::SeniorCollider() const {
    if (!senior) return nullptr;
    const Senior* goal = senior->GetComponent<Senior>();
    if (!goal || !goal->senior) return nullptr;
    return goal->senior->GetComponent<Collider>();
}

void Junior::Update() {
    hint_rule::Update(tutorial, tutorialQue, tutorialShown);
}

void Junior::FixedUpdate() {
    // Win check, on the contact measured in the previous step.
    if (collSenior && !HeroHazards::AlarmyRunning() && rb &&
        UprightCheck::IsAtRest(rb->velocity()) && UprightCheck::IsUpright(rb->rotation())) {
        if (Universe::instance) Universe::instance->preWin = true;
        rb->SetRotation(0);
        SetState(3);
        // A kinematic body is no longer moved by gravity or pushes, so the hero stays where it
        // settled.
        rb->SetBodyType(BodyType::Kinematic);
        if (Senior* goal = senior ? senior->GetComponent<Senior>() : nullptr) goal->Win();
        if (Universe::instance) Universe::instance->isDoings = true;
    }

    RideRule::Carry(rb, move, elevator);

    if (senior) {
        const Collider* goal = SeniorCollider();
        collSenior = collider_ && goal && collider_->IsTouching(*goal);
    }
}

void Junior::OnTap() {
    Universe* universe = Universe::instance;
    // Clearing isFly below makes this test refuse later taps, so one hero costs at most one pop
    // here.
    if (!universe || !universe->canTap || !isFly) return;
    hint_rule::HideOnTap(tutorial, tutorialShown);
    isFly = false;
    if (rb) rb->SetBodyType(BodyType::Dynamic);
    SetState(0);
    if (!burstWings_fx.empty()) {
        // The hero's local position, taken as a world position.
        const Vec2 at = gameObject().local.position;
        Json placement = Json::object();
        placement["position"] = {at.x, at.y};
        if (GameObject* fx = runtime().Instantiate(burstWings_fx, nullptr, placement))
            runtime().Destroy(fx, kWingsEffectLifetime);
    }
    universe->MakePop();
}

void Junior::OnContactEnter(Collider& /*mine*/, Collider& other) {
    GameObject& object = other.gameObject();
    // The contact is with the child, but SeniorCollider looks for the Senior component on its
    // parent, so the parent is kept.
    if (object.name == "senior" && !HeroHazards::AlarmyRunning()) senior = object.parent();

    HeroHazards::OnContact(other, rb, animator, spiked);

    RideRule::Enter(other, move, elevator);
}

void Junior::OnContactExit(Collider& /*mine*/, Collider& other) {
    RideRule::Exit(other, move, elevator);
}

void Junior::OnTriggerEnter(Collider& /*mine*/, Collider& other) {
    if (other.gameObject().name != "DeadLine" || HeroHazards::AlarmyRunning()) return;
    SetState(-1);
    if (Universe::instance) Universe::instance->isDoings = true;
    // Only the report is limited to one; "state" and isDoings are set again at each crossing.
    if (!fall) {
        fall = true;
        if (GameManager::instance) SocialManager::Report("Dogged");
    }
}

}  // namespace wr
