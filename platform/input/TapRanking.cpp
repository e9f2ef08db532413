/*
 * Answers which collider a tap reaches by giving each collider at the point a Rank and sorting
 * them, highest first. The rank comes from the sprite that SpriteFor picks for the collider's
 * object. HookFor wraps this as a function from a world point to an object.
 */
#include "platform/input/TapRanking.h"

#include <algorithm>
#include <compare>
#include <cstdint>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/SpriteRenderer.h"

namespace wr {

namespace {

/// How a collider ranks for taps: drawn on top first, then created last.
struct Rank {
    int hasSprite = 0;
    int layer = 0;
    int order = 0;
    uint64_t serial = 0;
    // Compares the fields in the order they are declared, so that order is the ranking rule. Layer
    // 2 with order 0 beats layer 1 with order 9, and a sprite on layer -1 still beats a collider
    // without one.
    auto operator<=>(const Rank&) const = default;
};

const SpriteRenderer* SpriteFor(const GameObject& object) {
    if (auto* s = object.GetComponent<SpriteRenderer>()) return s;
    if (auto* s = object.GetComponentInChildren<SpriteRenderer>()) return s;
    return object.GetComponentInParent<SpriteRenderer>();
}

Rank RankOf(const Collider& collider) {
    Rank rank;
    rank.serial = collider.serial();
    if (const SpriteRenderer* s = SpriteFor(collider.gameObject())) {
        rank.hasSprite = 1;
        rank.layer = s->sortingLayer;
        rank.order = s->sortingOrder;
    }
    return rank;
}

}  // namespace

std::vector<Collider*> TapRanking::CollidersAt(Vec2 point, bool includeTriggers) const {
    std::vector<std::pair<Rank, Collider*>> ranked;
    for (Collider* c : world_.CollidersContaining(point))
        if (includeTriggers || !c->isTrigger()) ranked.emplace_back(RankOf(*c), c);
    std::sort(ranked.begin(), ranked.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Collider*> out;
    out.reserve(ranked.size());
    for (const auto& r : ranked) out.push_back(r.second);
    return out;
}

Collider* TapRanking::TopColliderAt(Vec2 point, bool includeTriggers) const {
    const std::vector<Collider*> all = CollidersAt(point, includeTriggers);
    return all.empty() ? nullptr : all.front();
}

std::function<GameObject*(Vec2 world)> TapRanking::HookFor(const Runtime& runtime) {
    return [&runtime](Vec2 world) -> GameObject* {
        // Looked up at each call, so the hook can be made before the physics world exists.
        const PhysicsWorld* physics = PhysicsWorld::Find(runtime);
        Collider* top = physics ? TapRanking(*physics).TopColliderAt(world) : nullptr;
        return top ? &top->gameObject() : nullptr;
    };
}

}  // namespace wr
