#include "level/Elevator.h"
#include "audio/SoundManager.h"

#include "level/HintRule.h"
#include "level/Universe.h"
#include "platform/anim/Animator.h"

namespace wr {

void Elevator::Awake() {
    CheckElevator();
}

void Elevator::Update() {
    hint_rule::Update(tutorial, tutorialQue, tutorialShown);
}

void Elevator::OnTap() {
    // No tap gate: a belt reverses even under a screen that holds the level's taps.
    hint_rule::HideOnTap(tutorial, tutorialShown);
    if (Universe::instance) Universe::instance->MakePop();
    SoundManager::PlayEffect("elevator");
    isLeft = !isLeft;
    CheckElevator();
}

void Elevator::CheckElevator() {
    if (animator) animator->SetInteger("state", isLeft ? 0 : 1);
}

}  // namespace wr
