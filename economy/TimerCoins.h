#pragma once

#include "economy/GiftTimer.h"

namespace wr {

/// The free-candies offer and its lock: GameManager::packOfFreeCoins candies once every
/// GameManager::timeAdsCoins minutes, the start saved under "time0". The booster, tale-unlock
/// and shop screens show it. `instance` belongs to this thread's game.
class TimerCoins : public GiftTimerOf<TimerCoins> {
  public:
    TimerCoins();
    /// packOfFreeCoins candies more, and the lock starts.
    void Grant() override;

  protected:
    std::chrono::minutes Period() const override;
};

}  // namespace wr
