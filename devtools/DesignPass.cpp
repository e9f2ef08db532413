/*
 * Plays levels through DesignProbe, judges the figures by DesignRules and adds the outcome to a
 * ContentReport. CheckLevel appends one measured level at a time to `report.design`; CheckTales
 * then groups that list by tale, so it has to run after the last CheckLevel. It also writes the
 * difficulty notes and, given a folder, the curves.
 */
#include "devtools/DesignPass.h"

#include <algorithm>
#include <map>

#include <spdlog/fmt/fmt.h>

#include "devtools/ContentCheck.h"
#include "devtools/DifficultyCurve.h"

namespace wr {

namespace fs = std::filesystem;

namespace {

/// The tale of "Level_S_N" ("1"), else "" for a level outside the tales.
std::string TaleOf(const std::string& level) {
    const std::string prefix = "Level_";
    if (level.rfind(prefix, 0) != 0) return "";
    // For "Level_5_12" the search starts at index 6 and finds the underscore at 7, giving "5";
    // "Level_5" has no second underscore and gives "".
    const size_t end = level.find('_', prefix.size());
    return end == std::string::npos ? "" : level.substr(prefix.size(), end - prefix.size());
}

std::string Problem(const std::string& where, const DesignBreach& breach) {
    return where + ": rule " + breach.rule + ": " + breach.figure;
}

/// "tale 5: difficulty 0.74 to 0.97, mean 0.86 over 30 levels", so tales compare at a glance.
std::string DifficultyNote(const std::string& name, const std::vector<DesignFigures>& levels) {
    // `levels` must not be empty, or the iterators could not be dereferenced; CheckTales makes a
    // tale only when it has a level to put in it.
    const auto [least, most] = std::minmax_element(
        levels.begin(), levels.end(),
        [](const DesignFigures& a, const DesignFigures& b) { return a.difficulty < b.difficulty; });
    return fmt::format("{}: difficulty {:.2f} to {:.2f}, mean {:.2f} over {} levels", name,
                       least->difficulty, most->difficulty, DifficultyCurve::MeanDifficulty(levels),
                       levels.size());
}

}  // namespace

DesignPass::DesignPass(DesignProbeOptions options, fs::path curveDir)
    : options_(std::move(options)), curveDir_(std::move(curveDir)) {}

void DesignPass::CheckLevel(const fs::path& file, const fs::path& solution, ContentReport& report) {
    DesignLevel level;
    try {
        LevelSource source = LevelSource::FromReference(file.string());
        level.waivers = DesignRules::Waivers(source.Read());
        std::string error;
        level.figures = DesignProbe(options_).Measure(source, Replay::Load(solution), error);
        // Thrown so that a reported error and an exception end in the same catch: one problem
        // line, and the level stays out of `report.design` and so out of its tale's figures.
        if (!error.empty()) throw std::runtime_error(error);
    } catch (const std::exception& e) {
        report.problems.push_back(file.string() +
                                  ": the design pass could not play it: " + e.what());
        return;
    }
    level.breaches = DesignRules::Judge(level.figures, level.waivers);
    // Waived breaches stay in `level.breaches` for the printed report but do not fail the check.
    for (const DesignBreach& breach : level.breaches)
        if (!breach.waived) report.problems.push_back(Problem(file.string(), breach));
    report.design.push_back(std::move(level));
}

void DesignPass::CheckTales(ContentReport& report) {
    // The keys sort as text: "" comes first and "10" before "2", and the notes and `game` follow
    // that order.
    std::map<std::string, std::vector<DesignLevel>> tales;
    for (const DesignLevel& level : report.design)
        tales[TaleOf(level.figures.level)].push_back(level);
    std::vector<DifficultyCurve::Tale> game;
    for (const auto& [tale, levels] : tales) {
        const std::string name = tale.empty() ? "the levels outside the tales" : "tale " + tale;
        for (const DesignBreach& breach : DesignRules::JudgeTale(levels)) {
            report.taleBreaches.push_back(breach);
            report.problems.push_back(Problem(name, breach));
        }
        // Levels outside the tales are judged as a group above but get no note and no curve.
        if (tale.empty()) continue;
        std::vector<DesignFigures> figures;
        for (const DesignLevel& level : levels) figures.push_back(level.figures);
        report.notes.push_back(DifficultyNote(name, figures));
        if (!curveDir_.empty()) {
            std::string error;
            // A curve that cannot be written is a problem of its own, and the loop goes on to the
            // next tale.
            if (!DifficultyCurve::Write("Tale " + tale + ": difficulty by level", figures,
                                        curveDir_ / ("Tale_" + tale + "_difficulty.png"), error))
                report.problems.push_back("the curve of " + name + ": " + error);
        }
        // Moved only now, since the note and the curve above still read `figures`.
        game.emplace_back(tale, std::move(figures));
    }
    // The whole-game curve needs at least two tales.
    if (curveDir_.empty() || game.size() < 2) return;
    std::string error;
    if (!DifficultyCurve::WriteGame(game, curveDir_ / "Game_difficulty.png", error))
        report.problems.push_back("the curve of the whole game: " + error);
}

}  // namespace wr
