/*
 * Maps scene keys onto Animator's public fields: plain ones by member pointer, speed with a
 * non-negative range, and parameters through a reader that splits a JSON object by value type into
 * the two initial maps. ResetMachine later lays those maps over the controller's own values.
 */
#include "platform/anim/Registration.h"

#include "platform/anim/Animator.h"
#include "platform/core/ComponentRegistry.h"

namespace wr {

namespace {

/// {"state": 5, "afterWin": false}: initial parameter values over the controller's.
void ReadParameters(Animator& a, const Json& j, LoadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected {\"name\": value, ...}");
    a.initialIntegers.clear();
    a.initialBools.clear();
    for (const auto& item : j.items()) {
        ctx.PushPlace("'" + item.key() + "'");
        if (item.value().is_boolean()) {
            a.initialBools[item.key()] = item.value().get<bool>();
        } else if (item.value().is_number_integer()) {
            FieldCodec<int>::Read(item.value(), a.initialIntegers[item.key()], ctx);
        } else {
            // Strings, null, nested values and fractions such as 2.5 end up here.
            ctx.Fail("expected a whole number or true/false");
        }
        ctx.PopPlace();
    }
}

}  // namespace

void RegisterAnimTypes(ComponentRegistry& registry) {
    registry.Add<Animator>("Animator")
        .Field("controller", &Animator::controller)
        .Field("useRealTime", &Animator::useRealTime)
        .Field("speed", &Animator::speed, Range::NonNegative)
        .Field("keepStateOnDisable", &Animator::keepStateOnDisable)
        .Custom("parameters", ReadParameters);
}

}  // namespace wr
