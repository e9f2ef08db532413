/*
 * Binds the Animator component's scene keys to its public fields. Plain values go through the
 * registry's generic field reader, while speed and parameters have readers of their own: one adds
 * a range check, the other sorts the entries of a JSON object into two maps by the type of each
 * value.
 */
#include "platform/anim/AnimTypes.h"

#include "platform/anim/Animator.h"
#include "platform/core/ComponentRegistry.h"

namespace wr {

void RegisterAnimTypes(ComponentRegistry& registry) {
    registry.Add<Animator>("Animator")
        .Field("controller", &Animator::controller)
        .Field("useRealTime", &Animator::useRealTime)
        .Custom("speed",
                [](Animator& a, const Json& j, LoadContext& ctx) {
                    FieldCodec<float>::Read(j, a.speed, ctx);
                    if (a.speed < 0) ctx.Fail("speed must be 0 or more");
                })
        .Field("keepStateOnDisable", &Animator::keepStateOnDisable)
        // {"state": 5, "afterWin": false}: initial parameter values over the controller's.
        .Custom("parameters", [](Animator& a, const Json& j, LoadContext& ctx) {
            if (!j.is_object()) ctx.Fail("expected {\"name\": value, ...}");
            // Both maps start empty, so they end up holding just the entries of this object.
            a.initialIntegers.clear();
            a.initialBools.clear();
            for (const auto& item : j.items()) {
                ctx.PushPlace("'" + item.key() + "'");
                // The JSON type picks the map: {"state": 5, "afterWin": true} puts 5 in
                // initialIntegers and true in initialBools, while 1.5 goes to Fail.
                if (item.value().is_boolean()) {
                    a.initialBools[item.key()] = item.value().get<bool>();
                } else if (item.value().is_number_integer()) {
                    FieldCodec<int>::Read(item.value(), a.initialIntegers[item.key()], ctx);
                } else {
                    ctx.Fail("expected a whole number or true/false");
                }
                ctx.PopPlace();
            }
        });
}

}  // namespace wr
