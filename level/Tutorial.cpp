/*
 * Waits for the level's first pop, then fades the pictures step by step. Update sets done before
 * starting c_Fade, so later frames cannot start a second fade.
 */
#include "level/Tutorial.h"

#include <algorithm>

#include "level/Universe.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace wr {

void Tutorial::Update() {
    if (done || !Universe::instance || !Universe::instance->firstTap) return;
    done = true;
    StartSequence(c_Fade());
}

Sequence Tutorial::c_Fade() {
    while (countOfSteps != 0) {
        countOfSteps -= 1;
        for (GameObject* picture : sprites) {
            if (!picture) continue;
            // Ten steps of 0.1 take alpha from 1 to 0; the clamp stops fainter pictures going
            // negative.
            if (auto* sprite = picture->GetComponent<SpriteRenderer>())
                sprite->color.a = std::max(0.0f, sprite->color.a - kAlphaStep);
        }
        co_await WaitSeconds(kStepSeconds);
    }
}

}  // namespace wr
