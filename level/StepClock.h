#pragma once

#include "platform/core/Sequence.h"

namespace wr {

/// Game-time delays of the level's rules, counted in physics steps, so that a delay ends on
/// the same step whatever the frame rate (a wait in game seconds ends at a frame's end, and
/// frames of other lengths end at other steps). Like game time, the step clock stands still
/// while the time scale is 0.
class StepClock {
  public:
    /// Whole physics steps in `seconds` of game time, rounded to the nearest; 0 for none.
    static int Steps(double seconds);

    /// Suspends a timed sequence for `steps` physics steps: it resumes right after the
    /// `steps`-th step that begins after the current one (after this very step's messages when
    /// started from a contact or trigger message, or from FixedUpdate), or at once for 0.
    struct StepsAwaiter {
        int steps = 0;
        bool await_ready() const noexcept { return steps <= 0; }
        void await_suspend(Sequence::Handle handle);
        void await_resume() const noexcept {}
    };
    static StepsAwaiter Wait(double seconds) { return {Steps(seconds)}; }
};

}  // namespace wr
