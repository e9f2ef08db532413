#include "level/StepClock.h"

#include <cmath>

#include "platform/core/Runtime.h"

namespace wr {

int StepClock::Steps(double seconds) {
    if (!(seconds > 0)) return 0;
    return static_cast<int>(std::lround(seconds / TimeState::kFixedDeltaTime));
}

void StepClock::StepsAwaiter::await_suspend(Sequence::Handle handle) {
    SequenceWait& wait = handle.promise().wait;
    wait.kind = SequenceWait::Kind::PhysicsStep;
    detail::BeginWait(wait);
    // The scheduler resumes a step wait after the first step that ends past wait.physicsStep;
    // inside a step, that step is not counted yet and belongs to "now".
    const bool inStep = Runtime::Current().time().inFixedStep;
    wait.physicsStep += (inStep ? 1 : 0) + steps - 1;
}

}  // namespace wr
