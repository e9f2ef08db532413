/*
 * Steps the object's ParticleEmitter by the unscaled frame time while the time scale is below
 * kFrozenTimeScale, and leaves the emitter alone at any other scale.
 */
#include "level/UnscaledTimeParticle.h"

#include <spdlog/spdlog.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/ParticleEmitter.h"

namespace wr {

void UnscaledTimeParticle::Update() {
    const TimeState& time = runtime().time();
    if (time.timeScale >= kFrozenTimeScale) return;
    auto* emitter = gameObject().GetComponent<ParticleEmitter>();
    if (!emitter) {
        // Set once and not reset, so a missing emitter logs one line per component.
        if (!warned_)
            spdlog::warn("'{}': UnscaledTimeParticle without a ParticleEmitter",
                         gameObject().Path());
        warned_ = true;
        return;
    }
    emitter->Simulate(static_cast<float>(time.unscaledDeltaTime), true, false);
}

}  // namespace wr
