#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "devtools/LevelRunner.h"

namespace CLI {
class App;
}

namespace wr {

/// The level tools of the command line:
///
///     wobbleroot play --taps REPLAY [S N] [--data-dir D] [--json] [--frame-rate HZ]
///                     [--frame-jitter FRACTION] [--remote-config URL] [--ca-file FILE]
///     wobbleroot solve (S N | --level FILE) [--threads K] [--json] [--out FILE]
///
/// `play` runs the replay's level (or Level_S_N) headless with its taps and prints how the
/// attempt ended: with --json one line {"outcome", "stars", "pops", "allowance", "cookie",
/// "steps", "seconds", "settledStep", "settledHash"} (LevelResult::ToJson). --frame-rate
/// (positive, finite; default 60) and --frame-jitter (0 to 0.9; default 0) set the frames the
/// game is driven by (LevelRunOptions). With a remote configuration (--remote-config, else the
/// deployment's), the level loads after the game's one fetch has ended, and "allowance" is the
/// pop allowance with the fetched A/B switches. Exit code 0 when it ran, 1 when the replay or the
/// level cannot be used, a tap of the replay naming an object the level does not have among them
/// (the message names the file or the tap, the place and the reason). A tap on an object that
/// has gone by then (a burst monster) is only a warning. Numbers out of range are refused, as
/// every wrong option, with exit code 2 and the range in words.
///
/// `solve` searches the level for a win with the fewest pops (see Solver), says whether a
/// three-star result exists and prints the best replay; with --json one line with the whole
/// result. Exit code 0 when it found a win, 3 when it found none, 1 when the level cannot be
/// used.
///
/// Usage: construct on the App before parsing; after parsing, if `chosen()`, return `Run()`.
class LevelCommands {
  public:
    /// `defaults` are the run options the commands start from (the main scene switch among
    /// them); the command line changes the rest.
    explicit LevelCommands(CLI::App& app, LevelRunOptions defaults = {});

    /// One of the commands was given.
    bool chosen() const;
    /// Runs it; returns the process exit code.
    int Run();
    int Run(std::ostream& out, std::ostream& err);

  private:
    int RunPlay(std::ostream& out, std::ostream& err);
    int RunSolve(std::ostream& out, std::ostream& err);

    CLI::App* play_ = nullptr;
    CLI::App* solve_ = nullptr;
    LevelRunOptions defaults_;

    // play
    std::string tapsFile_;
    std::vector<int> playLevel_;
    std::string dataDir_;
    bool playJson_ = false;
    double playTimeLimit_ = 30;
    uint64_t playSeed_ = 1;
    double frameRate_ = 60;
    double frameJitter_ = 0;
    std::string remoteConfig_;
    std::string caFile_;

    // solve
    std::vector<int> solveLevel_;
    std::string levelFile_;
    int threads_ = 0;
    int maxPops_ = -1;
    long long maxSimulations_ = 100000;
    double solveTimeLimit_ = 30;
    bool solveJson_ = false;
    std::string outFile_;
};

}  // namespace wr
