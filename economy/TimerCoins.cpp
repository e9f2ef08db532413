/*
 * Adds the coin pack to the saved progress and starts the shared lock.
 */
#include "economy/TimerCoins.h"

#include "flow/GameManager.h"
#include "progress/Progress.h"

namespace wr {

TimerCoins::TimerCoins()
    : GiftTimerOf(SavedStart("time0", &Progress::Time0, &Progress::SetTime0)) {}

void TimerCoins::Grant() {
    const int pack = GameManager::instance ? GameManager::instance->packOfFreeCoins : 0;
    Progress::SetCoins(Progress::Coins() + pack);
    SetTimer();
}

std::chrono::minutes TimerCoins::Period() const {
    // Without a GameManager the period is 0, so the lock ends at the next Update.
    return std::chrono::minutes(GameManager::instance ? GameManager::instance->timeAdsCoins : 0);
}

}  // namespace wr
