/*
 * Gives energy back by comparing a start instant with the wall clock, not by adding up frame
 * times. Awake and a resume go through ManualUpdate, which can pay several points in one pass;
 * Update follows the running period and hands its end to AddOneEnergy. StartTimer saves a start
 * and StopTimer clears it.
 */
#include "economy/EnergyTimer.h"

#include "economy/Countdown.h"
#include "economy/FirstInstance.h"
#include "flow/GameManager.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Text.h"

namespace wr {

thread_local EnergyTimer* EnergyTimer::instance = nullptr;

void EnergyTimer::Awake() {
    KeepFirstInstance(instance, *this);
    // With no saved start startFromTime stays at kEarliestStart, whose periods have long ended, so
    // ManualUpdate raises energy below the cap right up to it.
    if (const auto start = saved_.Load(Now())) startFromTime = *start;
    ManualUpdate();
}

void EnergyTimer::OnDestroy() {
    ReleaseInstance(instance, *this);
}

void EnergyTimer::OnApplicationPause(bool paused) {
    if (!paused && instance == this) ManualUpdate();
}

void EnergyTimer::Update() {
    if (instance != this) return;
    timer = CurrentTimer();
    if (timerText && timerText->text != timer) timerText->text = timer;
    if (Progress::Energy() < Cap()) {
        visible = true;
        currentTimer = startFromTime + Period() - Now();
        if (currentTimer <= std::chrono::seconds::zero()) AddOneEnergy();
    } else {
        visible = false;
        currentTimer = std::chrono::seconds::zero();
    }
}

void EnergyTimer::StartTimer() {
    visible = true;
    startFromTime = Now();
    saved_.Save(startFromTime);
}

void EnergyTimer::StopTimer() {
    visible = false;
    saved_.Clear();
}

void EnergyTimer::ManualUpdate() {
    // Fixed before the loop changes the energy. At or above the cap it is zero or less, which
    // skips both the loop and the stop.
    const int missing = Cap() - Progress::Energy();
    const WallTime now = Now();
    for (int k = missing; k >= 1; --k)
        if (startFromTime + k * Period() <= now) Progress::SetEnergy(Progress::Energy() + 1);
    // Caught up to the cap: no period is left running, as when the last point comes by frame.
    if (missing > 0 && Progress::Energy() >= Cap()) StopTimer();
}

void EnergyTimer::AddOneEnergy() {
    Progress::SetEnergy(Progress::Energy() + 1);
    StopTimer();
    // The next period counts from now, not from the end of the last one: a frame 2 seconds late
    // does not shorten the wait that follows.
    if (Progress::Energy() != Cap()) StartTimer();
}

void EnergyTimer::FillEnergy() {
    Progress::SetEnergy(Cap());
    StopTimer();
    currentTimer = std::chrono::seconds::zero();
}

double EnergyTimer::TotalSeconds() const {
    return static_cast<double>(currentTimer.count());
}

std::string EnergyTimer::CurrentTimer() const {
    return CountdownText(currentTimer, CountdownForm::MinutesSeconds);
}

int EnergyTimer::Cap() const {
    return GameManager::instance ? GameManager::instance->countOfEnergy : 0;
}

std::chrono::minutes EnergyTimer::Period() const {
    return std::chrono::minutes(GameManager::instance ? GameManager::instance->timeToRestoreEnergy
                                                      : 0);
}

WallTime EnergyTimer::Now() const {
    return SavedStart::Now(runtime().clock());
}

}  // namespace wr
