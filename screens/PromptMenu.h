#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "flow/Menu.h"

namespace wr {

class Animator;
class PromptPauseRelay;

/// What the rate prompt and the feedback prompt share: the automatic-prompt timer, which lives
/// only in memory and grows by `minutesBeforeAutoShow` with every prompt, and the store-away
/// rule: a player sent to the store from the prompt who stays away from the game for more than
/// 10 seconds counts as having rated (Progress::Rated).
///
/// While away the store key "rateTime" holds the local date-time of leaving; otherwise "".
/// Both prompts use that one key. The prompt hears of the app's pause and resume also while it
/// is switched off (its closing animation may end before the store comes up), through a
/// PromptPauseRelay it puts on its parent, which also keeps whether a prompt stamped the key
/// for the pause. Main thread only.
class PromptMenu : public Menu {
  public:
    Animator* ani = nullptr;
    /// Base interval of the automatic prompt, minutes.
    double minutesBeforeAutoShow = 0;
    /// Earliest moment of the next automatic prompt.
    std::chrono::system_clock::time_point startTime{};
    /// `startTime` has been set in this run.
    bool timerWorks = false;
    /// Multiplier of the next interval.
    int countOfShows = 1;
    /// The player has just been sent to the store from this screen.
    bool goToRateIt = false;

    /// More than this many seconds away from the game after a store link counts as rated.
    static constexpr double kAwaySeconds = 10;
    static constexpr const char* kRateTimeKey = "rateTime";

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    /// The prompt if it is due; nothing once the player has rated.
    void ShowAuto();
    /// Next prompt `minutesBeforeAutoShow` × `countOfShows` minutes from now; the multiplier
    /// grows by one.
    void ResetTimer();
    /// Shows the prompt if its time has come.
    virtual void CheckTimer() = 0;
    /// End of the closing animation.
    void A_Hide();

  protected:
    /// The wall clock's now (the runtime's clock).
    std::chrono::system_clock::time_point Now() const;
    /// Opens the game's store page.
    void OpenStorePage();
    /// The closing animation, level taps on, time scale 1.
    void Close();

  private:
    friend class PromptPauseRelay;
    PromptPauseRelay* relay_ = nullptr;
};

}  // namespace wr
