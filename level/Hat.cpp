/*
 * Answers taps with a sound, and on Destroy swaps the hat for a short-lived effect at the same
 * world position.
 */
#include "level/Hat.h"

#include "audio/SoundManager.h"
#include "level/Universe.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "services/SocialManager.h"

namespace wr {

void Hat::OnTap() {
    if (Universe::instance && Universe::instance->canTap) SoundManager::PlayEffect("tapByOther");
}

void Hat::Destroy() {
    SocialManager::Report("MadHat");
    const Vec2 where = gameObject().WorldPosition();
    gameObject().SetActive(false);
    // The hat is already off here, so it disappears even when no effect is set.
    if (hat_destroing_fx.empty()) return;
    Json placement = Json::object();
    placement["position"] = {where.x, where.y};
    // Spawned without a parent, so switching the hat off does not hide the effect.
    if (GameObject* fx = runtime().Instantiate(hat_destroing_fx, nullptr, placement))
        runtime().Destroy(fx, kEffectLifetime);
}

}  // namespace wr
