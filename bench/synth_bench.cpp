// Rendering the game's sounds: the whole library (as the game does at start-up) and the
// pieces that dominate it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/audio/SoundDescription.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/Synth.h"

namespace {

const std::filesystem::path kSoundsDir = std::filesystem::path(WR_ASSETS_DIR) / "sounds";

/// Argument: worker threads (0 = one per core).
void BM_LoadSoundLibrary(benchmark::State& state) {
    // Passed on to SoundLibrary::Load as it is; 0 also picks the label at the end.
    const auto threads = static_cast<unsigned>(state.range(0));
    double audioSeconds = 0.0;
    std::size_t clips = 0;
    for (auto _ : state) {
        const wr::SoundLibrary library = wr::SoundLibrary::Load(kSoundsDir, threads);
        if (!library.Errors().empty()) state.SkipWithError(library.Errors().front().c_str());
        clips = library.Size();
        // Reset in each iteration, so audio_s is the length of one library and does not grow with
        // the number of iterations.
        audioSeconds = 0.0;
        for (const std::string& name : library.Names()) {
            audioSeconds += library.Find(name)->Seconds();
        }
        benchmark::DoNotOptimize(clips);
    }
    state.counters["clips"] = static_cast<double>(clips);
    state.counters["audio_s"] = audioSeconds;
    state.SetLabel(threads == 0 ? "one thread per core" : std::to_string(threads) + " thread(s)");
}
// Real time is measured because the rendering may run on worker threads, whose work the main
// thread's CPU time would miss. The arguments compare one worker with one per core.
BENCHMARK(BM_LoadSoundLibrary)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderSound(benchmark::State& state, const char* name) {
    // Read and parsed once, outside the loop, so that only the rendering is timed.
    const wr::SoundDescription description =
        wr::LoadSoundDescription((kSoundsDir / (std::string(name) + ".json")).string());
    const wr::Synth synth;
    // Length of the last clip rendered. For x_realtime it is multiplied by the iterations and
    // divided by the time taken: a 30 s clip made 10 times in 2 s gives 150.
    double seconds = 0.0;
    wr::RenderInfo info;
    for (auto _ : state) {
        const wr::AudioClip clip = synth.Render(description, &info);
        seconds = clip.Seconds();
        benchmark::DoNotOptimize(clip.samples.data());
    }
    state.counters["audio_s"] = seconds;
    state.counters["voice_Mframes"] = static_cast<double>(info.voiceFrames) / 1e6;
    // Seconds of audio made per second of rendering.
    state.counters["x_realtime"] = benchmark::Counter(
        seconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// The second argument becomes part of the benchmark's name and the third is the sound file's stem
// that BM_RenderSound receives.
BENCHMARK_CAPTURE(BM_RenderSound, musicMenu, "musicMenu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderSound, musicGame, "musicGame")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderSound, winFanfare, "winFanfare")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderSound, monsterBurst1, "monsterBurst1")->Unit(benchmark::kMicrosecond);

}  // namespace
