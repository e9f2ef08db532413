// One physics step of a level-sized world (30 bodies), through the engine's layer (Runtime,
// GameObjects, Rigidbody2D and colliders, contact messages to a game component) and through
// bare Box2D stepping the same world in the same run.
//
// Each benchmark iteration builds the level afresh (not timed) and times kSteps steps from the
// same start, so both sides see the same falling, colliding and settling. `per_step` (time
// per physics step) is the figure to compare.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/store/MemoryStore.h"

namespace {

using namespace wr;

constexpr int kSteps = 200;  // 4 s of game time: the pile falls, hits the ledges and settles
constexpr float kStep = 0.02f;
constexpr float kPaddleSpeed = 90;  // degrees per second

struct Piece {
    bool ball;
    Vec2 at;
    Vec2 size;  ///< boxes
    float radius;
    BodyType type;
    bool trigger;
    float rotation;  ///< degrees
};

/// Ground, two walls, three ledges, a turning paddle, a cookie trigger and 22 falling boxes and
/// balls: 30 bodies.
std::vector<Piece> Level() {
    std::vector<Piece> level = {
        {false, {0, -0.5f}, {20, 1}, 0, BodyType::Static, false, 0},
        {false, {-8, 10}, {1, 20}, 0, BodyType::Static, false, 0},
        {false, {8, 10}, {1, 20}, 0, BodyType::Static, false, 0},
        {false, {-4, 4}, {4, 0.4f}, 0, BodyType::Static, false, -15},
        {false, {4, 6}, {4, 0.4f}, 0, BodyType::Static, false, 15},
        {false, {0, 9}, {3, 0.4f}, 0, BodyType::Static, false, 0},
        {false, {0, 2}, {4, 0.3f}, 0, BodyType::Kinematic, false, 0},
        {false, {2, 3}, {1, 1}, 0, BodyType::Static, true, 0},
    };
    for (int i = 0; i < 22; ++i) {
        const Vec2 at{-5.0f + 2.0f * static_cast<float>(i % 6) + 0.1f * static_cast<float>(i / 6),
                      12.0f + 1.5f * static_cast<float>(i / 6)};
        if (i % 2)
            level.push_back({true, at, {}, 0.45f, BodyType::Dynamic, false, 0});
        else
            level.push_back({false,
                             at,
                             {0.8f, 0.8f},
                             0,
                             BodyType::Dynamic,
                             false,
                             5.0f * static_cast<float>(i)});
    }
    return level;
}

/// Time per physics step, shown in seconds with a unit prefix ("12.3u" is 12.3 µs).
benchmark::Counter PerStep(const benchmark::State& state) {
    return benchmark::Counter(static_cast<double>(state.iterations()) * kSteps,
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// --- Bare Box2D ------------------------------------------------------------------------------

std::unique_ptr<b2World> BuildBare(const std::vector<Piece>& level) {
    auto world = std::make_unique<b2World>(b2Vec2(0, PhysicsWorld::kGravity));
    for (const Piece& p : level) {
        b2BodyDef def;
        def.type = p.type == BodyType::Dynamic     ? b2_dynamicBody
                   : p.type == BodyType::Kinematic ? b2_kinematicBody
                                                   : b2_staticBody;
        def.position.Set(p.at.x, p.at.y);
        def.angle = p.rotation * kDegToRad;
        def.angularDamping = 0.05f;
        b2Body* body = world->CreateBody(&def);
        b2PolygonShape box;
        b2CircleShape circle;
        b2FixtureDef fixture;
        if (p.ball) {
            circle.m_radius = p.radius;
            fixture.shape = &circle;
        } else {
            box.SetAsBox(p.size.x / 2, p.size.y / 2);
            fixture.shape = &box;
        }
        // Unit mass, as the layer's default.
        fixture.density = p.ball ? 1 / (b2_pi * p.radius * p.radius) : 1 / (p.size.x * p.size.y);
        fixture.friction = 0.4f;
        fixture.isSensor = p.trigger;
        body->CreateFixture(&fixture);
        if (p.type == BodyType::Kinematic) body->SetAngularVelocity(kPaddleSpeed * kDegToRad);
    }
    return world;
}

void BM_Box2DStep(benchmark::State& state) {
    const std::vector<Piece> level = Level();
    for (auto _ : state) {
        state.PauseTiming();
        auto world = BuildBare(level);
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i)
            world->Step(kStep, PhysicsWorld::kVelocityIterations,
                        PhysicsWorld::kPositionIterations);
        state.PauseTiming();
        benchmark::DoNotOptimize(world->GetBodyList()->GetPosition());
        world.reset();
        state.ResumeTiming();
    }
    state.counters["per_step"] = PerStep(state);
}
BENCHMARK(BM_Box2DStep)->Unit(benchmark::kMillisecond);

// --- Through the layer -----------------------------------------------------------------------

/// What a level object does with contacts: count them (the game's handlers are about as cheap).
class Tally : public Component {
  public:
    void OnContactEnter(Collider&, Collider&) override { ++contacts; }
    void OnContactExit(Collider&, Collider&) override { --contacts; }
    void OnTriggerEnter(Collider&, Collider&) override { ++triggers; }
    int contacts = 0;
    int triggers = 0;
};

struct LayerGame {
    explicit LayerGame(const std::vector<Piece>& level)
        : resources(DefaultAssetsDir()), runtime(clock, store, resources) {
        runtime.AddSystem<PhysicsWorld>();
        Scene& scene = runtime.scenes().CreateScene("Level");
        int n = 0;
        for (const Piece& p : level) {
            GameObject* o = scene.CreateObject("Piece" + std::to_string(n++));
            o->local.position = p.at;
            o->local.rotation = p.rotation;
            auto* rb = o->AddComponent<Rigidbody2D>();
            rb->SetBodyType(p.type);
            if (p.ball) {
                o->AddComponent<CircleCollider2D>()->SetRadius(p.radius);
            } else {
                o->AddComponent<BoxCollider2D>()->SetSize(p.size);
            }
            o->GetComponent<Collider>()->SetTrigger(p.trigger);
            o->AddComponent<Tally>();
            if (p.type == BodyType::Kinematic) rb->SetAngularVelocity(kPaddleSpeed);
        }
        world = runtime.GetSystem<PhysicsWorld>();
    }
    VirtualClock clock;
    MemoryStore store;
    Resources resources;
    Runtime runtime;
    PhysicsWorld* world = nullptr;
};

/// Whole frames of 0.02 s: one physics step each, with the components' FixedUpdate and Update.
void BM_LayerFrame(benchmark::State& state) {
    const std::vector<Piece> level = Level();
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<LayerGame>(level);
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) {
            game->clock.Advance(kStep);
            game->runtime.Frame();
        }
        state.PauseTiming();
        benchmark::DoNotOptimize(game->world->stepCount());
        game.reset();
        state.ResumeTiming();
    }
    state.counters["per_step"] = PerStep(state);
}
BENCHMARK(BM_LayerFrame)->Unit(benchmark::kMillisecond);

/// The physics system's step alone: sync, Box2D, write-back, messages.
void BM_LayerStep(benchmark::State& state) {
    const std::vector<Piece> level = Level();
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<LayerGame>(level);
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) game->world->StepPhysics(kStep);
        state.PauseTiming();
        benchmark::DoNotOptimize(game->world->stepCount());
        game.reset();
        state.ResumeTiming();
    }
    state.counters["per_step"] = PerStep(state);
}
BENCHMARK(BM_LayerStep)->Unit(benchmark::kMillisecond);

}  // namespace
