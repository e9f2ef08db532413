// The game against bare Box2D on the same world, each pair in one loop, interleaved.
//
// BM_Tale1Solution/N plays Level_1_N's solution headless inside the main scene, as
// `wobbleroot play` does, from the level's load to its outcome, one physics step per frame
// (`game_sim_s_per_wall_s`); then bare Box2D steps a copy of the world taken from the live
// level at its load (bodies and fixtures, joints left out) for as many steps
// (`box2d_sim_s_per_wall_s`). BM_Tale1AtRest/N plays the solution, lets the level rest for 3
// s, then times one frame of one physics step of the whole game (`game_us_per_step`: the
// components' physics and per-frame steps, the world step, the messages, the systems) against
// bare Box2D stepping a copy of that world (`box2d_us_per_step`), awake or asleep as the copy
// was taken. `ratio` is game over bare: time per step for both.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <string>

#include "devtools/LevelRunner.h"
#include "devtools/Replay.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

using namespace wr;
using Clock = std::chrono::steady_clock;

constexpr float kStep = 0.02f;

/// Bodies and fixtures of `from`, with their poses, velocities and sleep, in a world of its own.
std::unique_ptr<b2World> CopyWorld(const b2World& from) {
    auto world = std::make_unique<b2World>(from.GetGravity());
    world->SetContinuousPhysics(from.GetContinuousPhysics());
    for (const b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.linearDamping = b->GetLinearDamping();
        def.angularDamping = b->GetAngularDamping();
        def.allowSleep = b->IsSleepingAllowed();
        def.awake = b->IsAwake();
        def.fixedRotation = b->IsFixedRotation();
        def.bullet = b->IsBullet();
        def.enabled = b->IsEnabled();
        def.gravityScale = b->GetGravityScale();
        b2Body* copy = world->CreateBody(&def);
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fixture;
            fixture.shape = f->GetShape();
            fixture.friction = f->GetFriction();
            fixture.restitution = f->GetRestitution();
            fixture.density = f->GetDensity();
            fixture.isSensor = f->IsSensor();
            fixture.filter = f->GetFilterData();
            copy->CreateFixture(&fixture);
        }
        b2MassData mass;
        b->GetMassData(&mass);
        copy->SetMassData(&mass);
    }
    return world;
}

LevelRunOptions RunOptions() {
    LevelRunOptions options;
    options.withMainScene = true;
    options.frameRate = 1 / kStep;
    return options;
}

/// A runner with Level_1_`n` loaded in the main scene and its solution's taps set; nullptr
/// (the benchmark skipped) when it does not load.
std::unique_ptr<LevelRunner> Loaded(benchmark::State& state, int n) {
    const std::string name = "Level_1_" + std::to_string(n);
    auto runner = std::make_unique<LevelRunner>(RunOptions());
    if (!runner->Load(LevelSource::FromReference(name))) {
        state.SkipWithError(runner->error().c_str());
        return nullptr;
    }
    runner->SetTaps(
        Replay::Load(DefaultAssetsDir() / "levels" / "solutions" / (name + ".json")).taps);
    return runner;
}

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_Tale1Solution(benchmark::State& state) {
    double gameWall = 0, bareWall = 0, simulated = 0;
    for (auto _ : state) {
        std::unique_ptr<LevelRunner> runner = Loaded(state, static_cast<int>(state.range(0)));
        if (!runner) return;
        auto bare = CopyWorld(PhysicsWorld::Of(runner->runtime()).box2d());
        const long long before = runner->steps();
        auto start = Clock::now();
        benchmark::DoNotOptimize(runner->Run());
        gameWall += Seconds(Clock::now() - start);
        const long long steps = runner->steps() - before;
        simulated += steps * kStep;
        start = Clock::now();
        for (long long i = 0; i < steps; ++i) bare->Step(kStep, 8, 3);
        bareWall += Seconds(Clock::now() - start);
    }
    state.counters["game_sim_s_per_wall_s"] = simulated / gameWall;
    state.counters["box2d_sim_s_per_wall_s"] = simulated / bareWall;
    state.counters["ratio"] = gameWall / bareWall;
}
BENCHMARK(BM_Tale1Solution)->DenseRange(1, 15)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_Tale1AtRest(benchmark::State& state) {
    std::unique_ptr<LevelRunner> runner = Loaded(state, static_cast<int>(state.range(0)));
    if (!runner) return;
    runner->Run();
    for (int i = 0; i < 150; ++i) runner->StepFrame();
    auto bare = CopyWorld(PhysicsWorld::Of(runner->runtime()).box2d());
    constexpr int kSteps = 100;
    double gameWall = 0, bareWall = 0;
    long long rounds = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        for (int i = 0; i < kSteps; ++i) runner->StepFrame();
        gameWall += Seconds(Clock::now() - start);
        start = Clock::now();
        for (int i = 0; i < kSteps; ++i) bare->Step(kStep, 8, 3);
        bareWall += Seconds(Clock::now() - start);
        ++rounds;
    }
    const double steps = static_cast<double>(rounds) * kSteps;
    state.counters["game_us_per_step"] = gameWall / steps * 1e6;
    state.counters["box2d_us_per_step"] = bareWall / steps * 1e6;
    state.counters["ratio"] = gameWall / bareWall;
    state.counters["awake_bodies"] = [&] {
        int awake = 0;
        for (const b2Body* b = bare->GetBodyList(); b; b = b->GetNext()) awake += b->IsAwake();
        return awake;
    }();
}
BENCHMARK(BM_Tale1AtRest)->DenseRange(1, 15)->Unit(benchmark::kMillisecond);

}  // namespace
