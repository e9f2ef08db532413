#pragma once

#include <cstdint>
#include <string>

#include "devtools/LevelRunner.h"
#include "devtools/Replay.h"

namespace wr {

struct SolverOptions {
    /// How each simulation runs (time limit, seed, assets, main scene).
    LevelRunOptions run;
    /// Simulations run at once, each on a thread with a game of its own; 0 takes the CPUs the
    /// process may run on (its affinity mask).
    int threads = 0;
    /// Most pops a solution may have; -1 takes the allowance or the number of tappable objects
    /// at the start, whichever is larger, plus 2.
    int maxPops = -1;
    /// After a tap the next one comes when the level has been at rest for `settle` (game
    /// seconds), but not before `minWait`; a level still moving after `maxWait` is tapped then,
    /// and also, in another branch, left to move on for up to `waits` more such waits (so a
    /// moment on a moving belt or path can be chosen).
    double settle = 0.2;
    double minWait = 0.2;
    double maxWait = 0.5;
    int waits = 8;
    /// Simulations the search may run in all.
    long long maxSimulations = 100000;
};

/// What a search found.
struct SolverResult {
    /// The level loaded; `error` says why not.
    bool loaded = false;
    std::string error;
    /// A winning tap sequence was found.
    bool solved = false;
    /// The best win: most stars, then fewest pops, then soonest.
    Replay best;
    LevelResult bestResult;
    /// The win with the fewest pops (then most stars, then soonest).
    Replay fewest;
    LevelResult fewestResult;
    /// A three-star win exists (within the allowance, cookie collected) among those searched.
    bool threeStars = false;
    /// The level's allowance and whether it has a cookie.
    int allowance = 0;
    bool hasCookie = false;
    /// Search effort: simulations run, the deepest pop count searched, and whether a limit
    /// (pops or simulations) stopped it before it could rule out a better result.
    long long simulations = 0;
    int depth = 0;
    bool limited = false;

    /// {"solved", "fewestPops", "threeStars", "stars", "allowance", "cookie", "simulations",
    ///  "depth", "limited", "best": replay, "fewest": replay}.
    Json ToJson() const;
};

/// Searches tap sequences for a win with the fewest pops, and for the best star count.
///
/// The search goes by pops, breadth first: all sequences of one pop, then of two, and so on,
/// so the first wins found have the fewest pops. A sequence taps one of the objects a tap
/// would act on (LevelInspector::TapTargets: monsters, elevators, hovering heroes) whenever
/// the level has come to rest after the previous tap, or after a short wait when it does not
/// settle; a level that does not settle may also be left to move on (a wait costs no pop). States
/// are memoised by LevelInspector::SearchKey: a state met again (with as many pops or more) is not
/// searched twice; attempts that are lost or run out of time end there. The search stops as soon as
/// no deeper sequence could earn more stars than the best win.
///
/// Every candidate sequence is played from the level's start on a fresh game, so any number
/// of them run at once, one per thread; the result does not depend on the thread count.
class Solver {
  public:
    explicit Solver(SolverOptions options = {});

    SolverResult Solve(LevelSource level);

  private:
    SolverOptions options_;
};

}  // namespace wr
