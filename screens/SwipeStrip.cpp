/*
 * Moves the strip while a finger drags it and turns the end of the swipe into one of three events.
 * OnEnable prepares the scale and the handlers, which OnDisable removes; On_SwipeEnd then blocks
 * further swipe ends through the guard sequence.
 */
#include "screens/SwipeStrip.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace wr {

void SwipeStrip::OnEnable() {
    // Set afresh, so an activation does not begin blocked by an earlier guard.
    canSwipe = true;
    coefScreen = SwipePaging::CoefScreen(runtime(), WW);
    swipes_.Subscribe(runtime(), *this);
}

void SwipeStrip::OnDisable() {
    swipes_.Unsubscribe();
}

void SwipeStrip::BT_Return() {
    doTween.Fire();
}

void SwipeStrip::On_SwipeStart(const SwipeEvent&) {}

void SwipeStrip::On_Swipe(const SwipeEvent& swipe) {
    if (!canSwipeManual) return;
    const float d = swipe.position.x - swipe.startPosition.x;
    time = SwipePaging::DragTime(d, WW);
    if (swipe.direction == SwipeDirection::Other) return;
    const float offset = d / coefScreen;
    if (offset >= static_cast<float>(WW) || !menus) return;
    const int page = CurrentPage();
    const float shift = SwipePaging::DragShift(offset, page, LastPage(), coefScreen);
    // On page 2 with WW 800 and a shift of 50, x becomes -1550.
    menus->local.position.x = static_cast<float>(-page * WW) + shift;
    menus->MarkTransformChanged();
}

void SwipeStrip::On_SwipeEnd(const SwipeEvent& swipe) {
    if (!canSwipe || !canSwipeManual) return;
    // The threshold is compared with pixels: for WW 800 it is about 364.
    switch (SwipePaging::Decide(swipe, static_cast<float>(WW) / 2.2f)) {
        case SwipePaging::Turn::Next:
            BT_Right.Fire();
            break;
        case SwipePaging::Turn::Previous:
            BT_Left.Fire();
            break;
        case SwipePaging::Turn::SnapBack:
            doTween.Fire();
            break;
    }
    StartSequence(c_SwipeGuard());
}

Sequence SwipeStrip::c_SwipeGuard() {
    canSwipe = false;
    co_await WaitSeconds(0.5);
    canSwipe = true;
}

}  // namespace wr
