#pragma once

#include <chrono>
#include <string>

#include "economy/SavedStart.h"
#include "platform/core/Component.h"
#include "progress/Progress.h"

namespace wr {

class Text;

/// Regenerates energy on the wall clock: below the cap (GameManager::countOfEnergy) one point
/// comes back every GameManager::timeToRestoreEnergy minutes, also while the game is closed.
/// The running period's start is saved under "time", so it survives restarts; "" while the
/// energy is at the cap.
///
/// At creation and on each resume the points of the periods that ended meanwhile are paid at
/// once (ManualUpdate); every frame then ends the running period when its time is up, adds a
/// point and starts the next period from that moment, until the cap is reached. A clock set
/// forward pays at once; a start later than now counts as now (SavedStart).
///
/// One object of the main scene; main thread only; `instance` belongs to this thread's game.
class EnergyTimer : public Component {
  public:
    /// The first EnergyTimer created.
    static thread_local EnergyTimer* instance;

    /// Start of the running period; kEarliestStart until one is set.
    WallTime startFromTime = kEarliestStart;
    /// Time left in the running period, refreshed every frame; zero when energy is full.
    std::chrono::seconds currentTimer{0};
    /// CurrentTimer() of the previous frame, for display.
    std::string timer;
    /// A period is running (energy below the cap).
    bool visible = false;
    /// The status bar's countdown badge, written with `timer` every frame; may be empty.
    Text* timerText = nullptr;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    /// A resume catches up (ManualUpdate); a pause does nothing.
    void OnApplicationPause(bool paused) override;

    /// Starts a period now and saves its start.
    void StartTimer();
    /// No period runs; "time" is "".
    void StopTimer();
    /// Adds the points of every period that ended since startFromTime, without moving it;
    /// reaching the cap so ends the period ("time" "").
    void ManualUpdate();
    /// One point more; a new period starts from now unless that reached the cap.
    void AddOneEnergy();
    /// Energy to the cap at once (a refill for candies or by video); no period runs after.
    void FillEnergy();
    /// currentTimer in seconds.
    double TotalSeconds() const;
    /// currentTimer as "MM:SS" (whole hours dropped).
    std::string CurrentTimer() const;

  private:
    int Cap() const;
    std::chrono::minutes Period() const;
    WallTime Now() const;

    SavedStart saved_{"time", &Progress::Time, &Progress::SetTime};
};

}  // namespace wr
