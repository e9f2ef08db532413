/*
 * Runs a block that fidgets, jumps, rides and bursts. Taps and spikes lead to DoBurst, which
 * starts the clip and a step count; FixedUpdate runs the count down and then switches the object
 * off. The idle loop shares "state" with jumps and bursts, and stopAnimate keeps it from
 * overwriting them.
 */
#include "level/Monster.h"
#include "audio/SoundManager.h"

#include "level/HintRule.h"
#include "level/RideRule.h"
#include "level/Spike.h"
#include "level/Universe.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace wr {

void Monster::Awake() {
    bc = gameObject().GetComponent<BoxCollider2D>();
    rb = gameObject().GetComponent<Rigidbody2D>();
    // Without a box the monster counts as round, even if no circle is found; ChangeToIce then has
    // no collider and does nothing.
    if (!bc) {
        cc = gameObject().GetComponent<CircleCollider2D>();
        isCircle = true;
    }
    CheckIce();
    ChangeToIce();
}

void Monster::Start() {
    if (!isIce) StartSequence(c_Idle());
}

// The loop keeps running while stopAnimate is set and merely skips its changes, so fidgeting
// resumes by itself after ReturnDefaultState.
Sequence Monster::c_Idle() {
    Random& random = runtime().random();
    for (;;) {
        co_await WaitSeconds(random.Range(0.0f, 4.0f));
        if (!stopAnimate) SetState(1);
        co_await WaitSeconds(random.Range(0.0f, 2.0f));
        if (!stopAnimate) SetState(0);
    }
}

void Monster::Update() {
    hint_rule::Update(tutorial, tutorialQue, tutorialShown);
}

void Monster::FixedUpdate() {
    // Zero is tested before the decrement: a count of 12 lasts twelve steps, and the thirteenth
    // switches the monster off.
    if (burstStepsLeft_ == 0) {
        ShowCloud();
        gameObject().SetActive(false);
        return;
    }
    if (burstStepsLeft_ > 0) --burstStepsLeft_;
    RideRule::Carry(rb, move, elevator);
}

void Monster::OnTap() {
    hint_rule::HideOnTap(tutorial, tutorialShown);
    if (Universe* universe = Universe::instance) {
        if (!universe->canTap) return;
        if (!isIce) {
            stopAnimate = true;
            DoBurst();
            universe->MakePop();
            return;
        }
    } else if (!isIce) {
        stopAnimate = true;
        DoBurst();
        return;
    }
    // An ice monster only answers with a sound.
    SoundManager::PlayEffect("tapByOther");
}

void Monster::OnContactEnter(Collider& /*mine*/, Collider& other) {
    // A spike bursts the monster without MakePop, so it costs no pop.
    if (other.bodyObject().GetComponent<Spike>() && !isIce) {
        stopAnimate = true;
        DoBurst();
    }
    RideRule::Enter(other, move, elevator);
}

void Monster::OnContactExit(Collider& /*mine*/, Collider& other) {
    RideRule::Exit(other, move, elevator);
}

void Monster::DoBurst() {
    SetState(3);
    // A second tap neither restarts the clip nor the count.
    if (burstStepsLeft_ < 0) burstStepsLeft_ = kBurstSteps;
}

void Monster::DoJump() {
    stopAnimate = true;
    SetState(2);
}

void Monster::ReturnDefaultState() {
    stopAnimate = false;
    SetState(0);
}

void Monster::DoCloud() {
    ShowCloud();
}

void Monster::ShowCloud() {
    // The step count and the clip's DoCloud both end here; the first to arrive spawns the cloud
    // and the other finds the flag set.
    if (cloudShown_ || burst_fx.empty()) return;
    cloudShown_ = true;
    Runtime& rt = runtime();
    const Vec2 at = gameObject().WorldPosition();
    if (GameObject* cloud = rt.Instantiate(burst_fx, nullptr, Json{{"position", {at.x, at.y}}}))
        rt.Destroy(cloud, kCloudLifetime);
}

void Monster::CheckIce() {
    SetState(isIce ? 5 : 0);
}

void Monster::ChangeToIce() {
    Collider* collider = isCircle ? static_cast<Collider*>(cc) : static_cast<Collider*>(bc);
    if (collider) collider->SetMaterial(isIce ? iceMaterial : dynamicMaterial);
}

void Monster::SetState(int state) {
    if (animator) animator->SetInteger("state", state);
}

}  // namespace wr
