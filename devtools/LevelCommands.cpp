#include "devtools/LevelCommands.h"

#include <cmath>
#include <iostream>
#include <limits>

#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include "devtools/QuietLog.h"
#include "devtools/Replay.h"
#include "devtools/Solver.h"

namespace wr {

namespace {

constexpr int kFailed = 1;
/// A command given wrongly, as for every option the parser refuses.
constexpr int kUsage = 2;
constexpr int kNotSolved = 3;

std::string StageLevelName(const std::vector<int>& stageLevel) {
    return "Level_" + std::to_string(stageLevel[0]) + "_" + std::to_string(stageLevel[1]);
}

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

/// No upper bound for FiniteNumber.
constexpr double kUnbounded = std::numeric_limits<double>::infinity();

/// A finite number from `low` (excluded when `aboveLow`) to `high` (kUnbounded for none).
/// CLI11's own range check lets NaN through, as every comparison with it is false, and words
/// its refusal with the type's whole range.
CLI::Validator FiniteNumber(double low, double high, bool aboveLow) {
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            double value = 0;
            const bool inRange = CLI::detail::lexical_cast(text, value) && std::isfinite(value) &&
                                 (aboveLow ? value > low : value >= low) && value <= high;
            if (inRange) return {};
            return fmt::format("{} is not a finite number {} {}{}", text,
                               aboveLow ? "above" : "from", low,
                               std::isinf(high) ? "" : fmt::format(" and at most {}", high));
        },
        "NUMBER");
}

/// A whole number from `low` up; `meaning` (may be empty) follows the refusal in brackets.
CLI::Validator WholeNumberFrom(long long low, const std::string& meaning = "") {
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            long long value = 0;
            if (CLI::detail::lexical_cast(text, value) && value >= low) return {};
            return fmt::format("{} is not a whole number from {}{}", text, low,
                               meaning.empty() ? "" : " (" + meaning + ")");
        },
        "NUMBER");
}

/// The stage-level pair of both commands.
CLI::Validator StageOrLevel() {
    return WholeNumberFrom(1, "tales are numbered from 1, and the levels of each tale from 1");
}

}  // namespace

LevelCommands::LevelCommands(CLI::App& app, LevelRunOptions defaults)
    : defaults_(std::move(defaults)) {
    play_ = app.add_subcommand(
        "play", "Play a level headless with the taps of a replay and say how it ended");
    play_->add_option("--taps", tapsFile_, "Replay file (JSON): the level and its tapped steps")
        ->required();
    play_
        ->add_option("stage-level", playLevel_,
                     "Stage and level (S N): play Level_S_N instead of the replay's level")
        ->expected(2)
        ->check(StageOrLevel());
    play_->add_option("--data-dir", dataDir_,
                      "Folder of the saved progress (default: kept in memory)");
    play_->add_flag("--json", playJson_, "Print the result as one JSON line");
    play_
        ->add_option("--time-limit", playTimeLimit_,
                     "Game seconds after which the attempt is undecided")
        ->check(FiniteNumber(0, kUnbounded, true));
    play_->add_option("--seed", playSeed_, "Seed of the game's random source");
    play_->add_option("--frame-rate", frameRate_, "Frames per second the game is driven at")
        ->check(FiniteNumber(0, kUnbounded, true));
    play_
        ->add_option("--frame-jitter", frameJitter_,
                     "How much each frame's length varies, as a fraction of it (0 to 0.9)")
        ->check(FiniteNumber(0, LevelRunOptions::kMaxFrameJitter, false));

    solve_ = app.add_subcommand(
        "solve", "Search a level for a win with the fewest pops and print the best replay");
    auto* stageLevel =
        solve_->add_option("stage-level", solveLevel_, "Stage and level (S N): Level_S_N")
            ->expected(2)
            ->check(StageOrLevel());
    auto* file = solve_->add_option("--level", levelFile_, "A level file to solve instead");
    stageLevel->excludes(file);
    solve_->add_option("--threads", threads_, "Simulations at once (default: the hardware threads)")
        ->check(WholeNumberFrom(1));
    solve_
        ->add_option("--max-pops", maxPops_,
                     "Most pops a solution may have (default: from the level)")
        ->check(WholeNumberFrom(0));
    solve_->add_option("--max-simulations", maxSimulations_, "Most simulations the search may run")
        ->check(WholeNumberFrom(1));
    solve_
        ->add_option("--time-limit", solveTimeLimit_,
                     "Game seconds after which an attempt is given up")
        ->check(FiniteNumber(0, kUnbounded, true));
    solve_->add_flag("--json", solveJson_, "Print the whole result as one JSON line");
    solve_->add_option("--out", outFile_, "Also write the best replay to this file");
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
    LevelRunOptions options = defaults_;
    options.dataDir = dataDir_;
    options.timeLimit = playTimeLimit_;
    options.seed = playSeed_;
    options.frameRate = frameRate_;
    options.frameJitter = frameJitter_;
    // Played as a player plays it: inside the main scene, its managers and screens present.
    options.withMainScene = true;
    const std::string reference =
        playLevel_.size() == 2 ? StageLevelName(playLevel_) : replay.level;
    const LevelSource level = LevelSource::FromReference(
        reference, std::filesystem::path(tapsFile_).parent_path(), options.assetsDir);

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
    return 0;
}

int LevelCommands::RunSolve(std::ostream& out, std::ostream& err) {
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
    const LevelSource level =
        solveLevel_.size() == 2
            ? LevelSource::FromReference(StageLevelName(solveLevel_), {}, options.run.assetsDir)
            : LevelSource::FromReference(
                  levelFile_.find('/') == std::string::npos ? "./" + levelFile_ : levelFile_, {},
                  options.run.assetsDir);

    SolverResult result;
    {
        QuietLog quiet(spdlog::level::err);
        result = Solver(options).Solve(level);
    }
    if (!result.loaded) {
        err << "wobbleroot solve: " << result.error << "\n";
        return kFailed;
    }

    Replay best = result.best;
    if (result.solved && !outFile_.empty()) {
        // A level file is named from where the replay is kept, so the pair can move together.
        Replay saved = best;
        if (!level.file.empty() && saved.level != level.sceneName) {
            const auto from =
                std::filesystem::absolute(std::filesystem::path(outFile_)).parent_path();
            saved.level = std::filesystem::absolute(level.file).lexically_relative(from).string();
        }
        try {
            saved.Save(outFile_);
        } catch (const ReplayError& e) {
            err << "wobbleroot solve: " << e.what() << "\n";
            return kFailed;
        }
    }

    if (solveJson_) {
        out << result.ToJson().dump() << "\n";
    } else if (result.solved) {
        err << level.sceneName << ": fewest pops " << result.fewestResult.pops << " (allowance "
            << result.allowance << "); three stars: " << (result.threeStars ? "yes" : "no") << "\n"
            << "best: " << Describe(result.bestResult) << "\n";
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
