// Drawing costs: one frame of a level-sized scene through our render layer against a bare SDL
// loop issuing the same draw calls with the same renderer, and a sprite from SVG cold and from
// the raster cache. Headless (SDL's software renderer), as tests and tools draw.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "PeakMemory.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace wr {
namespace {

// LevelScene takes kSprites[i % 10], so its 79 sprites share these ten pictures. Their width
// follows i % 5, which i % 10 fixes, so a picture keeps one width: entry 3 is 1.3 units wide
// wherever it appears.
const char* const kSprites[] = {"ui/icon_star",
                                "ui/icon_candy",
                                "ui/icon_heart",
                                "ui/button_blue_normal",
                                "ui/button_round_green_normal",
                                "ui/icon_lock",
                                "ui/icon_energy",
                                "ui/fx_shine",
                                "ui/icon_trophy",
                                "ui/level_button_normal"};

/// A level-sized scene at 1280 × 720: a backdrop and 79 sprites, 20 texts, one emitter with
/// about a hundred particles.
struct LevelScene {
    LevelScene() : resources(DefaultAssetsDir()), runtime(clock, store, resources) {
        runtime.scenes().CreateScene("Bench");
        render = RenderSystem::AddHeadless(runtime, 1280, 720);
        runtime.CreateObject("Camera")->AddComponent<Camera>();
        auto* backdrop = runtime.CreateObject("Backdrop")->AddComponent<SpriteRenderer>();
        backdrop->sprite = "tales/backdrop_1";
        // 10 × 16 / 9 is 17.78, so this is the shape of the 1280 × 720 picture, rounded up.
        backdrop->size = {17.8f, 10};
        backdrop->sortingLayer = -1;
        for (int i = 0; i < 79; ++i) {
            GameObject* o = runtime.CreateObject("Sprite" + std::to_string(i));
            // A grid of ten columns filled row by row: x runs from -8 to 7.3 and y from -4 to 3.7.
            // The last sprite, i = 78, is in column 8 of row 7, at (5.6, 3.7).
            o->local.position = {-8 + static_cast<float>(i % 10) * 1.7f,
                                 -4 + static_cast<float>(i / 10) * 1.1f};
            // Angles from -45 to 44 degrees worked out from the index, so the scene is the same in
            // every run: sprites 0, 1 and 2 get -45, -8 and 29.
            o->local.rotation = static_cast<float>((i * 37) % 90) - 45;
            auto* sprite = o->AddComponent<SpriteRenderer>();
            sprite->sprite = kSprites[i % 10];
            sprite->size = {1.0f + 0.1f * static_cast<float>(i % 5), 0};
            // Successive sprites of one order are seven apart and so have different pictures:
            // order 0 holds sprites 0, 7 and 14, with pictures 0, 7 and 4.
            sprite->sortingOrder = i % 7;
        }
        GameObject* sparks = runtime.CreateObject("Sparks");
        auto* emitter = sparks->AddComponent<ParticleEmitter>();
        // 50 particles a second living 2 s each settle at about 100. Simulating those 2 s below
        // reaches that number before the first frame, and the fixed seed keeps the particles the
        // same from run to run.
        emitter->emissionRate = 50;
        emitter->startLifetime = {2, 2};
        emitter->spread = 360;
        emitter->gravity = {0, -1};
        emitter->seed = 1;
        emitter->Simulate(2.0f);

        GameObject* canvas = runtime.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>()->referenceResolution = {900, 600};
        for (int i = 0; i < 20; ++i) {
            GameObject* o = runtime.CreateObject("Label" + std::to_string(i), canvas);
            // Five columns by four rows: x from -380 to 380, y from 260 down to 140. Labels 180
            // wide at a spacing of 190 leave 10 units between neighbours.
            o->local.position = {-380 + static_cast<float>(i % 5) * 190,
                                 260 - static_cast<float>(i / 5) * 40};
            o->AddComponent<RectTransform>()->size = {180, 36};
            auto* text = o->AddComponent<Text>();
            // Labels 3, 7, 11, 15 and 19 are Chinese and the other fifteen Latin. The index is
            // part of the text, so no two labels show the same string.
            text->text =
                i % 4 == 3 ? "关卡 " + std::to_string(i) : "Level " + std::to_string(i) + " 3/5";
            text->fontSize = 22;
            text->color = {1, 1, 0.8f, 1};
        }
        // The first frame is timed on its own, which keeps the cost of filling the caches out of
        // the benchmark loops and reports it as first_frame_ms.
        const auto start = std::chrono::steady_clock::now();
        render->Draw();  // rasters and texts into the caches
        firstFrameMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
    }

    // The order of these members matters: runtime is constructed from the three above it, so they
    // must be declared before it, and they are destroyed after it.
    VirtualClock clock;
    MemoryStore store;
    Resources resources;
    Runtime runtime;
    RenderSystem* render = nullptr;
    double firstFrameMs = 0;
};

// The scene is built outside the timed loop. Nothing advances its clock or runs a runtime frame,
// so the iterations draw the same unmoving picture.
void BM_LevelFrameThroughOurLayer(benchmark::State& state) {
    LevelScene scene;
    for (auto _ : state) scene.render->Draw();
    state.counters["draws"] = static_cast<double>(scene.render->lastFrame().size());
    state.counters["first_frame_ms"] = scene.firstFrameMs;
    state.counters["peak_rss_MB"] = bench::PeakMegabytes();
}
BENCHMARK(BM_LevelFrameThroughOurLayer)->Unit(benchmark::kMillisecond);

// Turns a colour part of 0 to 1 into a byte, rounding to the nearest: 0.8 gives 204 and 0.5 gives
// 128. The clamp comes first because a value such as 1.5 would not fit a Uint8.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Draws one frame through the layer with a recorder attached, then replays the recorded calls
// straight to the same SDL renderer. The recorded textures are plain pointers, so the scene must
// live as long as the calls are replayed.
void BM_LevelFrameBareSdl(benchmark::State& state) {
    LevelScene scene;
    RenderDevice& device = scene.render->device();
    std::vector<RecordedDraw> calls;
    device.recorder = &calls;
    scene.render->Draw();
    // Detached before the loop, so the recorder covers just the one frame and the device keeps no
    // pointer to a local vector.
    device.recorder = nullptr;
    SDL_Renderer* renderer = device.renderer();
    for (auto _ : state) {
        device.BeginFrame();  // selects the same picture as the frame above
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawColor(renderer, 48, 77, 120, 255);
        SDL_RenderClear(renderer);
        for (const RecordedDraw& d : calls) {
            // Recorded quads are placed by their centre, SDL rectangles by their top left corner:
            // a 128 × 64 quad centred on (640, 360) starts at (576, 328).
            const SDL_FRect dst{d.quad.center.x - d.quad.size.x / 2,
                                d.quad.center.y - d.quad.size.y / 2, d.quad.size.x, d.quad.size.y};
            if (!d.texture) {
                SDL_SetRenderDrawColor(renderer, Channel(d.color.r), Channel(d.color.g),
                                       Channel(d.color.b), Channel(d.color.a));
                SDL_RenderFillRectF(renderer, &dst);
                continue;
            }
            // SDL keeps the tint and alpha with the texture, and draws can share a texture, so
            // both are set before every copy. Otherwise the values of an earlier draw would carry
            // over.
            SDL_SetTextureColorMod(d.texture, Channel(d.color.r), Channel(d.color.g),
                                   Channel(d.color.b));
            SDL_SetTextureAlphaMod(d.texture, Channel(d.color.a));
            // The flips are bits, so a quad can have both. Combining them gives an int, which
            // needs the cast back to SDL's enum below.
            const int flip =
                (d.quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.quad.flipY ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyExF(renderer, d.texture, nullptr, &dst, d.quad.angle, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        }
        // SDL may queue draw calls. The flush makes it carry them out inside the timed loop, so
        // the rasterising is measured too.
        SDL_RenderFlush(renderer);
    }
    state.counters["draws"] = static_cast<double>(calls.size());
}
BENCHMARK(BM_LevelFrameBareSdl)->Unit(benchmark::kMillisecond);

void BM_SpriteFromSvgCold(benchmark::State& state) {
    MemoryStore store;
    VirtualClock clock;
    Resources resources(DefaultAssetsDir());
    Runtime runtime(clock, store, resources);
    RenderSystem* render = RenderSystem::AddHeadless(runtime, 1280, 720);
    SpriteCache& cache = render->device().sprites();
    for (auto _ : state) {
        // Emptying the cache is left out of the time, and it makes the Get that follows render the
        // picture again. The argument is the width and half of it the height: 128 × 64 and 512 ×
        // 256, sixteen times the pixels.
        state.PauseTiming();
        cache.Clear();
        state.ResumeTiming();
        benchmark::DoNotOptimize(cache.Get("ui/button_blue_normal",
                                           static_cast<int>(state.range(0)),
                                           static_cast<int>(state.range(0)) / 2));
    }
}
BENCHMARK(BM_SpriteFromSvgCold)->Arg(128)->Arg(512)->Unit(benchmark::kMillisecond);

void BM_SpriteFromCache(benchmark::State& state) {
    MemoryStore store;
    VirtualClock clock;
    Resources resources(DefaultAssetsDir());
    Runtime runtime(clock, store, resources);
    RenderSystem* render = RenderSystem::AddHeadless(runtime, 1280, 720);
    SpriteCache& cache = render->device().sprites();
    // Fills the cache before the loop, so the timed calls ask again for a name and size that it
    // has already seen.
    cache.Get("ui/button_blue_normal", 128, 64);
    for (auto _ : state) benchmark::DoNotOptimize(cache.Get("ui/button_blue_normal", 128, 64));
}
BENCHMARK(BM_SpriteFromCache)->Unit(benchmark::kMicrosecond);

void BM_CachedSpriteDrawn(benchmark::State& state) {
    MemoryStore store;
    VirtualClock clock;
    Resources resources(DefaultAssetsDir());
    Runtime runtime(clock, store, resources);
    RenderSystem* render = RenderSystem::AddHeadless(runtime, 1280, 720);
    RenderDevice& device = render->device();
    device.BeginFrame();
    device.sprites().Get("ui/button_blue_normal", 128, 64);
    for (auto _ : state) {
        SDL_Texture* texture = device.sprites().Get("ui/button_blue_normal", 128, 64);
        // Centred in the 1280 × 720 picture at the size of the raster, so it is not scaled, and
        // white leaves its colours as they are.
        device.Draw(texture, {{640, 360}, {128, 64}}, {1, 1, 1, 1});
    }
    SDL_RenderFlush(device.renderer());
}
BENCHMARK(BM_CachedSpriteDrawn)->Unit(benchmark::kMicrosecond);

void BM_HeadlessStart(benchmark::State& state) {
    // Everything is made inside the loop, so an iteration also pays for taking the runtime, the
    // resources, the clock and the store down again.
    for (auto _ : state) {
        MemoryStore store;
        VirtualClock clock;
        Resources resources(DefaultAssetsDir());
        Runtime runtime(clock, store, resources);
        benchmark::DoNotOptimize(RenderSystem::AddHeadless(runtime, 1280, 720));
    }
}
BENCHMARK(BM_HeadlessStart)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wr
