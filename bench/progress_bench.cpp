// Costs of the saved progress at the points where they show: Init at start-up on a first run
// (about a thousand keys) and on a store already seeded, recording a won level, and a reset.
// Each runs on the store in memory and on the database store on a real file.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"
#include "progress/Progress.h"

namespace {

namespace fs = std::filesystem;

class ScratchDir {
  public:
    ScratchDir() {
        std::random_device entropy;
        do {
            path = fs::temp_directory_path() / ("wr_progress_bench_" + std::to_string(entropy()));
        } while (!fs::create_directory(path));
    }
    ~ScratchDir() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path File() const { return path / "wobbleroot.db"; }

  private:
    fs::path path;
};

enum class Backend { Memory, Sqlite };

/// A game whose store is in memory or in a database file, with the starting values the main
/// scene's GameManager gives.
class Game {
  public:
    explicit Game(Backend backend) {
        if (backend == Backend::Memory) {
            store = std::make_unique<wr::MemoryStore>();
        } else {
            store = wr::SqliteStore::Open(dir.File());
        }
        runtime = std::make_unique<wr::Runtime>(clock, *store, resources);
        wr::Progress::totalStars.clear();
    }
    ~Game() { wr::Progress::totalStars.clear(); }

    wr::Store& Store() { return *store; }

    /// 5 energy points and 3 boosters, as the game's tuning gives them.
    static constexpr wr::Progress::StartValues kStart{5, 3, false};

    /// A store a player has been using: about half the levels won.
    void Played() {
        wr::Progress::Init(Game::kStart);
        for (int tale = 1; tale <= 5; ++tale) {
            for (int level = 1; level <= 15; ++level) {
                wr::Progress::SaveLevel(tale, level, 1, {1, level % 2, level % 3 == 0 ? 1 : 0}, 0,
                                        2 + level % 3 * 2);
            }
        }
        wr::Progress::SetCoins(120);
        wr::Progress::SetTale(2);
        store->Maintain();
    }

  private:
    ScratchDir dir;
    wr::VirtualClock clock;
    wr::Resources resources{wr::DefaultAssetsDir()};
    std::unique_ptr<wr::Store> store;
    std::unique_ptr<wr::Runtime> runtime;
};

void BM_InitFirstRun(benchmark::State& state, Backend backend) {
    Game game(backend);
    for (auto _ : state) {
        state.PauseTiming();
        game.Store().DeleteAll();
        game.Store().Maintain();
        wr::Progress::totalStars.clear();
        state.ResumeTiming();
        wr::Progress::Init(Game::kStart);
    }
}
BENCHMARK_CAPTURE(BM_InitFirstRun, memory, Backend::Memory)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_InitFirstRun, sqlite, Backend::Sqlite)->Unit(benchmark::kMicrosecond);

void BM_InitSeeded(benchmark::State& state, Backend backend) {
    Game game(backend);
    game.Played();
    for (auto _ : state) {
        wr::Progress::Init(Game::kStart);
        benchmark::DoNotOptimize(wr::Progress::totalStars.data());
    }
}
BENCHMARK_CAPTURE(BM_InitSeeded, memory, Backend::Memory)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_InitSeeded, sqlite, Backend::Sqlite)->Unit(benchmark::kMicrosecond);

void BM_SaveLevel(benchmark::State& state, Backend backend) {
    Game game(backend);
    game.Played();
    // A new best candy record every time, so each call really writes and commits.
    int reward = 10;
    int level = 0;
    for (auto _ : state) {
        wr::Progress::SaveLevel(2, 16 + level, 1, {1, 1, 0}, 0, ++reward);
        level = (level + 1) % 10;
        if (reward % 100 == 0) {
            state.PauseTiming();
            game.Store().Maintain();
            state.ResumeTiming();
        }
    }
}
BENCHMARK_CAPTURE(BM_SaveLevel, memory, Backend::Memory)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SaveLevel, sqlite, Backend::Sqlite)->Unit(benchmark::kMicrosecond);

void BM_Clear(benchmark::State& state, Backend backend) {
    Game game(backend);
    for (auto _ : state) {
        state.PauseTiming();
        game.Played();
        state.ResumeTiming();
        wr::Progress::Clear(Game::kStart);
    }
}
BENCHMARK_CAPTURE(BM_Clear, memory, Backend::Memory)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Clear, sqlite, Backend::Sqlite)->Unit(benchmark::kMicrosecond);

}  // namespace
