/*
 * Follows one pointer from press to release and reports its movement as swipe events. Feed ignores
 * other pointers while tracking_ is set; swiping_ is added once the pointer has gone past the
 * threshold, and Reset clears both. Directions and distances are measured from the point of the
 * press, not from the previous sample. SwipeSignal calls its handlers in the order they were
 * added.
 */
#include "platform/input/SwipeRecognizer.h"

#include <algorithm>
#include <cmath>

namespace wr {

int SwipeSignal::Add(Handler handler) {
    const int handle = next_++;
    handlers_.emplace_back(handle, std::make_shared<Handler>(std::move(handler)));
    return handle;
}

void SwipeSignal::Remove(int handle) {
    std::erase_if(handlers_, [handle](const auto& h) { return h.first == handle; });
}

void SwipeSignal::Fire(const SwipeEvent& event) const {
    // The copy shares ownership of the handlers, so one that removes itself is not destroyed while
    // it runs, and the live list may change during the loop.
    const auto snapshot = handlers_;
    for (const auto& [handle, handler] : snapshot) {
        // Looks in the live list, not the copy, to skip a handler that an earlier one has just
        // removed.
        const bool stillThere = std::any_of(handlers_.begin(), handlers_.end(),
                                            [h = handle](const auto& x) { return x.first == h; });
        if (stillThere) (*handler)(event);
    }
}

SwipeDirection SwipeRecognizer::DirectionOf(Vec2 delta, float otherBelow) {
    const float length = delta.Length();
    if (length == 0) return SwipeDirection::None;
    if (length < otherBelow) return SwipeDirection::Other;
    // Sectors of 45° around the eight directions, measured with y up.
    const float degrees = std::atan2(-delta.y, delta.x) / kDegToRad;
    // Rounds to the nearest sector: a delta of (30, -30) is 45° and gives 1, UpRight; (30, -10) is
    // about 18° and gives 0, Right.
    const int sector = static_cast<int>(std::lround(degrees / 45.0f));  // -4..4
    switch (sector) {
        case 0:
            return SwipeDirection::Right;
        case 1:
            return SwipeDirection::UpRight;
        case 2:
            return SwipeDirection::Up;
        case 3:
            return SwipeDirection::UpLeft;
        case 4:
        // Left lies where atan2 jumps between 180° and -180°, so movements slightly above and
        // slightly below it round to 4 and -4.
        case -4:
            return SwipeDirection::Left;
        case -3:
            return SwipeDirection::DownLeft;
        case -2:
            return SwipeDirection::Down;
        case -1:
            return SwipeDirection::DownRight;
        default:
            return SwipeDirection::Other;
    }
}

void SwipeRecognizer::Reset() {
    tracking_ = false;
    swiping_ = false;
}

void SwipeRecognizer::Feed(const PointerEvent& event) {
    // The floor keeps the scaled distances above zero should dpiScale be zero or negative.
    const float scale = std::max(dpiScale, 0.01f);
    switch (event.phase) {
        case PointerPhase::Down:
            // The same pointer down again means its release was lost: start afresh.
            if (tracking_ && event.pointerId != pointer_) return;
            tracking_ = true;
            swiping_ = false;
            pointer_ = event.pointerId;
            start_ = event.position;
            return;
        case PointerPhase::Move: {
            if (!tracking_ || event.pointerId != pointer_) return;
            const Vec2 delta = event.position - start_;
            SwipeEvent swipe{SwipePhase::Move, pointer_, start_, event.position,
                             DirectionOf(delta, otherBelow * scale)};
            if (!swiping_) {
                // With a threshold of 20 and a scale of 2 this takes 40 pixels. It is tested only
                // until the swipe starts, so coming back near the start does not end it.
                if (delta.Length() < threshold * scale) return;
                swiping_ = true;
                swipe.phase = SwipePhase::Start;
                onSwipeStart.Fire(swipe);
                swipe.phase = SwipePhase::Move;
            }
            onSwipe.Fire(swipe);
            return;
        }
        case PointerPhase::Up: {
            if (!tracking_ || event.pointerId != pointer_) return;
            const bool wasSwiping = swiping_;
            // Cleared before any handler is called, so swiping() is already false inside them;
            // wasSwiping keeps the old answer for the test below.
            tracking_ = false;
            swiping_ = false;
            const Vec2 delta = event.position - start_;
            SwipeEvent swipe{SwipePhase::Start, pointer_, start_, event.position,
                             DirectionOf(delta, otherBelow * scale)};
            if (!wasSwiping) {
                // A flick whose only samples are the press and the release is a swipe too.
                if (delta.Length() < threshold * scale) return;
                onSwipeStart.Fire(swipe);
                swipe.phase = SwipePhase::Move;
                onSwipe.Fire(swipe);
            }
            swipe.phase = SwipePhase::End;
            onSwipeEnd.Fire(swipe);
            return;
        }
    }
}

}  // namespace wr
