#include "level/UndecidedRest.h"

#include "level/LevelRest.h"
#include "level/StepClock.h"
#include "level/Universe.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"

namespace wr {

void UndecidedRest::Step(Runtime& runtime) {
    const InputSystem* input = runtime.GetSystem<InputSystem>();
    const int taps = input ? input->worldTaps() : 0;
    const bool tapped = seenTaps_ >= 0 && taps != seenTaps_;
    seenTaps_ = taps;
    // Before the first pop the level has not been played yet; the Alarmy booster ends the
    // attempt by itself.
    const Universe* level = Universe::instance;
    const bool playing = level && level->firstTap && !level->isAlarmy;
    const bool resting =
        playing && !tapped && !LevelRest::OutcomeUnderWay(runtime) && LevelRest::AtRest(runtime);
    steps_ = resting ? steps_ + 1 : 0;
}

bool UndecidedRest::reached() const {
    return steps_ >= StepClock::Steps(kSeconds);
}

}  // namespace wr
