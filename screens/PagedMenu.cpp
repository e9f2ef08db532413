/*
 * Moves a horizontal strip of pages by dots, arrows and drags, with curToggle as the record of the
 * current page. A page change updates curToggle and then calls DoTween, which slides the strip,
 * refreshes dots and arrows and schedules the return of the buttons. Two flags hold input back for
 * a time: canSwipe stops swipe ends from turning pages, and canClickButton stops the buttons.
 */
#include "screens/PagedMenu.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/tween/TweenSystem.h"
#include "screens/BToggle.h"
#include "screens/SelectionFlow.h"

namespace wr {

namespace {

constexpr double kGuardSeconds = 0.5;
/// A swipe turns the page beyond WW / kTurnDivisor pixels (a pixel distance against strip
/// units, so the threshold does not follow the screen's width).
constexpr float kTurnDivisor = 2.5f;

}  // namespace

void PagedMenu::OnEnable() {
    canSwipe = true;
    coefScreen = SwipePaging::CoefScreen(runtime(), WW);
    swipes_.Subscribe(runtime(), *this);
}

void PagedMenu::OnDisable() {
    swipes_.Unsubscribe();
}

void PagedMenu::CheckToggles() {
    // LastPage is an index, so the loop includes it: 2 covers dots 0, 1 and 2. With a single page
    // both arrows are hidden.
    const int last = LastPage();
    for (int i = 0; i <= last; ++i) {
        const size_t index = static_cast<size_t>(i);
        if (index >= toggles.size() || !toggles[index]) continue;
        if (auto* dot = toggles[index]->GetComponent<BToggle>()) dot->isOn(i == curToggle);
    }
    if (leftButton) leftButton->SetActive(curToggle != 0);
    if (rightButton) rightButton->SetActive(curToggle != last);
}

void PagedMenu::BT_Toggle(int toggle) {
    if (!canClickButton) return;
    StartSwipeGuard();
    if (toggle != curToggle) SelectionFlow::Click();
    curToggle = toggle;
    DoTween();
}

void PagedMenu::BT_Left() {
    if (!canClickButton) return;
    SelectionFlow::Click();
    MoveLeft();
}

void PagedMenu::MoveLeft() {
    StartSwipeGuard();
    // On the first page the index stays, and DoTween just slides the strip back to rest.
    if (curToggle > 0) --curToggle;
    DoTween();
}

void PagedMenu::MoveRight() {
    StartSwipeGuard();
    if (curToggle < LastPage()) ++curToggle;
    DoTween();
}

void PagedMenu::BT_Return() {
    DoTween();
}

void PagedMenu::DoTween() {
    if (GameObject* strip = Strip()) {
        // The page's rest position is local to this object and is converted to world x: with WW
        // 1000, page 2 rests at local -2000.
        const float target =
            gameObject().TransformPoint({static_cast<float>(-curToggle * WW), 0}).x;
        if (auto* tweens = runtime().GetSystem<TweenSystem>()) {
            tweens->MoveX(*strip, target, coef * time);
        } else {
            strip->SetWorldPosition({target, strip->WorldPosition().y});
        }
    }
    CheckToggles();
    StartSequence(c_ClickGuard());
}

void PagedMenu::BT_Back() {
    if (!canClickButton) return;
    StartSwipeGuard();
    SelectionFlow::Click();
    SelectionFlow::CloseCurtain([this] { sh_BT_Back(); });
}

void PagedMenu::On_SwipeStart(const SwipeEvent&) {}

void PagedMenu::On_Swipe(const SwipeEvent& swipe) {
    if (!canSwipeManual) return;
    const float d = swipe.position.x - swipe.startPosition.x;
    time = SwipePaging::DragTime(d, WW);
    // Cleared before the direction test, so a drag of direction Other blocks the buttons too.
    canClickButton = false;
    if (swipe.direction == SwipeDirection::Other) return;
    // Pixels become strip units: 300 pixels at a coefScreen of 1.5 are 200 units.
    const float offset = d / coefScreen;
    GameObject* strip = Strip();
    if (offset >= static_cast<float>(WW) || !strip) return;
    const float shift = SwipePaging::DragShift(offset, curToggle, LastPage(), coefScreen);
    // Computed from the page's rest position on each event, so shifts do not add up. The field is
    // written directly, hence the explicit MarkTransformChanged.
    strip->local.position.x = static_cast<float>(-curToggle * WW) + shift;
    strip->MarkTransformChanged();
}

void PagedMenu::On_SwipeEnd(const SwipeEvent& swipe) {
    if (!canSwipe || !canSwipeManual) return;
    // With WW 1000 the threshold is 400 pixels.
    switch (SwipePaging::Decide(swipe, static_cast<float>(WW) / kTurnDivisor)) {
        case SwipePaging::Turn::Next:
            MoveRight();
            break;
        case SwipePaging::Turn::Previous:
            MoveLeft();
            break;
        case SwipePaging::Turn::SnapBack:
            // curToggle is unchanged, so this returns the strip to the current page.
            DoTween();
            break;
    }
    // The two moves have started this guard already; SnapBack gets it only here.
    StartSwipeGuard();
}

void PagedMenu::StartSwipeGuard() {
    StartSequence(c_SwipeGuard());
}

Sequence PagedMenu::c_SwipeGuard() {
    canSwipe = false;
    co_await WaitSeconds(kGuardSeconds);
    canSwipe = true;
}

// Only lifts the block that On_Swipe sets; it never clears the flag itself, so an arrow tap alone
// leaves the buttons live.
Sequence PagedMenu::c_ClickGuard() {
    co_await WaitSeconds(kGuardSeconds);
    canClickButton = true;
}

}  // namespace wr
