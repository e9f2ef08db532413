/*
 * Compares a hint's turn with Universe's count of pops to start it or put it away. The caller owns
 * the `tutorialShown` flag, which Update sets and HideOnTap reads.
 */
#include "level/HintRule.h"

#include "level/Universe.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace wr::hint_rule {

void Update(GameObject* tutorial, int tutorialQue, bool& tutorialShown) {
    if (!tutorial || !Universe::instance) return;
    const int pops = Universe::instance->tutorialQue;
    // A hint with turn 2 waits at 0 and 1 pops, starts at 2 and is switched off at 3.
    if (tutorialQue == pops && !tutorialShown) {
        tutorialShown = true;
        if (auto* animator = tutorial->GetComponent<Animator>()) animator->SetInteger("state", 0);
    }
    if (tutorialQue < pops) {
        tutorial->SetActive(false);
        // Set even if the hint never started, so a skipped hint cannot start later.
        tutorialShown = true;
    }
}

void HideOnTap(GameObject* tutorial, bool tutorialShown) {
    // A tap before the hint's turn leaves it in place, so it can still appear.
    if (tutorial && tutorialShown) tutorial->SetActive(false);
}

}  // namespace wr::hint_rule
