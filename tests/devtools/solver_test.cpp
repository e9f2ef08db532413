// The solver on the fixture levels: every one solved, with the fewest pops and the stars they
// allow; the stored solutions win; limits and thread counts behave.
#include <gtest/gtest.h>

#include <fstream>

#include "devtools/LevelFixtures.h"
#include "devtools/Solver.h"
#include "support/TempDir.h"

namespace wr {
namespace {

using test::EnsureLevelTypes;
using test::FixtureSource;

// What the solver must find for one level. The two numbers are checked against separate results,
// the win with the fewest pops and the win with the most stars, which need not be the same replay.
struct Fixture {
    const char* name;
    int fewestPops;
    int stars;  ///< best star count
};

class FixtureLevel : public ::testing::TestWithParam<Fixture> {};

// Tests the stored solution first and the search second, against the same expected stars, so a
// change in the game that spoils the stored taps shows up apart from a fault in the solver.
TEST_P(FixtureLevel, IsSolvedAndItsStoredSolutionWins) {
    EnsureLevelTypes();
    const Fixture& f = GetParam();

    const auto solutionFile = test::FixtureSolution(f.name);
    const Replay solution = Replay::Load(solutionFile);
    std::string error;
    // The solution names its level relative to its own folder, so that folder is passed as the
    // base. The expected path is normalised before the comparison because a path with ".." in it
    // would differ as text while meaning the same file.
    const LevelSource level =
        LevelSource::FromReference(solution.level, solutionFile.parent_path());
    EXPECT_EQ(level.file, test::FixtureLevel(f.name).lexically_normal());
    const LevelResult played = LevelRunner::Play(solution, level, {}, error);
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_EQ(played.outcome, LevelOutcome::Won);
    EXPECT_EQ(played.stars, f.stars);

    const SolverResult solved = Solver().Solve(FixtureSource(f.name));
    ASSERT_TRUE(solved.solved) << solved.ToJson().dump();
    EXPECT_EQ(solved.fewestResult.pops, f.fewestPops);
    EXPECT_EQ(solved.bestResult.stars, f.stars);
    // The flag must agree with the star count: set for a level whose best is 3, clear for one
    // whose best is 2.
    EXPECT_EQ(solved.threeStars, f.stars == 3);
    EXPECT_FALSE(solved.limited);
    // The best replay plays to the result the solver reported.
    const LevelResult replayed = LevelRunner::Play(solved.best, FixtureSource(f.name), {}, error);
    EXPECT_EQ(replayed.ToJson(), solved.bestResult.ToJson());
}

INSTANTIATE_TEST_SUITE_P(
    Levels, FixtureLevel,
    ::testing::Values(Fixture{"monster_drop", 1, 3}, Fixture{"ice_and_stone", 1, 2},
                      Fixture{"portal_pair", 1, 2}, Fixture{"elevator_spike", 1, 2},
                      Fixture{"button_door", 1, 2}, Fixture{"jumper", 1, 2},
                      Fixture{"wings_path", 1, 3}, Fixture{"jenny_hat", 1, 2},
                      Fixture{"six_monsters", 3, 3}),
    [](const ::testing::TestParamInfo<Fixture>& info) { return info.param.name; });

TEST(Solver, TheAnswerDoesNotDependOnTheThreadCount) {
    EnsureLevelTypes();
    // A level whose answer hangs on the moment of the tap, so waits and taps both branch.
    SolverOptions one;
    one.threads = 1;
    SolverOptions three;
    three.threads = 3;
    const SolverResult a = Solver(one).Solve(FixtureSource("wings_path"));
    const SolverResult b = Solver(three).Solve(FixtureSource("wings_path"));
    EXPECT_TRUE(a.threeStars);
    // Guards the comparison itself: a search of only a few runs would give the threads little
    // chance to disagree.
    EXPECT_GT(a.simulations, 10);
    EXPECT_EQ(a.best, b.best);
    EXPECT_EQ(a.fewest, b.fewest);
    // Even the number of simulated runs must match, so extra threads may not cause extra or
    // skipped runs that show in the count.
    EXPECT_EQ(a.simulations, b.simulations);
    EXPECT_EQ(a.ToJson(), b.ToJson());
}

TEST(Solver, StopsAtItsLimitsAndSaysSo) {
    EnsureLevelTypes();
    SolverOptions shallow;
    // six_monsters needs three pops, as the table above says, so a limit of two ends the search
    // one pop short: unsolved, marked as limited, with depth 2.
    shallow.maxPops = 2;
    const SolverResult fewPops = Solver(shallow).Solve(FixtureSource("six_monsters"));
    EXPECT_FALSE(fewPops.solved);
    EXPECT_TRUE(fewPops.limited);
    EXPECT_EQ(fewPops.depth, 2);

    SolverOptions brief;
    brief.maxSimulations = 20;
    const SolverResult fewRuns = Solver(brief).Solve(FixtureSource("six_monsters"));
    EXPECT_FALSE(fewRuns.solved);
    EXPECT_TRUE(fewRuns.limited);
    // The limit is a ceiling that may not be overshot, even by runs started together.
    EXPECT_LE(fewRuns.simulations, 20);
}

TEST(Solver, ALevelWithoutAWayHomeIsSearchedToTheEnd) {
    EnsureLevelTypes();
    testing::TempDir dir;
    const auto file = dir.Path() / "no_way.json";
    // The ground is centred at -4 and 1 high, so its top is at -3.5, and it is flat from x = -6 to
    // 6. Junior at -3 and Senior at 3 stand apart on it with the only monster between them, so
    // popping it brings nobody home.
    std::ofstream(file) << R"({"format": 1, "objects": [
        {"name": "Universe", "prefab": "Universe"},
        {"name": "Ground", "position": [0, -4], "components": [{"type": "BoxCollider2D", "size": [12, 1]}]},
        {"name": "Senior", "prefab": "Senior", "position": [3, -2.9]},
        {"name": "Junior", "prefab": "Junior", "position": [-3, -3.05]},
        {"name": "Monster_1", "prefab": "Monster", "position": [0, -3.02]}]})";
    const SolverResult r = Solver().Solve(LevelSource::FromReference(file.string()));
    EXPECT_TRUE(r.loaded) << r.error;
    EXPECT_FALSE(r.solved);
    // This separates "no solution exists" from "gave up": the search ran out of things to try
    // after depth 1, the single monster, without meeting a limit. The JSON then has null for the
    // fewest pops, not 0, which would read as a win without taps.
    EXPECT_FALSE(r.limited);
    EXPECT_EQ(r.depth, 1);
    EXPECT_EQ(r.ToJson()["fewestPops"], Json(nullptr));
}

TEST(Solver, ARefusedLevelIsReportedNotSearched) {
    EnsureLevelTypes();
    const SolverResult r = Solver().Solve(LevelSource::FromReference("/nowhere/level.json"));
    EXPECT_FALSE(r.loaded);
    EXPECT_NE(r.error.find("/nowhere/level.json"), std::string::npos) << r.error;
    // A level that fails to load must not cost a single run, and the error has to name the file.
    EXPECT_EQ(r.simulations, 0);
}

}  // namespace
}  // namespace wr
