/*
 * Runs a lock of one period on the wall clock. SetTimer starts it and saves the start; each Update
 * recomputes the time left through MakeTick and calls StopTimer once it is used up. A duplicate
 * leaves Awake and Update early, so neither touches the saved start.
 */
#include "economy/GiftTimer.h"

#include "economy/Countdown.h"
#include "platform/core/Runtime.h"

namespace wr {

void GiftTimer::Awake() {
    duplicate_ = !ClaimInstance();
    if (duplicate_) return;
    const auto start = saved_.Load(Now());
    if (!start) return;
    startFromTime = *start;
    // A lock that ran out while the game was closed is not enabled here; the first Update finds no
    // time left and clears its saved start.
    if (startFromTime + Period() - Now() > std::chrono::seconds::zero()) isEnable = true;
}

void GiftTimer::Update() {
    if (duplicate_) return;
    timer = CurrentTimer();
    MakeTick();
    if (currentTimer > std::chrono::seconds::zero()) return;
    // A lock that never started stays stopped without writing its key every frame.
    if (startFromTime != kEarliestStart) {
        StopTimer();
    } else {
        currentTimer = std::chrono::seconds::zero();
    }
}

void GiftTimer::SetTimer() {
    isEnable = true;
    startFromTime = Now();
    saved_.Save(startFromTime);
}

void GiftTimer::StopTimer() {
    isEnable = false;
    currentTimer = std::chrono::seconds::zero();
    startFromTime = kEarliestStart;
    saved_.Clear();
}

void GiftTimer::MakeTick() {
    currentTimer = startFromTime + Period() - Now();
}

std::string GiftTimer::CurrentTimer() const {
    return CountdownText(currentTimer, CountdownForm::HoursMinutesSeconds);
}

WallTime GiftTimer::Now() const {
    return SavedStart::Now(runtime().clock());
}

}  // namespace wr
