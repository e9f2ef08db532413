/*
 * Holds the spike reaction shared by the heroes as static functions; the caller passes in its own
 * body, animator and `spiked` flag, so nothing is stored here.
 */
#include "level/HeroHazards.h"

#include "audio/SoundManager.h"
#include "flow/GameManager.h"
#include "level/Spike.h"
#include "level/Universe.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"
#include "services/SocialManager.h"

namespace wr {

bool HeroHazards::AlarmyRunning() {
    return Universe::instance && Universe::instance->isAlarmy;
}

void HeroHazards::OnContact(const Collider& other, Rigidbody2D* body, Animator* animator,
                            bool& spiked) {
    // The Spike is looked up on the object that owns the other collider's body, which need not be
    // the collider's own object.
    if (!other.bodyObject().GetComponent<Spike>() || AlarmyRunning()) return;
    if (Universe::instance) Universe::instance->isDoings = true;
    SoundManager::PlayEffect("spikeHit");
    if (body) {
        // Clearing the velocity first makes the toss the same however fast the hero was falling.
        body->SetVelocity({0, 0});
        body->AddForceAtPosition({0, kSpikePush}, body->position());
    }
    if (animator) animator->SetInteger("state", -1);
    // Only the report is limited to the first hit; a further contact repeats the sound, the toss
    // and the state.
    if (!spiked) {
        spiked = true;
        if (GameManager::instance) SocialManager::Report("Yoggi");
    }
}

}  // namespace wr
