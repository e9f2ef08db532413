#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/input/SwipeRecognizer.h"
#include "screens/SwipePaging.h"

namespace wr {

class GameObject;

/// A stand-alone swipe controller for a screen's strip of pages: it drags `menus` with the
/// finger and, when the swipe ends, fires the actions the scene bound to the screen's paging
/// (BT_Right: next page, BT_Left: previous page, doTween: snap back). The page index stays the
/// screen's. Only one of a screen's own swipe handling and such a controller should be active,
/// since both react to the same swipes.
///
/// Compared with the screen's own handling it keeps its own `time`, leaves the screen's buttons
/// alone and turns the page beyond WW / 2.2 pixels.
class SwipeStrip : public Component {
  public:
    /// Swipe ends are taken only while set; cleared for 0.5 s of game time after each one.
    bool canSwipe = false;
    /// Master switch: when false every swipe event is ignored.
    bool canSwipeManual = true;
    /// Screen pixels per strip unit: screen width / WW, taken on every activation.
    float coefScreen = 1;
    /// Seconds of the tween after a drag, rewritten by every drag movement.
    float time = 0;
    /// Page width, strip units.
    int WW = 0;
    /// Copied from the screen at creation (its meaning is the screen's: see LastPage).
    int countOfStages = 0;
    Event doTween;
    Event BT_Right;
    Event BT_Left;
    /// The strip it drags.
    GameObject* menus = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    /// Fires doTween.
    void BT_Return();
    void On_SwipeStart(const SwipeEvent& swipe);
    void On_Swipe(const SwipeEvent& swipe);
    void On_SwipeEnd(const SwipeEvent& swipe);

  protected:
    /// The screen's current page.
    virtual int CurrentPage() const = 0;
    /// The index of the last page.
    virtual int LastPage() const = 0;

  private:
    Sequence c_SwipeGuard();

    SwipePaging::Subscription swipes_;
};

}  // namespace wr
