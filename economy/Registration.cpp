#include "economy/Registration.h"

#include "economy/EnergyTimer.h"
#include "economy/GiftTimer.h"
#include "economy/TimerCoins.h"
#include "economy/TimerVideo.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Text.h"

namespace wr {

void RegisterEconomyTypes(ComponentRegistry& registry) {
    registry.Add<EnergyTimer>("EnergyTimer")
        .Field("timerText", &EnergyTimer::timerText)
        .Op("StartTimer", &EnergyTimer::StartTimer)
        .Op("StopTimer", &EnergyTimer::StopTimer)
        .Op("ManualUpdate", &EnergyTimer::ManualUpdate)
        .Op("AddOneEnergy", &EnergyTimer::AddOneEnergy)
        .Op("FillEnergy", &EnergyTimer::FillEnergy);

    registry.AddBase<GiftTimer>()
        .Op("SetTimer", &GiftTimer::SetTimer)
        .Op("StopTimer", &GiftTimer::StopTimer)
        .Op("MakeTick", &GiftTimer::MakeTick)
        .Op("Grant", &GiftTimer::Grant);

    registry.Add<TimerCoins>("TimerCoins").Inherits<GiftTimer>();
    registry.Add<TimerVideo>("TimerVideo").Inherits<GiftTimer>();
}

}  // namespace wr
