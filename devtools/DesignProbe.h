#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devtools/LevelRunner.h"
#include "devtools/Replay.h"

namespace wr {

struct DesignProbeOptions {
    /// How each attempt runs (assets, time limit, seed of the level's own draws).
    LevelRunOptions run;
    /// Attempts played at once, each on a thread with a game of its own; 0 takes the hardware
    /// concurrency.
    int threads = 0;
    /// Seed of the random and human models; the figures depend on it and on nothing else.
    uint64_t seed = 1;
    /// Attempts of the random tapper and of the human model.
    int randomAttempts = 600;
    int humanAttempts = 200;
    /// How far each tap is shifted either way when its timing window is measured, in physics
    /// steps; a window is reported up to 2 × reach + 1 steps.
    int windowReach = 40;
    /// Late starts of the whole solution, spread evenly over 0 to `lateStartSeconds`.
    int lateStarts = 41;
    double lateStartSeconds = 8;
    /// Most orderings of the winning set played (all of them when there are no more).
    int maxOrderings = 120;
    /// The solver's budget for the difficulty figure; 0 leaves the solver out.
    long long solverSimulations = 4000;
};

/// What the design pass measured on one level. Rates are fractions (0 to 1); a "top" result
/// is the most stars the level offers (three with a cookie, two without).
struct DesignFigures {
    std::string level;
    /// The stored solution loaded and won; without that only the random and rush figures mean
    /// anything.
    bool solutionWon = false;
    int topStars = 0;
    /// Timing: for each tap of the solution, the steps over which shifting it (and every tap
    /// after it) keeps the top stars, and keeps a win; the smallest of each.
    std::vector<int> topWindows;
    std::vector<int> winWindows;
    int smallestTopWindow = 0;
    int smallestWinWindow = 0;
    /// Share of late starts of the whole solution that still win.
    double lateStartRate = 0;
    /// A cookie carried round a loop: the loop's time, game seconds (0 for a cookie that
    /// stays put, kCookieCycleLimit when it does not come round within that time), and how
    /// long in each loop a start of the solution catches it with a win: the late starts'
    /// share that do, times the loop.
    double cookieCycle = 0;
    double cookieCatchWindow = 0;
    static constexpr double kCookieCycleLimit = 8;
    /// The random tapper: attempts, wins, top wins, undecided rests (undecided at the game's
    /// UndecidedRest after the last tap, or at the time limit, with nothing left to tap), wins
    /// and rests beside Senior.
    int randomAttempts = 0;
    double randomWinRate = 0;
    double randomTopRate = 0;
    double undecidedRate = 0;
    int sideWins = 0;
    int wedges = 0;
    /// Rushes (every tappable at once or within 0.06 to 0.2 s) and those that earned top stars.
    int rushes = 0;
    int rushTopWins = 0;
    /// Orderings of the solution's taps played (each tap after the level comes to rest) and
    /// those that earned the top stars.
    int orderings = 0;
    int topOrderings = 0;
    /// Taps moved off their point (each tap, eight directions) and those that lost stars.
    int offsetTaps = 0;
    int offsetLosses = 0;
    /// Tappable objects a tap on which the cookie's circle takes instead.
    std::vector<std::string> coveredByCookie;
    /// What played otherwise at the fair-play frame rates ("30 Hz: stars 2, not 3").
    std::vector<std::string> frameRateDifferences;
    /// Difficulty: the solver's simulations to its answer, and the human model's top rate.
    long long solverSimulations = 0;
    double humanTopRate = 0;
    /// 0 (anyone gets the top stars) to 1 (nobody does): 1 − humanTopRate.
    double difficulty = 0;
};

/// Plays one level many ways, each attempt on a fresh game through LevelRunner, and measures
/// how it plays for the design rules: timing windows and late starts of its solution, random
/// tapping and rushes, orderings of the solution's taps, taps off their point, the cookie over
/// tappables, frame rates (FrameRateCheck) and the difficulty (Solver, a human model whose
/// first tap comes 1 to 5 s after the level opens and each later one 0.2 to 1.0 s after the
/// level comes to rest).
///
/// Deterministic: every attempt draws from its own generator seeded from the options' seed
/// and its index, so the figures do not depend on the thread count.
class DesignProbe {
  public:
    explicit DesignProbe(DesignProbeOptions options = {});

    /// Measures `level` with its stored `solution`; `error` is set when the level does not load.
    DesignFigures Measure(LevelSource level, const Replay& solution, std::string& error);

  private:
    DesignProbeOptions options_;
};

}  // namespace wr
