/*
 * Drives the sleeper's animation and hat; the flag a limits the achievement report to the first
 * Win, while the animation state is set on every call.
 */
#include "level/Senior.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "services/SocialManager.h"

namespace wr {

void Senior::Awake() {
    CheckHat();
}

void Senior::Win() {
    if (animator) animator->SetInteger("state", 3);
    if (!a) {
        a = true;
        SocialManager::Report("WakeUp");
    }
}

void Senior::CheckHat() {
    if (hat) hat->SetActive(isHat);
}

}  // namespace wr
