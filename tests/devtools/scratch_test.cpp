/*
 * Runs levels from the test binary and prints what happens, for exploring by hand more than for
 * checking: apart from loading, nothing is asserted. Input comes from environment variables. The
 * tests that read FIXTURE or ARGS skip themselves when it is unset, while the one that plays
 * monster_drop inside the main scene needs no variable. Each test registers the level types first,
 * then drives a runner, the solver or the command line and writes the result to standard output.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include "devtools/LevelRunner.h"
#include "devtools/LevelInspector.h"
#include "devtools/Solver.h"
#include "devtools/LevelFixtures.h"
#include "level/Universe.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"

namespace wr::test {
// WATCH holds object names separated by spaces, and TAPS holds pairs of step and object: "10
// Monster_1 40 Junior" queues two taps. A line is printed every EVERY frames, by default at frames
// 0, 15, 30 and so on, until the level is decided or 1800 frames have passed.
TEST(Scratch, Explore) {
    EnsureLevelTypes();
    const char* fx = std::getenv("FIXTURE");
    if (!fx) GTEST_SKIP();
    std::string watch = std::getenv("WATCH") ? std::getenv("WATCH") : "Junior";
    LevelRunner runner;
    ASSERT_TRUE(runner.Load(FixtureSource(fx))) << runner.error();
    if (const char* taps = std::getenv("TAPS")) {
        std::istringstream in(taps); long long step; std::string obj;
        while (in >> step >> obj) runner.AddTap({step, obj, {}});
    }
    int every = std::getenv("EVERY") ? atoi(std::getenv("EVERY")) : 15;
    for (int i = 0; i < 1800 && !runner.decided(); ++i) {
        runner.StepFrame();
        if (i % every == 0) {
            std::cout << "f" << i << " s" << runner.steps();
            std::istringstream names(watch); std::string n;
            while (names >> n) {
                auto* j = runner.FindLevelObject(n);
                // An object that cannot be found is printed as none, and the remaining names still
                // get their turn.
                if (!j) { std::cout << " " << n << ":none"; continue; }
                std::cout << " " << n << (j->activeInHierarchy() ? "" : "(off)") << ":" << j->WorldPosition().x << "," << j->WorldPosition().y << "@" << j->WorldRotation();
            }
            std::cout << " doings " << runner.universe()->isDoings << " rest " << LevelInspector::AtRest(runner.runtime()) << " targets";
            for (auto& t : LevelInspector::TapTargets(runner.runtime(), *runner.levelScene())) std::cout << " " << t.reference;
            std::cout << "\n";
        }
    }
    auto r = runner.Result();
    std::cout << r.ToJson().dump() << "\n";
    for (auto& w : r.warnings) std::cout << w << "\n";
}
TEST(Scratch, Solve) {
    EnsureLevelTypes();
    const char* fx = std::getenv("FIXTURE");
    if (!fx) GTEST_SKIP();
    SolverOptions o; o.threads = 4;
    auto r = Solver(o).Solve(FixtureSource(fx));
    std::cout << r.ToJson().dump() << "\n" << r.error << "\n";
}
}
namespace wr::test {
TEST(Scratch, Main) {
    EnsureLevelTypes();
    LevelRunOptions o; o.withMainScene = true;
    LevelRunner runner(o);
    ASSERT_TRUE(runner.Load(FixtureSource("monster_drop"))) << runner.error();
    runner.SetTaps({{10, "Monster_1", {}}});
    auto r = runner.Run();
    std::cout << r.ToJson().dump() << " countOfPops " << runner.universe()->countOfPops << "\n";
}
}
#include <CLI/CLI.hpp>
#include "devtools/LevelCommands.h"
namespace wr::test {
TEST(Scratch, Cli) {
    EnsureLevelTypes();
    const char* args = std::getenv("ARGS");
    if (!args) GTEST_SKIP();
    std::vector<std::string> words; std::istringstream in(args); std::string w; while (in >> w) words.push_back(w);
    // argv points into the strings of words, so words must be complete before this loop and stay
    // unchanged until parsing is over. The first entry stands for the program name and is not
    // parsed as an argument.
    std::vector<char*> argv{const_cast<char*>("wobbleroot")};
    for (auto& x : words) argv.push_back(x.data());
    CLI::App app{"t"};
    LevelCommands commands(app);
    // CLI11 also reports a request for help through ParseError, so that ends here as well, before
    // any command runs.
    try { app.parse(int(argv.size()), argv.data()); } catch (const CLI::ParseError& e) { std::cout << "parse error: " << e.what() << "\n"; return; }
    std::cout << "exit " << commands.Run() << "\n";
}
}
