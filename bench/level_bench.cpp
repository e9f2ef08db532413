// Headless play of whole levels and loading a level from its file, without drawing.
//
// BM_HeadlessHeavyLevel plays 10 s of game time of a level of 30 monsters and stones that fall
// into a bin and settle (/0), or that a pusher on a path keeps stirring all the while (/1, a
// worst case: Box2D never rests), with every level object's per-frame work.
// `sim_s_per_wall_s` is the figure (aim: at least 1,000). BM_HeadlessSolvedLevel plays a
// fixture's solving replay to its win the same way; BM_HeadlessEmptyRuntime is the floor: the
// same frames with nothing loaded.
//
// BM_LevelSceneLoad loads a level from its file into a running headless game: read, parse,
// prefabs (cached after the first load), level rules, creation of every object (the figure; aim:
// under 2 ms). BM_LevelLoadFromFile also builds the fresh game around it (clock, store, assets,
// engine systems), as every LevelRunner and solver simulation does. Baseline beside them:
// BM_LevelFileParse, only reading and parsing the file.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

#include "devtools/LevelRules.h"
#include "devtools/LevelRunner.h"
#include "game/GameCatalog.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"

namespace {

using namespace wr;

constexpr double kPlaySeconds = 10;

void EnsureTypes() {
    RegisterGameTypes();
}

std::filesystem::path FixtureFile(const std::string& name) {
    return std::filesystem::path(WR_ASSETS_DIR).parent_path() / "tests" / "levels" /
           (name + ".json");
}

/// 30 monsters and stones above a bin, with or without a pusher sweeping its floor, and the
/// level's usual cast.
LevelSource HeavyLevel(bool pusher) {
    Json objects = Json::parse(R"([
        {"name": "Universe", "prefab": "Universe"},
        {"name": "Floor", "position": [0, -4], "components": [{"type": "BoxCollider2D", "size": [12, 1]}]},
        {"name": "WallL", "position": [-4, 0], "components": [{"type": "BoxCollider2D", "size": [0.5, 9]}]},
        {"name": "WallR", "position": [4, 0], "components": [{"type": "BoxCollider2D", "size": [0.5, 9]}]},
        {"name": "Senior", "prefab": "Senior", "position": [5.5, -2.9]},
        {"name": "Junior", "prefab": "Junior", "position": [0, 9]}
    ])");
    if (pusher) {
        objects.push_back(Json::parse(
            R"({"name": "WayPoint_1", "prefab": "WayPoint", "position": [2.4, -3.2]})"));
        objects.push_back(Json::parse(
            R"({"name": "Pusher", "prefab": "MoveObjectByPoints", "position": [-2.4, -3.2],
            "rotation": 90, "components": [{"type": "MoveObjectByPoints", "points": ["WayPoint_1"], "speed": 2}]})"));
    }
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 5; ++column) {
            const bool stone = (row + column) % 3 == 0;
            objects.push_back(
                {{"name", "Block_" + std::to_string(row) + "_" + std::to_string(column)},
                 {"prefab", stone ? "Stone" : (column % 2 ? "MonsterCircle" : "Monster")},
                 {"position", {-2.6 + column * 1.3 + (row % 2) * 0.3, -1.5 + row * 1.2}}});
        }
    LevelSource level;
    level.sceneName = "HeavyLevel";
    level.file = "bench:HeavyLevel";
    level.document = std::make_shared<const Json>(Json{{"format", 1}, {"objects", objects}});
    return level;
}

void Play(benchmark::State& state, const LevelSource& level, const std::vector<ReplayTap>& taps,
          bool untilOutcome) {
    EnsureTypes();
    LevelRunOptions options;
    options.timeLimit = kPlaySeconds;
    double simulated = 0;
    std::optional<LevelRunner> runner;
    for (auto _ : state) {
        // Setting the game up and taking the last one down stay outside the timing.
        state.PauseTiming();
        runner.reset();
        runner.emplace(options);
        if (!runner->Load(level)) {
            state.SkipWithError(runner->error().c_str());
            return;
        }
        runner->SetTaps(taps);
        state.ResumeTiming();
        if (untilOutcome) {
            benchmark::DoNotOptimize(runner->Run());
        } else {
            while (!runner->timedOut()) runner->StepFrame();
        }
        simulated += runner->seconds();
    }
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}

void BM_HeadlessHeavyLevel(benchmark::State& state) {
    const bool pusher = state.range(0) != 0;
    state.SetLabel(pusher ? "stirred by a pusher" : "falling and settling");
    Play(state, HeavyLevel(pusher), {}, false);
}
BENCHMARK(BM_HeadlessHeavyLevel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_HeadlessSolvedLevel(benchmark::State& state) {
    Play(state, LevelSource::FromReference(FixtureFile("six_monsters").string()),
         {{15, "Monster_A", {}}, {50, "Monster_B", {}}, {85, "Monster_C", {}}}, true);
}
BENCHMARK(BM_HeadlessSolvedLevel)->Unit(benchmark::kMillisecond);

void BM_HeadlessEmptyRuntime(benchmark::State& state) {
    EnsureTypes();
    double simulated = 0;
    std::optional<GameHost> host;
    for (auto _ : state) {
        state.PauseTiming();
        host.reset();
        GameOptions options;
        options.startScene = "Empty";
        host.emplace(options);
        host->runtime().scenes().RegisterBuilder("Empty", [](Scene&) {});
        host->Start();
        state.ResumeTiming();
        while (host->runtime().time().gameTime + 1e-9 < kPlaySeconds) host->StepFrame();
        simulated += host->runtime().time().gameTime;
    }
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessEmptyRuntime)->Unit(benchmark::kMillisecond);

void BM_LevelFileParse(benchmark::State& state) {
    const std::filesystem::path file = FixtureFile("six_monsters");
    for (auto _ : state) {
        LevelSource level = LevelSource::FromReference(file.string());
        benchmark::DoNotOptimize(level.Read());
    }
}
BENCHMARK(BM_LevelFileParse)->Unit(benchmark::kMicrosecond);

void BM_LevelLoadFromFile(benchmark::State& state) {
    EnsureTypes();
    const std::filesystem::path file = FixtureFile("six_monsters");
    std::optional<LevelRunner> runner;
    for (auto _ : state) {
        runner.emplace();
        if (!runner->Load(LevelSource::FromReference(file.string()))) {
            state.SkipWithError(runner->error().c_str());
            return;
        }
        state.PauseTiming();  // the game goes down outside the timing
        runner.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LevelLoadFromFile)->Unit(benchmark::kMicrosecond);

void BM_LevelSceneLoad(benchmark::State& state) {
    EnsureTypes();
    const std::filesystem::path file = FixtureFile("six_monsters");
    GameOptions options;
    options.startScene = "Empty";
    GameHost host(options);
    SceneManager& scenes = host.runtime().scenes();
    scenes.RegisterBuilder("Empty", [](Scene&) {});
    // The level as LevelRunner builds it: read, parsed, built, checked against the rules.
    scenes.RegisterBuilder("Level", [&](Scene& scene) {
        const std::string text = Resources::ReadFile(file).value_or("");
        SceneLoader(host.runtime().resources())
            .BuildScene(Resources::ParseJson(text, file.string()), file.string(), scene);
        LevelRules::Enforce(scene, file.string());
    });
    host.Start();
    for (auto _ : state) {
        if (!scenes.LoadScene("Level")) {
            state.SkipWithError(scenes.lastError().c_str());
            return;
        }
        state.PauseTiming();
        scenes.UnloadSceneAsync("Level");
        host.StepFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LevelSceneLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
