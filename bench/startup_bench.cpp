// Start-up and memory of the game inside one process, against bare SDL, interleaved.
//
// BM_StartToMainMenu starts a headless game (GameHost, the preloader, the main scene) and
// runs it to the first frame drawn offscreen with the main menu on screen, as
// `wobbleroot --headless --quit-when-ready` does (`game_ms`; `game_cold_ms` is the first start
// of the process, which makes the clips and fonts for the first time; pictures are rendered at
// every start: no raster cache); after each, SDL's software renderer is made on an offscreen
// surface of the same size and presents one cleared frame (`sdl_ms`). `peak_mb` is the
// process's peak resident memory (VmHWM), read from the process itself.
//
// For whole processes (spawn to ready, in a window under Xvfb too) see bench/startup.sh.

#include <benchmark/benchmark.h>

#include <chrono>

#include "BareSdl.h"
#include "PeakMemory.h"
#include "game/GameHost.h"

namespace {

using namespace wr;

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void BM_StartToMainMenu(benchmark::State& state) {
    double game = 0, bare = 0, first = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        {
            GameOptions options;
            options.quitWhenReady = true;
            GameHost host(options);
            if (host.Run() != 0) state.SkipWithError("the main menu was not ready");
        }
        const double once = Milliseconds(std::chrono::steady_clock::now() - start);
        if (first == 0) first = once;
        game += once;
        start = std::chrono::steady_clock::now();
        bench::BareSdlFirstFrame();
        bare += Milliseconds(std::chrono::steady_clock::now() - start);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["game_cold_ms"] = first;
    state.counters["game_ms"] = game / n;
    state.counters["sdl_ms"] = bare / n;
    state.counters["ratio"] = game / bare;
    state.counters["peak_mb"] = bench::PeakMegabytes();
}
BENCHMARK(BM_StartToMainMenu)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
