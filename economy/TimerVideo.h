#pragma once

#include "economy/GiftTimer.h"

namespace wr {

/// The free energy refill by video and its lock: a full refill once every
/// GameManager::timeAdsVideo minutes, the start saved under "time2". The energy screen shows
/// it. `instance` belongs to this thread's game.
class TimerVideo : public GiftTimerOf<TimerVideo> {
  public:
    TimerVideo();
    /// Energy to the cap (EnergyTimer::FillEnergy), and the lock starts.
    void Grant() override;

  protected:
    std::chrono::minutes Period() const override;
};

}  // namespace wr
