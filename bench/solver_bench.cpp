// A solver run on a level with six tappable monsters (tests/levels/six_monsters.json: three
// stacked under Junior, three idle; three pops and the cookie give three stars), searched on
// one and on two threads. Aim: under 10 s on 2 cores. `simulations` is the number of attempts
// played.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "devtools/Solver.h"
#include "game/GameCatalog.h"

namespace {

using namespace wr;

void EnsureTypes() {
    RegisterGameTypes();
}

void BM_SolveSixTappables(benchmark::State& state) {
    EnsureTypes();
    const auto file = std::filesystem::path(WR_ASSETS_DIR).parent_path() / "tests" / "levels" /
                      "six_monsters.json";
    SolverOptions options;
    options.threads = static_cast<int>(state.range(0));
    long long simulations = 0;
    for (auto _ : state) {
        const SolverResult result =
            Solver(options).Solve(LevelSource::FromReference(file.string()));
        if (!result.solved || !result.threeStars) {
            state.SkipWithError("six_monsters was not solved with three stars");
            return;
        }
        simulations = result.simulations;
    }
    state.counters["simulations"] = static_cast<double>(simulations);
    state.SetLabel(std::to_string(state.range(0)) + (state.range(0) == 1 ? " thread" : " threads"));
}
BENCHMARK(BM_SolveSixTappables)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
