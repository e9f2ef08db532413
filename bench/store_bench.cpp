// Costs of the saved progress store on a real file: a committed write (WAL, synchronous=FULL),
// a read served from memory, a transaction of a level's worth of writes, and opening a store.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "platform/store/SqliteStore.h"

namespace {

namespace fs = std::filesystem;

// A directory of its own for one benchmark, removed with the object. Declare it before the store
// that uses its file, so that the store is destroyed first.
class ScratchDir {
  public:
    ScratchDir() {
        std::random_device entropy;
        // create_directory returns false when the name is taken, and another number is tried. The
        // loop ends only on a directory made here, so the destructor never removes one that was
        // there before.
        do {
            path = fs::temp_directory_path() / ("wr_store_bench_" + std::to_string(entropy()));
        } while (!fs::create_directory(path));
    }
    ~ScratchDir() {
        // The overload with an error code does not throw for a file that cannot be removed, as a
        // destructor must not; such a directory stays behind.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path File() const { return path / "wobbleroot.db"; }

  private:
    fs::path path;
};

/// A store shaped like a player's: every level record of five tales and the progress keys.
void Seed(wr::SqliteStore& store) {
    // One transaction for 5 × 45 × 6 = 1350 level values and two more keys, so seeding pays for
    // one commit and not for 1352.
    store.Transaction([&] {
        for (int stage = 1; stage <= 5; ++stage) {
            for (int level = 1; level <= 45; ++level) {
                const std::string prefix = "stage_" + std::to_string(stage) + "_";
                const std::string n = std::to_string(level);
                for (const char* field : {"_openLevel", "_star1Level", "_star2Level", "_star3Level",
                                          "_bestScoreLevel", "_coinsLevel"}) {
                    store.SetInt(prefix + field + n, level % 2);
                }
            }
        }
        store.SetInt("coins", 120);
        store.SetString("time", "2026-12-23 06:47:00");
    });
    // Done here so that the timed loops do not start with the seeding's writes still waiting for a
    // checkpoint.
    store.Maintain();
}

// Sorts the caller's samples in place and picks by index: of 200 samples, number 100 is the median
// and number 198 the 99th percentile, counted from 0. Both indexes stay below the size, but an
// empty list has no sample to pick, hence the early return.
void ReportPercentiles(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}

void BM_CommittedWrite(benchmark::State& state) {
    ScratchDir dir;
    auto store = wr::SqliteStore::Open(dir.File());
    Seed(*store);
    std::vector<double> micros;
    int32_t value = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The value rises with each write, so no write repeats the one before it.
        store->SetInt("coins", ++value);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        // The game checkpoints between levels; a level has a few dozen writes at most.
        if (value % 100 == 0) {
            state.PauseTiming();
            store->Maintain();
            state.ResumeTiming();
        }
    }
    ReportPercentiles(state, micros);
}
BENCHMARK(BM_CommittedWrite)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_CachedReadInt(benchmark::State& state) {
    ScratchDir dir;
    auto store = wr::SqliteStore::Open(dir.File());
    Seed(*store);
    const std::string key = "stage_3_openLevel27";
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt(key));
}
BENCHMARK(BM_CachedReadInt);

void BM_CachedReadString(benchmark::State& state) {
    ScratchDir dir;
    auto store = wr::SqliteStore::Open(dir.File());
    Seed(*store);
    for (auto _ : state) benchmark::DoNotOptimize(store->GetString("time"));
}
BENCHMARK(BM_CachedReadString);

void BM_Transaction150Writes(benchmark::State& state) {
    ScratchDir dir;
    auto store = wr::SqliteStore::Open(dir.File());
    Seed(*store);
    std::vector<std::string> keys;
    // Built before the loop, so that making the strings is not part of the measured time.
    for (int i = 1; i <= 150; ++i) keys.push_back("stage_2_openLevel" + std::to_string(i));
    std::vector<double> micros;
    int32_t value = 0;
    for (auto _ : state) {
        ++value;
        const auto start = std::chrono::steady_clock::now();
        // A sample spans the whole call, so it holds the 150 writes and the commit together.
        store->Transaction([&] {
            for (const std::string& key : keys) store->SetInt(key, value);
        });
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        state.PauseTiming();
        store->Maintain();
        state.ResumeTiming();
    }
    ReportPercentiles(state, micros);
}
BENCHMARK(BM_Transaction150Writes)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_OpenSeededStore(benchmark::State& state) {
    ScratchDir dir;
    // Seeded through a temporary that is gone at the end of this statement, before the loop opens
    // the file again.
    Seed(*wr::SqliteStore::Open(dir.File()));
    // An iteration covers opening the store, a first read and closing it.
    for (auto _ : state) {
        auto store = wr::SqliteStore::Open(dir.File());
        benchmark::DoNotOptimize(store->GetInt("coins"));
    }
}
BENCHMARK(BM_OpenSeededStore)->Unit(benchmark::kMillisecond);

}  // namespace
