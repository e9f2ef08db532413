#include "level/Stone.h"
#include "audio/SoundManager.h"

#include "level/Universe.h"
#include "platform/anim/Animator.h"
#include "platform/core/Runtime.h"

namespace wr {

void Stone::Awake() {
    RollLook();
}

void Stone::OnEnable() {
    // Stones outside a level (the main scene's decoration) change their look each time they
    // are shown.
    if (!Universe::instance) RollLook();
}

void Stone::OnTap() {
    if (!Universe::instance || !Universe::instance->canTap) return;
    SoundManager::PlayEffect("tapByOther");  // a stone is never popped
}

void Stone::RollLook() {
    const int look = runtime().random().Range(0, kLooks);
    if (animator) animator->SetInteger("state", look);
}

}  // namespace wr
