#pragma once

#include "platform/input/SwipeRecognizer.h"

namespace wr {

class Runtime;

/// The paging rules shared by the tale screen, the level lists and their stand-alone swipe
/// controllers: a horizontal strip of pages `WW` strip units wide, page `curToggle` showing when
/// the strip's local x is -curToggle × WW.
///
/// Drag distances are screen pixels; `coefScreen` is screen pixels per strip unit (screen
/// width / WW). Main thread only.
class SwipePaging {
  public:
    SwipePaging() = delete;

    /// What the end of a swipe does to the page.
    enum class Turn { Next, Previous, SnapBack };

    /// Seconds of the tween that follows a drag of `d` pixels: (WW - |d|) / WW, never below
    /// 0.5, so a long drag is followed by a short tween.
    static float DragTime(float d, int WW);

    /// The strip's shift from its page position for a drag of `offset` strip units. Beyond
    /// either end (rightwards on page 0, leftwards on `lastPage`) the drag is damped to
    /// offset / coefScreen × 0.5. The first page is tested first, so a one-page strip damps
    /// only rightward drags.
    static float DragShift(float offset, int curToggle, int lastPage, float coefScreen);

    /// A swipe that ends more than `threshold` pixels from where it started turns the page
    /// (Left: to the next, Right: to the previous); anything else snaps back.
    static Turn Decide(const SwipeEvent& end, float threshold);

    /// Screen pixels per strip unit for pages `WW` wide on this game's screen.
    static float CoefScreen(Runtime& runtime, int WW);

    /// Handlers of one screen on the swipe recogniser of a runtime's InputSystem. Subscribing
    /// again first drops the earlier handlers; a runtime without input subscribes nothing.
    class Subscription {
      public:
        Subscription() = default;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription() { Unsubscribe(); }

        void Subscribe(Runtime& runtime, SwipeSignal::Handler onStart, SwipeSignal::Handler onMove,
                       SwipeSignal::Handler onEnd);
        /// Subscribes `screen`'s On_SwipeStart, On_Swipe and On_SwipeEnd; `screen` must
        /// unsubscribe before it goes.
        template <class Screen>
        void Subscribe(Runtime& runtime, Screen& screen) {
            Subscribe(
                runtime, [&screen](const SwipeEvent& e) { screen.On_SwipeStart(e); },
                [&screen](const SwipeEvent& e) { screen.On_Swipe(e); },
                [&screen](const SwipeEvent& e) { screen.On_SwipeEnd(e); });
        }
        void Unsubscribe();
        bool subscribed() const { return recognizer_ != nullptr; }

      private:
        SwipeRecognizer* recognizer_ = nullptr;
        int start_ = 0;
        int move_ = 0;
        int end_ = 0;
    };
};

}  // namespace wr
