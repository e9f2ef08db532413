/*
 * Checks which collider a tap picks when several overlap. TapRanking gathers the colliders at a
 * point and orders them by the sprites that draw them: sorting layer, then sorting order, then
 * latest created. The parameterized cases settle which sprite speaks for a collider that has none
 * of its own. The last test covers the hook that turns the top collider into an object.
 */
#include <cmath>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "physics/PhysicsTestScene.h"
#include "platform/input/TapRanking.h"
#include "platform/render/SpriteRenderer.h"

namespace wr {
namespace {

using test::PhysicsScene;

void AddSprite(GameObject& object, int layer, int order) {
    auto* r = object.AddComponent<SpriteRenderer>();
    r->sortingLayer = layer;
    r->sortingOrder = order;
}

// All five boxes cover the same spot, so only the ranking separates them. Zone wins by layer 1
// although its order 0 is below Front's 5; Later and Back tie on both and fall back to creation
// order.
TEST(TapRanking, TopColliderFollowsDrawingOrderThenCreation) {
    PhysicsScene s;
    const auto sprite = [](Collider* c, int layer, int order) {
        AddSprite(c->gameObject(), layer, order);
    };
    auto* front = s.Box("Front", {0, 0}, {2, 2}, std::nullopt);
    sprite(front, 0, 5);
    auto* back = s.Box("Back", {0, 0}, {2, 2}, std::nullopt);
    sprite(back, 0, 1);
    auto* bare = s.Box("Bare", {0, 0}, {2, 2}, std::nullopt);
    auto* zone = s.Box("Zone", {0, 0}, {2, 2}, std::nullopt);
    zone->SetTrigger(true);
    sprite(zone, 1, 0);
    auto* later = s.Box("Later", {0, 0}, {2, 2}, std::nullopt);
    sprite(later, 0, 1);

    const TapRanking taps(s.world);
    EXPECT_EQ(taps.TopColliderAt({0.5f, 0.5f}), zone) << "highest sorting layer";
    EXPECT_EQ(taps.CollidersAt({0.5f, 0.5f}),
              (std::vector<Collider*>{zone, front, later, back, bare}))
        << "then order; equal sprites: created last first; no sprite: last of all";
    // Leaving out triggers drops Zone and moves the next in line up.
    EXPECT_EQ(taps.TopColliderAt({0.5f, 0.5f}, /*includeTriggers=*/false), front);
    EXPECT_EQ(taps.TopColliderAt({5, 5}), nullptr);
    // A position that is not a number gives an empty list.
    EXPECT_TRUE(taps.CollidersAt({std::nanf(""), 0}).empty());
}

/// Sprites around a tapped collider (sorting order each, layer 0), against another collider
/// created after it with a sprite of order 1 on its own object.
struct SpriteCase {
    const char* what;
    // Empty means no sprite on that object, which differs from a sprite of order 0.
    std::optional<int> grandparent, parent, own, child;
    bool onTop;  ///< the tapped collider ranks above the other one
};

class TapRankingSprites : public ::testing::TestWithParam<SpriteCase> {};

// The rival has order 1, so a case gives 2 to a sprite that should win for the tapped collider and
// 0 to one that should lose. In "ownBeforeBelow" the own 0 must count and the child's 2 must not,
// so the rival ends on top.
TEST_P(TapRankingSprites, RankByTheSpriteOnTheObjectElseBelowElseNearestAbove) {
    const SpriteCase c = GetParam();
    PhysicsScene s;
    GameObject* grandparent = s.scene.CreateObject("Grandparent");
    GameObject* parent = s.scene.CreateObject("Parent", grandparent);
    auto* tapped = s.Box("Tapped", {0, 0}, {2, 2}, std::nullopt, parent);
    GameObject* child = s.scene.CreateObject("Child", &tapped->gameObject());
    const auto place = [](GameObject* object, std::optional<int> order) {
        if (order) AddSprite(*object, 0, *order);
    };
    place(grandparent, c.grandparent);
    place(parent, c.parent);
    place(&tapped->gameObject(), c.own);
    place(child, c.child);
    // Created last, so it would also win a tie.
    auto* other = s.Box("Other", {0, 0}, {2, 2}, std::nullopt);
    AddSprite(other->gameObject(), 0, 1);

    EXPECT_EQ(TapRanking(s.world).TopColliderAt({0.5f, 0.5f}), c.onTop ? tapped : other);
}

// The values stand for grandparent, parent, own and child, in that order. "nearestAbove" and
// "nearestAboveLow" swap the same two orders, so taking the higher or the farther sprite fails one
// of them.
INSTANTIATE_TEST_SUITE_P(Lookup, TapRankingSprites,
                         ::testing::Values(SpriteCase{"own", {}, {}, 2, {}, true},
                                           SpriteCase{"below", {}, {}, {}, 2, true},
                                           SpriteCase{"above", {}, 2, {}, {}, true},
                                           SpriteCase{"ownBeforeBelow", {}, {}, 0, 2, false},
                                           SpriteCase{"belowBeforeAbove", {}, 2, {}, 0, false},
                                           SpriteCase{"nearestAbove", 0, 2, {}, {}, true},
                                           SpriteCase{"nearestAboveLow", 2, 0, {}, {}, false},
                                           SpriteCase{"none", {}, {}, {}, {}, false}),
                         [](const ::testing::TestParamInfo<SpriteCase>& info) {
                             // This becomes part of the test's name, so each must be unique and
                             // use only letters, digits and underscores.
                             return info.param.what;
                         });

// The hook is made before there is a physics world and is not made again afterwards, so it has to
// look the world up on every call.
TEST(TapRanking, HookAnswersTheObjectOfTheTopCollider) {
    test::TestRuntime game;
    Scene& scene = game.runtime.scenes().CreateScene("Taps");
    const auto hook = TapRanking::HookFor(game.runtime);
    EXPECT_EQ(hook({0, 0}), nullptr) << "no physics world yet";

    PhysicsWorld::Of(game.runtime);
    GameObject* crate = scene.CreateObject("Crate");
    // The body sits on the parent and the collider on the child, so the two possible answers are
    // different objects.
    crate->AddComponent<Rigidbody2D>();
    GameObject* lid = scene.CreateObject("Lid", crate);
    lid->local.position = {0, 2};
    lid->AddComponent<BoxCollider2D>();
    EXPECT_EQ(hook({0, 2}), lid) << "the collider's own object, not its body's";
    EXPECT_EQ(hook({0, 0}), nullptr);
}

}  // namespace
}  // namespace wr
