/*
 * Moves the hand's animation on by one, from 2 to 3 for example.
 */
#include "level/TutorialHand.h"

#include "platform/anim/Animator.h"

namespace wr {

void TutorialHand::NextState() {
    if (animator) animator->SetInteger("state", animator->GetInteger("state") + 1);
}

}  // namespace wr
