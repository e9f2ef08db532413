/*
 * Describes the economy components to the registry, so that scene files can name their fields and
 * operations. Plain fields are bound straight to members; the reminder list has its own reader,
 * which turns a JSON array into TimerEntry values and checks shape, keys and range on the way. The
 * two gift locks take their operations from their shared base.
 */
#include "economy/Registration.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "economy/EnergyTimer.h"
#include "economy/GiftTimer.h"
#include "economy/LocalNotification.h"
#include "economy/TimerCoins.h"
#include "economy/TimerVideo.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Text.h"

namespace wr {

namespace {

/// In the order of Unit's values.
constexpr std::array<std::string_view, 4> kUnits{"Hour", "Day", "Week", "Second"};

/// [{"time": 3, "unit": "Day", "title": "...", "descriptions": "...",
///   "title_ID_localised": "...", "descriptions_ID_localised": "..."}, ...]; every key may be
/// left out.
void ReadTimerEntries(std::vector<TimerEntry>& out, const Json& j, LoadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected a list of {\"time\", \"unit\", \"title\", ...}");
    // Replaces an earlier list and gives each entry its defaults, so a left-out key means 0,
    // Second or an empty text. The size is final here, which keeps the reference `timer` valid.
    out.assign(j.size(), TimerEntry{});
    for (size_t i = 0; i < j.size(); ++i) {
        const Json& entry = j[i];
        TimerEntry& timer = out[i];
        // Places nest as reminder, then key. Each push needs its pop, so a branch added below must
        // not skip the end of the loop body.
        ctx.PushPlace("reminder " + std::to_string(i));
        if (!entry.is_object()) ctx.Fail("expected an object");
        for (const auto& [key, value] : entry.items()) {
            ctx.PushPlace(key);
            if (key == "time") {
                FieldCodec<int32_t>::Read(value, timer.time, ctx);
                Range::NonNegative.Check(timer.time, key, ctx);
            } else if (key == "unit") {
                // The position of the name in kUnits is cast to the enum: "Week" is at 2, and
                // Unit::Week is 2. A new unit must take the same position in both.
                timer.unit = static_cast<Unit>(ReadName(value, kUnits, ctx));
            } else if (key == "title") {
                FieldCodec<std::string>::Read(value, timer.title, ctx);
            } else if (key == "descriptions") {
                FieldCodec<std::string>::Read(value, timer.descriptions, ctx);
            } else if (key == "title_ID_localised") {
                FieldCodec<std::string>::Read(value, timer.title_ID_localised, ctx);
            } else if (key == "descriptions_ID_localised") {
                FieldCodec<std::string>::Read(value, timer.descriptions_ID_localised, ctx);
            } else if (key.empty() || key[0] != '_') {
                // A key starting with an underscore, such as "_note", skips this branch and is
                // ignored.
                ctx.Fail("unknown key");
            }
            ctx.PopPlace();
        }
        ctx.PopPlace();
    }
}

}  // namespace

void RegisterEconomyTypes(ComponentRegistry& registry) {
    registry.Add<LocalNotification>("LocalNotification")
        .Field("useLocalisation", &LocalNotification::useLocalisation)
        .Custom("notifications",
                [](LocalNotification& n, const Json& j, LoadContext& ctx) {
                    ReadTimerEntries(n.notifications, j, ctx);
                })
        .Field("textEnergy", &LocalNotification::textEnergy)
        .Field("icon", &LocalNotification::icon)
        .Op("SetNotification", &LocalNotification::SetNotification)
        .Op("CancelAllNotification", &LocalNotification::CancelAllNotification);

    registry.Add<EnergyTimer>("EnergyTimer")
        .Field("timerText", &EnergyTimer::timerText)
        .Op("StartTimer", &EnergyTimer::StartTimer)
        .Op("StopTimer", &EnergyTimer::StopTimer)
        .Op("ManualUpdate", &EnergyTimer::ManualUpdate)
        .Op("AddOneEnergy", &EnergyTimer::AddOneEnergy)
        .Op("FillEnergy", &EnergyTimer::FillEnergy);

    // GiftTimer is abstract, so it is added as a base and not as a component to create. The
    // pointer to Grant dispatches virtually: one operation runs the override of TimerCoins or
    // TimerVideo.
    registry.AddBase<GiftTimer>()
        .Op("SetTimer", &GiftTimer::SetTimer)
        .Op("StopTimer", &GiftTimer::StopTimer)
        .Op("MakeTick", &GiftTimer::MakeTick)
        .Op("Grant", &GiftTimer::Grant);

    registry.Add<TimerCoins>("TimerCoins").Inherits<GiftTimer>();
    registry.Add<TimerVideo>("TimerVideo").Inherits<GiftTimer>();
}

}  // namespace wr
