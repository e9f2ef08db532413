/*
 * Defines the play and solve subcommands and turns their parsed options into a level run or a
 * solver search. The constructor ties each option to a field, parsing fills the fields, and Run
 * then hands over to the chosen command, so parsing must come between the two. Both commands start
 * from the same default run options, write their result to one stream and their messages to the
 * other, and report the ending through the exit code.
 */
#include "devtools/LevelCommands.h"

#include <iostream>
#include <limits>

#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include "devtools/OptionChecks.h"
#include "devtools/QuietLog.h"
#include "devtools/Replay.h"
#include "devtools/Solver.h"

namespace wr {

namespace {

// The replay or the level could not be used, or the result could not be saved.
constexpr int kFailed = 1;
/// A command given wrongly, as for every option the parser refuses.
constexpr int kUsage = 2;
// The search ran but found no win; a code of its own lets a script tell this from a level that
// could not be loaded.
constexpr int kNotSolved = 3;

// Reads two elements without checking, so callers test the size first. {1, 2} gives "Level_1_2".
std::string StageLevelName(const std::vector<int>& stageLevel) {
    return "Level_" + std::to_string(stageLevel[0]) + "_" + std::to_string(stageLevel[1]);
}

// A negative winScreenStars means there is no count from the win screen, and the attempt's own
// stars are shown instead. Stars appear only for a win; pops, cookie, steps and time are given for
// every outcome.
std::string Describe(const LevelResult& r) {
    std::string text = LevelOutcomeName(r.outcome);
    if (r.outcome == LevelOutcome::Won) {
        const int stars = r.winScreenStars >= 0 ? r.winScreenStars : r.stars;
        text += ", " + std::to_string(stars) + (stars == 1 ? " star" : " stars");
        if (r.winScreenStars >= 0) text += " on the win screen";
    }
    text += ": " + std::to_string(r.pops) + (r.pops == 1 ? " pop" : " pops") + " (allowance " +
            std::to_string(r.allowance) + "), cookie " +
            (r.cookie ? "collected" : "not collected") + ", " + std::to_string(r.steps) +
            " steps, " + fmt::format("{:.2f}", r.seconds) + " s";
    return text;
}

/// The stage-level pair of both commands.
CLI::Validator StageOrLevel() {
    return OptionChecks::Count(1, std::numeric_limits<int>::max(),
                               "tales are numbered from 1, and the levels of each tale from 1");
}

}  // namespace

// The parser keeps references to the fields bound here and writes to them while parsing, so this
// object must stay at the same address and alive until parsing is done.
LevelCommands::LevelCommands(CLI::App& app, LevelRunOptions defaults)
    : defaults_(std::move(defaults)) {
    // The last argument leaves 0 itself out of the range, so a time limit has to be positive.
    const CLI::Validator kSeconds = OptionChecks::Number(0, OptionChecks::kUnbounded, true);
    play_ = app.add_subcommand(
        "play", "Play a level headless with the taps of a replay and say how it ended");
    play_->add_option("--taps", tapsFile_, "Replay file (JSON): the level and its tapped steps")
        ->required()
        ->check(OptionChecks::Path());
    // Takes exactly two numbers, so after a successful parse the vector is either empty or holds a
    // full pair; RunPlay relies on this.
    play_
        ->add_option("stage-level", playLevel_,
                     "Stage and level (S N): play Level_S_N instead of the replay's level")
        ->expected(2)
        ->check(StageOrLevel());
    play_
        ->add_option("--data-dir", dataDir_,
                     "Folder of the saved progress (default: kept in memory)")
        ->check(OptionChecks::Path());
    play_->add_flag("--json", playJson_, "Print the result as one JSON line");
    play_
        ->add_option("--time-limit", playTimeLimit_,
                     "Game seconds after which the attempt is undecided")
        ->check(kSeconds);
    play_->add_option("--seed", playSeed_, "Seed of the game's random source")
        ->check(OptionChecks::Count(0, std::numeric_limits<uint64_t>::max()));
    play_->add_option("--frame-rate", frameRate_, "Frames per second the game is driven at")
        ->check(OptionChecks::Number(0, OptionChecks::kUnbounded, true));
    play_
        ->add_option("--frame-jitter", frameJitter_,
                     "How much each frame's length varies, as a fraction of it (0 to 0.9)")
        ->check(OptionChecks::Number(0, LevelRunOptions::kMaxFrameJitter, false));
    play_->add_option("--remote-config", remoteConfig_,
                      "HTTPS address of the remote configuration, fetched before the level "
                      "loads (default: assets/deployment.json)");
    play_
        ->add_option("--ca-file", caFile_,
                     "Trust the certificates in this file instead of the system's")
        ->check(CLI::ExistingFile);

    solve_ = app.add_subcommand(
        "solve", "Search a level for a win with the fewest pops and print the best replay");
    auto* stageLevel =
        solve_->add_option("stage-level", solveLevel_, "Stage and level (S N): Level_S_N")
            ->expected(2)
            ->check(StageOrLevel());
    auto* file = solve_->add_option("--level", levelFile_, "A level file to solve instead")
                     ->check(OptionChecks::Path());
    // The parser refuses both forms together. That neither was given is found only in RunSolve.
    stageLevel->excludes(file);
    solve_
        ->add_option("--threads", threads_,
                     "Simulations at once (default: the cores this process may use)")
        ->check(OptionChecks::Count(1, std::numeric_limits<int>::max()));
    // The field starts at -1, which this range refuses, so the solver gets -1 only when the option
    // is absent. The thread count uses 0 in the same way.
    solve_
        ->add_option("--max-pops", maxPops_,
                     "Most pops a solution may have (default: from the level)")
        ->check(OptionChecks::Count(0, std::numeric_limits<int>::max()));
    solve_->add_option("--max-simulations", maxSimulations_, "Most simulations the search may run")
        ->check(OptionChecks::Count(1, std::numeric_limits<long long>::max()));
    solve_
        ->add_option("--time-limit", solveTimeLimit_,
                     "Game seconds after which an attempt is given up")
        ->check(kSeconds);
    solve_->add_flag("--json", solveJson_, "Print the whole result as one JSON line");
    solve_->add_option("--out", outFile_, "Also write the best replay to this file")
        ->check(OptionChecks::Path());
}

bool LevelCommands::chosen() const {
    return play_->parsed() || solve_->parsed();
}

int LevelCommands::Run() {
    return Run(std::cout, std::cerr);
}

int LevelCommands::Run(std::ostream& out, std::ostream& err) {
    if (play_->parsed()) return RunPlay(out, err);
    if (solve_->parsed()) return RunSolve(out, err);
    return kFailed;
}

int LevelCommands::RunPlay(std::ostream& out, std::ostream& err) {
    Replay replay;
    try {
        replay = Replay::Load(tapsFile_);
    } catch (const ReplayError& e) {
        err << "wobbleroot play: " << e.what() << "\n";
        return kFailed;
    }
    // Works on a copy of the defaults. The fields assigned below replace the caller's values even
    // when their option was not given, for example the time limit with 30 and the seed with 1.
    LevelRunOptions options = defaults_;
    options.dataDir = dataDir_;
    options.timeLimit = playTimeLimit_;
    options.seed = playSeed_;
    options.frameRate = frameRate_;
    options.frameJitter = frameJitter_;
    // Set only when the option was given, so that otherwise the address in the defaults stays in
    // force.
    if (play_->count("--remote-config")) options.remoteConfigUrl = remoteConfig_;
    options.caFile = caFile_;
    // Played as a player plays it: inside the main scene, its managers and screens present.
    options.withMainScene = true;
    // A pair on the command line wins over the level named in the replay.
    const std::string reference =
        playLevel_.size() == 2 ? StageLevelName(playLevel_) : replay.level;
    // The replay's folder is passed along because a replay may name its level file relative to
    // where it is kept; RunSolve writes such names.
    const LevelSource level = LevelSource::FromReference(
        reference, std::filesystem::path(tapsFile_).parent_path(), options.assetsDir);

    // Filled by Play when the level or a tap cannot be used; the result is then not printed.
    // Warnings, in contrast, leave the exit code at 0.
    std::string error;
    const LevelResult result = LevelRunner::Play(replay, level, options, error);
    if (!error.empty()) {
        err << "wobbleroot play: " << error << "\n";
        return kFailed;
    }
    for (const std::string& warning : result.warnings)
        err << "wobbleroot play: " << tapsFile_ << ": " << warning << "\n";
    if (playJson_) {
        out << result.ToJson().dump() << "\n";
    } else {
        out << level.sceneName << ": " << Describe(result) << "\n";
    }
    // Says that the attempt ran, not that it was won: a lost or undecided one also returns 0.
    return 0;
}

int LevelCommands::RunSolve(std::ostream& out, std::ostream& err) {
    // Returns the same code as the parser's own refusals, since a missing level is a mistake in
    // the command.
    if (solveLevel_.size() != 2 && levelFile_.empty()) {
        err << "wobbleroot solve: give the level as S N or --level FILE\n";
        return kUsage;
    }
    SolverOptions options;
    options.run = defaults_;
    options.run.timeLimit = solveTimeLimit_;
    options.threads = threads_;
    options.maxPops = maxPops_;
    options.maxSimulations = maxSimulations_;
    // A bare reference such as "Level_1_2" names a level of the game, so a file name without a
    // slash gets "./" in front: "my.json" becomes "./my.json" and is taken as a path.
    const LevelSource level =
        solveLevel_.size() == 2
            ? LevelSource::FromReference(StageLevelName(solveLevel_), {}, options.run.assetsDir)
            : LevelSource::FromReference(
                  levelFile_.find('/') == std::string::npos ? "./" + levelFile_ : levelFile_, {},
                  options.run.assetsDir);

    SolverResult result;
    {
        // Holds the log at errors only for this block, as the search plays the level many times
        // over; the former state returns before anything is reported.
        QuietLog quiet(spdlog::level::err);
        result = Solver(options).Solve(level);
    }
    if (!result.loaded) {
        err << "wobbleroot solve: " << result.error << "\n";
        return kFailed;
    }

    Replay best = result.best;
    // Saving comes before printing, so a file that cannot be written ends the command with 1 and
    // no result on the output stream.
    if (result.solved && !outFile_.empty()) {
        // A level file is named from where the replay is kept, so the pair can move together.
        Replay saved = best;
        // Only a level that came from a file and is not named by its scene name is rewritten. The
        // change is made to the copy, so the replay printed below keeps its own reference.
        if (!level.file.empty() && saved.level != level.sceneName) {
            const auto from =
                std::filesystem::absolute(std::filesystem::path(outFile_)).parent_path();
            // lexically_relative compares the paths as text, so both are made absolute first. A
            // level /a/levels/x.json with a replay in /a/runs is saved as "../levels/x.json".
            saved.level = std::filesystem::absolute(level.file).lexically_relative(from).string();
        }
        try {
            saved.Save(outFile_);
        } catch (const ReplayError& e) {
            err << "wobbleroot solve: " << e.what() << "\n";
            return kFailed;
        }
    }

    // The JSON line is printed with or without a win; the exit code still tells them apart.
    if (solveJson_) {
        out << result.ToJson().dump() << "\n";
    } else if (result.solved) {
        // The summary goes to the message stream so that the output stream carries the replay text
        // alone and can be redirected into a file.
        err << level.sceneName << ": fewest pops " << result.fewestResult.pops << " (allowance "
            << result.allowance << "); three stars: " << (result.threeStars ? "yes" : "no") << "\n"
            << "best: " << Describe(result.bestResult) << "\n";
        // The best replay may spend more pops than the shortest win, say 4 against 3; the shortest
        // is then shown as well.
        if (result.fewestResult.pops != result.bestResult.pops)
            err << "fewest pops: " << Describe(result.fewestResult) << "\n"
                << result.fewest.ToText() << "\n";
        err << result.simulations << " simulations, " << result.depth << " pops deep"
            << (result.limited ? " (stopped by a limit)" : "") << "\n";
        out << best.ToText() << "\n";
    } else {
        err << level.sceneName << ": no win found within " << result.depth << " pops ("
            << result.simulations << " simulations"
            << (result.limited ? ", stopped by a limit" : "") << ")\n";
    }
    return result.solved ? 0 : kNotSolved;
}

}  // namespace wr
