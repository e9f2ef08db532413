// The level rules' delays count physics steps: they end on the same step whatever the frames.
#include <gtest/gtest.h>

#include "level/StepClock.h"
#include "support/TestRuntime.h"

namespace wr {
namespace {

/// Waits `seconds` on the step clock from its FixedUpdate at step `startAt` (or, without a
/// physics hook, from its per-frame step), and notes the steps done when the wait ended.
class StepWaiter : public Component {
  public:
    double seconds = 0;
    long long startAt = 3;
    bool fromFixedUpdate = true;
    long long startedAt = -1;  ///< steps done when the wait began
    long long endedAt = -1;    ///< steps done when it ended

    void FixedUpdate() override {
        if (fromFixedUpdate) Begin();
    }
    void Update() override {
        if (!fromFixedUpdate) Begin();
    }

  private:
    void Begin() {
        if (startedAt >= 0 || runtime().time().physicsSteps < startAt) return;
        startedAt = runtime().time().physicsSteps;
        StartSequence(Wait());
    }
    Sequence Wait() {
        co_await StepClock::Wait(seconds);
        endedAt = runtime().time().physicsSteps;
    }
};

TEST(StepClock, SecondsAreWholeStepsToTheNearest) {
    for (const auto& [seconds, steps] : std::vector<std::pair<double, int>>{
             {0.5, 25}, {0.1, 5}, {0.02, 1}, {0.029, 1}, {0.031, 2}, {3, 150}, {0, 0}, {-1, 0}})
        EXPECT_EQ(StepClock::Steps(seconds), steps) << seconds;
}

// A wait begun inside a step (FixedUpdate, as contact messages are) counts the steps after
// that one; a wait begun between steps counts from the next. Either way the frame length
// does not matter.
TEST(StepClock, AWaitEndsAfterItsStepsAtAnyFrameLength) {
    for (bool fromFixedUpdate : {true, false}) {
        for (double frame : {1.0 / 30, 1.0 / 60, 1.0 / 75, 1.0 / 144, 0.05}) {
            test::TestRuntime game;
            StepWaiter* waiter = nullptr;
            game.Build("Waiter", [&](GameObject& o) {
                waiter = o.AddComponent<StepWaiter>();
                waiter->seconds = 0.5;
                waiter->fromFixedUpdate = fromFixedUpdate;
            });
            game.Frames(static_cast<int>(1.2 / frame), frame);
            ASSERT_GE(waiter->endedAt, 0) << frame;
            const long long begunIn = waiter->startedAt + (fromFixedUpdate ? 1 : 0);
            EXPECT_EQ(waiter->endedAt, begunIn + 25)
                << "frames of " << frame << " s, from " << (fromFixedUpdate ? "a step" : "a frame");
        }
    }
}

}  // namespace
}  // namespace wr
