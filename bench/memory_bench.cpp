// Peak memory of the game against its bare libraries, each in a process of its own, the pairs
// interleaved; every process reads its own peak (its resident high-water mark) when done.
//
// BM_PeakPlay plays Level_1_15's solution headless inside the main scene, as `wobbleroot play`
// does (`game_mb`), beside bare Box2D stepping a world of about as many bodies for about as
// many steps (`box2d_mb`: 31 bodies, 300 steps). BM_PeakMainMenu starts a headless game to its
// first frame drawn with the main menu on screen, as `wobbleroot --headless --quit-when-ready`
// does, with no raster cache
// (`game_mb`), beside SDL's software renderer presenting one cleared frame of the same size
// (`sdl_mb`). The game's processes keep one malloc arena, as the executable makes them do for
// one game. Medians of the runs; `ratio` is game over bare.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include "BareSdl.h"
#include "PeakMemory.h"
#include "devtools/LevelRunner.h"
#include "devtools/Replay.h"
#include "game/GameHost.h"
#include "platform/core/MallocArenas.h"

namespace {

using namespace wr;

constexpr float kStep = 0.02f;
/// About Level_1_15's world and the length of its solution.
constexpr int kBodies = 31;
constexpr long long kSteps = 300;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    if (n == 0) return 0;
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

/// Level_1_15 played to its outcome with its solution.
bool PlayLevel() {
    KeepOneMallocArena();
    LevelRunOptions options;
    options.withMainScene = true;
    options.frameRate = 1 / kStep;
    LevelRunner runner(options);
    if (!runner.Load(LevelSource::FromReference("Level_1_15"))) return false;
    runner.SetTaps(
        Replay::Load(DefaultAssetsDir() / "levels" / "solutions" / "Level_1_15.json").taps);
    runner.Run();
    return true;
}

/// `bodies` boxes falling onto a floor, stepped `steps` times.
bool BareBox2d(int bodies, long long steps) {
    b2World world({0, -9.81f});
    b2BodyDef floorDef;
    b2PolygonShape floorShape;
    floorShape.SetAsBox(20, 0.5f);
    world.CreateBody(&floorDef)->CreateFixture(&floorShape, 0);
    b2PolygonShape box;
    box.SetAsBox(0.4f, 0.4f);
    for (int i = 1; i < bodies; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {static_cast<float>(i % 10) - 5, 1.0f + static_cast<float>(i / 10)};
        world.CreateBody(&def)->CreateFixture(&box, 1);
    }
    for (long long i = 0; i < steps; ++i) world.Step(kStep, 8, 3);
    return true;
}

bool MainMenu() {
    KeepOneMallocArena();
    GameOptions options;
    options.quitWhenReady = true;
    GameHost host(options);
    return host.Run() == 0;
}

/// Runs `game` and `bare` in processes of their own, one after the other per iteration, and
/// reports the medians as `game_mb`, `<bareName>` and `ratio`.
template <class Game, class Bare>
void ComparePeaks(benchmark::State& state, const char* bareName, Game&& game, Bare&& bare) {
    std::vector<double> games, bares;
    for (auto _ : state) {
        const double g = bench::ChildPeakMegabytes(game);
        const double b = bench::ChildPeakMegabytes(bare);
        if (g < 0 || b < 0) {
            state.SkipWithError("a measured process failed");
            return;
        }
        games.push_back(g);
        bares.push_back(b);
    }
    const double g = Median(games), b = Median(bares);
    state.counters["game_mb"] = g;
    state.counters[bareName] = b;
    state.counters["ratio"] = g / b;
}

void BM_PeakPlay(benchmark::State& state) {
    ComparePeaks(state, "box2d_mb", PlayLevel, [] { return BareBox2d(kBodies, kSteps); });
}
BENCHMARK(BM_PeakPlay)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_PeakMainMenu(benchmark::State& state) {
    ComparePeaks(state, "sdl_mb", MainMenu, [] {
        bench::BareSdlFirstFrame();
        return true;
    });
}
BENCHMARK(BM_PeakMainMenu)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
