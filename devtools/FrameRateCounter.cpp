/*
 * Counts Update calls over a window of real time and writes the rounded rate to the label.
 */
#include "devtools/FrameRateCounter.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Text.h"

namespace wr {

void FrameRateCounter::OnEnable() {
    windowStart_ = -1;
    frames_ = 0;
}

void FrameRateCounter::Update() {
    const double now = runtime().time().realTime;
    if (windowStart_ < 0) {
        windowStart_ = now;
        return;
    }
    frames_ += 1;
    const double elapsed = now - windowStart_;
    if (elapsed < kWindowSeconds) return;
    // Divides by the time that really passed, which may overshoot the window: 31 frames in 0.52 s
    // show 60.
    if (Text* label = gameObject().GetComponent<Text>())
        label->text = "FPS: " + std::to_string(std::lround(frames_ / elapsed));
    windowStart_ = now;
    frames_ = 0;
}

}  // namespace wr
