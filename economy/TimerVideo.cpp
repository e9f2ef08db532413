/*
 * Refills the energy and starts the shared lock under its own key and period.
 */
#include "economy/TimerVideo.h"

#include <spdlog/spdlog.h>

#include "economy/EnergyTimer.h"
#include "flow/GameManager.h"

namespace wr {

TimerVideo::TimerVideo()
    : GiftTimerOf(SavedStart("time2", &Progress::Time2, &Progress::SetTime2)) {}

void TimerVideo::Grant() {
    // Goes through the timer and not straight to Progress, so that the running energy period is
    // stopped as well.
    if (EnergyTimer::instance) {
        EnergyTimer::instance->FillEnergy();
    } else {
        spdlog::warn("free energy: no energy timer to refill");
    }
    SetTimer();
}

std::chrono::minutes TimerVideo::Period() const {
    return std::chrono::minutes(GameManager::instance ? GameManager::instance->timeAdsVideo : 0);
}

}  // namespace wr
