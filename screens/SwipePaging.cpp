/*
 * Holds the arithmetic of paging and the bookkeeping of swipe handlers. The static functions keep
 * no state; a Subscription remembers the recogniser and three handler ids so that it can take back
 * exactly what it added.
 */
#include "screens/SwipePaging.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"

namespace wr {

float SwipePaging::DragTime(float d, int WW) {
    if (WW <= 0) return 0.5f;
    // With WW 800 a drag of 200 gives 0.75 s; one of 600 would give 0.25 and is raised to 0.5.
    return std::max((static_cast<float>(WW) - std::fabs(d)) / static_cast<float>(WW), 0.5f);
}

float SwipePaging::DragShift(float offset, int curToggle, int lastPage, float coefScreen) {
    // At 2 pixels per unit, an offset of 100 past the end moves the strip by 25.
    const float damped = offset / coefScreen * 0.5f;
    if (curToggle == 0) return offset > 0 ? damped : offset;
    if (curToggle == lastPage) return offset < 0 ? damped : offset;
    return offset;
}

SwipePaging::Turn SwipePaging::Decide(const SwipeEvent& end, float threshold) {
    // The distance counts in either direction; the recognised direction then picks the page.
    if (std::fabs(end.startPosition.x - end.position.x) > threshold) {
        if (end.direction == SwipeDirection::Left) return Turn::Next;
        if (end.direction == SwipeDirection::Right) return Turn::Previous;
    }
    return Turn::SnapBack;
}

float SwipePaging::CoefScreen(Runtime& runtime, int WW) {
    // A zero would turn every later drag into a division by zero; such a width is a scene
    // error and pages at one pixel per unit.
    if (WW <= 0) return 1;
    const float width = static_cast<float>(runtime.device().screenWidth);
    return width > 0 ? width / static_cast<float>(WW) : 1.0f;
}

void SwipePaging::Subscription::Subscribe(Runtime& runtime, SwipeSignal::Handler onStart,
                                          SwipeSignal::Handler onMove, SwipeSignal::Handler onEnd) {
    // Without this the old ids would be overwritten and their handlers could no longer be removed.
    Unsubscribe();
    auto* input = runtime.GetSystem<InputSystem>();
    if (!input) return;
    recognizer_ = &input->swipes();
    start_ = recognizer_->onSwipeStart.Add(std::move(onStart));
    move_ = recognizer_->onSwipe.Add(std::move(onMove));
    end_ = recognizer_->onSwipeEnd.Add(std::move(onEnd));
}

void SwipePaging::Subscription::Unsubscribe() {
    // The null pointer marks "not subscribed", which makes repeated calls harmless.
    if (!recognizer_) return;
    recognizer_->onSwipeStart.Remove(start_);
    recognizer_->onSwipe.Remove(move_);
    recognizer_->onSwipeEnd.Remove(end_);
    recognizer_ = nullptr;
}

}  // namespace wr
