#include "screens/CartoonDrift.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/tween/TweenSystem.h"

namespace wr {

void CartoonDrift::Start() {
    origin_ = gameObject().local.position;
    Drift(true, delay);
}

void CartoonDrift::Drift(bool outwards, double wait) {
    auto* tweens = runtime().GetSystem<TweenSystem>();
    if (!tweens || period <= 0) return;
    // Each leg starts the next when it ends; the tweens die with the object.
    tweens->MoveLocal(gameObject(), outwards ? origin_ + offset : origin_, period,
                      {.delay = wait, .ease = Ease::SineInOut, .onComplete = [this, outwards] {
                           Drift(!outwards, 0);
                       }});
}

}  // namespace wr
