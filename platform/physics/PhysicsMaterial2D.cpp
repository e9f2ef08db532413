/*
 * Range-checks a surface material and reads one from scene JSON.
 */
#include "platform/physics/PhysicsMaterial2D.h"

#include <cmath>

#include "platform/physics/PhysicsLimits.h"

namespace wr {

bool PhysicsMaterial2D::IsValid() const {
    return std::isfinite(friction) && friction >= 0 && friction <= physics::kMaxFriction &&
           std::isfinite(bounciness) && bounciness >= 0 && bounciness <= 1;
}

void FieldCodec<PhysicsMaterial2D>::Read(const Json& j, PhysicsMaterial2D& out, LoadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected {\"friction\": f, \"bounciness\": b}");
    // Starts from the caller's values, so a key left out keeps what was there: {"bounciness": 1}
    // over friction 0.4 gives 0.4 and 1.
    PhysicsMaterial2D read = out;
    for (const auto& [key, value] : j.items()) {
        ctx.PushPlace(key);
        if (key == "friction") {
            FieldCodec<float>::Read(value, read.friction, ctx);
            if (read.friction < 0 || read.friction > physics::kMaxFriction)
                ctx.Fail("friction must lie in 0..1000");
        } else if (key == "bounciness") {
            FieldCodec<float>::Read(value, read.bounciness, ctx);
            if (read.bounciness < 0 || read.bounciness > 1) ctx.Fail("bounciness must lie in 0..1");
        } else if (key.rfind('_', 0) != 0) {
            // Keys that begin with an underscore are passed over and do not get here.
            ctx.Fail("unknown key");
        }
        ctx.PopPlace();
    }
    // Assigned once, after the last key has been checked.
    out = read;
}

}  // namespace wr
