#include "level/ButtonPhysic.h"
#include "audio/SoundManager.h"

#include "level/DoorPhysic.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"

namespace wr {

void ButtonPhysic::Awake() {
    ani = gameObject().GetComponent<Animator>();
    doors.clear();
    // Only this scene's doors: while a level reloads, the old copy may still be loaded.
    const Scene& scene = gameObject().scene();
    for (DoorPhysic* door : runtime().FindObjectsOfType<DoorPhysic>())
        if (door->colorDoor == colorButton && &door->gameObject().scene() == &scene)
            doors.push_back(door);
}

void ButtonPhysic::OnTriggerEnter(Collider& mine, Collider& /*other*/) {
    // Only what enters the button's own trigger counts, not triggers that overlap its plate.
    if (mine.isTrigger()) ++countOfObjects;
}

void ButtonPhysic::OnTriggerExit(Collider& mine, Collider& /*other*/) {
    if (mine.isTrigger()) --countOfObjects;
}

void ButtonPhysic::FixedUpdate() {
    if (countOfObjects > 0 && !pressed) {
        if (ani && ani->GetInteger("state") == 0)
            SoundManager::PlayEffect("elevator", SoundFXChannel::Second);
        Switch(1);
        pressed = true;
    } else if (countOfObjects <= 0 && pressed) {
        if (ani && ani->GetInteger("state") == 1)
            SoundManager::PlayEffect("elevator", SoundFXChannel::Second);
        Switch(0);
        pressed = false;
    }
}

void ButtonPhysic::Switch(int state) {
    if (ani) ani->SetInteger("state", state);
    for (DoorPhysic* door : doors) door->ChangeState(state);
}

}  // namespace wr
