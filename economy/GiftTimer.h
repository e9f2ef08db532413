#pragma once

#include <chrono>
#include <string>

#include "economy/FirstInstance.h"
#include "economy/SavedStart.h"
#include "platform/core/Component.h"

namespace wr {

/// The lock of a free offer that can be taken once per period (TimerCoins, TimerVideo). When
/// the offer is granted (Grant, fired by the rewarded video's gift) the lock starts; until its
/// period has run out the screens that carry the offer disable its button and show the time
/// left (`isEnable`, CurrentTimer) instead of "Free". The start is saved, so the lock runs on
/// while the game is closed.
///
/// Main thread only.
class GiftTimer : public Component {
  public:
    /// When the offer was last taken; kEarliestStart while no lock runs.
    WallTime startFromTime = kEarliestStart;
    /// Time left, refreshed every frame; zero when stopped.
    std::chrono::seconds currentTimer{0};
    /// CurrentTimer() of the previous frame, for display.
    std::string timer;
    /// The lock is running.
    bool isEnable = false;

    /// Takes the class-wide instance and resumes a saved lock that has time left.
    void Awake() override;
    /// Ends the lock within the frame its time runs out.
    void Update() override;

    /// Starts the lock now and saves its start.
    void SetTimer();
    /// Ends the lock; the saved start becomes "".
    void StopTimer();
    /// currentTimer = the lock's end − now.
    void MakeTick();
    /// currentTimer as "HH:MM:SS" (whole days dropped).
    std::string CurrentTimer() const;
    /// Grants the offer and starts the lock: the rewarded video's gift.
    virtual void Grant() = 0;

  protected:
    explicit GiftTimer(SavedStart saved) : saved_(saved) {}

    /// The lock's length: its GameManager tuning value.
    virtual std::chrono::minutes Period() const = 0;
    /// Keeps the class's instance (KeepFirstInstance); false for a later duplicate.
    virtual bool ClaimInstance() = 0;

  private:
    WallTime Now() const;

    SavedStart saved_;
    bool duplicate_ = false;
};

/// A GiftTimer class with its own class-wide `instance`: the first object created keeps it, a
/// later duplicate destroys itself. `instance` belongs to this thread's game.
template <class Derived>
class GiftTimerOf : public GiftTimer {
  public:
    /// The first object of the class created.
    static thread_local Derived* instance;

    void OnDestroy() override { ReleaseInstance(instance, static_cast<Derived&>(*this)); }

  protected:
    using GiftTimer::GiftTimer;

    bool ClaimInstance() override {
        KeepFirstInstance(instance, static_cast<Derived&>(*this));
        return instance == this;
    }
};

template <class Derived>
thread_local Derived* GiftTimerOf<Derived>::instance = nullptr;

}  // namespace wr
