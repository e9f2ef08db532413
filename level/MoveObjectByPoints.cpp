/*
 * Steers an object round a closed route, one physics step at a time. FixedUpdate picks the target,
 * derives a velocity and moves the body, or the object itself when there is no Rigidbody2D. An
 * arrival advances currPoint and starts c_Pause, whose inPont flag keeps the velocity at zero
 * until the wait ends.
 */
#include "level/MoveObjectByPoints.h"

#include <algorithm>

#include "level/StepClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Rigidbody2D.h"

namespace wr {

void MoveObjectByPoints::Awake() {
    rb = gameObject().GetComponent<Rigidbody2D>();
    startPosition = gameObject().WorldPosition();
    // Null entries must go first: the loop below and FixedUpdate dereference what is left.
    std::erase(points, nullptr);
    for (GameObject* point : points) point->SetActive(false);
}

void MoveObjectByPoints::OnDisable() {
    // Switching the object off ends the pause's timed sequence; without this the mover would
    // stay paused for good when switched on again.
    inPont = false;
}

Vec2 MoveObjectByPoints::OwnPosition() const {
    return rb ? rb->position() : gameObject().WorldPosition();
}

Sequence MoveObjectByPoints::c_Pause() {
    inPont = true;
    co_await StepClock::Wait(delayInPoint);
    inPont = false;
}

void MoveObjectByPoints::FixedUpdate() {
    if (points.empty()) return;
    const Vec2 position = OwnPosition();
    if (inPont) {
        velocity = {0, 0};
    } else {
        Vec2 target = nextPoint;
        if (currPoint != -1) {
            nextPoint = points[currPoint]->WorldPosition();
            target = nextPoint;
        }
        heading = target - position;
        distance = heading.Length();
        // Standing exactly on the target gives a zero direction instead of a division by zero.
        directions = distance > 0 ? heading / distance : Vec2{0, 0};
        velocity = directions * speed;
        if (distance <= kArriveDistance) {
            currPoint += 1;
            // With 3 points currPoint runs 0, 1, 2, -1, and the arrival at the start makes it 0
            // again.
            if (currPoint == static_cast<int>(points.size())) {
                nextPoint = startPosition;
                currPoint = -1;
            }
            StartSequence(c_Pause());
        }
    }
    const auto step = static_cast<float>(TimeState::kFixedDeltaTime);
    const Vec2 to = position + velocity * step + Vec2{kStepOffset, kStepOffset};
    if (rb) {
        rb->MovePosition(to);
    } else {
        gameObject().SetWorldPosition(to);
    }
}

}  // namespace wr
