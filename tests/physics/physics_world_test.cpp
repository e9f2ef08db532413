/*
 * Runs small scenes through the physics world and compares poses, velocities and messages with
 * values worked out by hand. The tests share one pattern: build bodies with the scene helper, run
 * a number of fixed steps, then read the result from the body, the object or the world's queries.
 * Much of what they pin down is timing, that is, which changes act at once and which wait for the
 * next step. Message tests attach probes that write into a common journal, so the order of enters
 * and exits is checked along with their number. The last part runs the same pile twice and
 * compares the results bit for bit.
 */
#include <bit>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "physics/PhysicsTestScene.h"

namespace wr {
namespace {

using test::ContactProbe;
using test::Journal;
using test::PhysicsScene;
using Colliders = std::vector<Collider*>;

// Must match the frame time used by PhysicsScene::Steps, or the expected distances below no longer
// fit.
constexpr float kStep = 0.02f;
// A magnitude: the formulas subtract it, since gravity points down.
constexpr float kG = 9.81f;

// --- Gravity and the step ------------------------------------------------------------------

struct FallCase {
    float gravityScale;
    int steps;
};

class PhysicsFall : public ::testing::TestWithParam<FallCase> {};

// The error grows with the number of steps if the integration order or the step length changes, so
// cases of 1, 10 and 50 steps tell a wrong formula from rounding.
TEST_P(PhysicsFall, FallsTheDistanceOfTheFixedStep) {
    const FallCase c = GetParam();
    PhysicsScene s;
    auto* box = s.Box("Box", {0, 100});
    auto& rb = PhysicsScene::Body(box);
    rb.SetGravityScale(c.gravityScale);
    s.Steps(c.steps);
    // Box2D integrates velocity first, then position: after n steps the body fell
    // g·h²·n(n+1)/2 and moves at g·h·n.
    const float n = static_cast<float>(c.steps);
    // For scale 1 and 10 steps: 9.81 · 0.0004 · 55 = 0.216 fallen, at a speed of 9.81 · 0.02 · 10
    // = 1.962.
    const float fallen = c.gravityScale * kG * kStep * kStep * n * (n + 1) / 2;
    EXPECT_NEAR(rb.position().y, 100 - fallen, 1e-3);
    EXPECT_NEAR(rb.velocity().y, -c.gravityScale * kG * kStep * n, 1e-3);
    EXPECT_NEAR(box->gameObject().WorldPosition().y, 100 - fallen, 1e-3) << "pose written back";
    EXPECT_EQ(s.world.stepCount(), c.steps);
}

INSTANTIATE_TEST_SUITE_P(Steps, PhysicsFall,
                         ::testing::Values(FallCase{1, 1}, FallCase{1, 10}, FallCase{1, 50},
                                           FallCase{0, 50}, FallCase{2, 25}));

// Frames still run at time scale 0, but they bring no physics time. The position can be compared
// exactly because nothing has touched it.
TEST(PhysicsWorld, NoStepWhileTheTimeScaleIsZero) {
    PhysicsScene s;
    auto* box = s.Box("Box", {0, 10});
    s.game.runtime.SetTimeScale(0);
    s.Steps(30);
    EXPECT_EQ(s.world.stepCount(), 0);
    EXPECT_EQ(box->gameObject().WorldPosition().y, 10);
}

// A body lives in world space while its object stores a pose relative to its parent, so writing
// back has to undo the parent's rotation and offset. The velocity is in world axes too: 5 · 0.2 s
// moves the box from (10, 0) to (10, 1).
TEST(PhysicsWorld, ChildObjectOfAMovingBodyWritesItsLocalPose) {
    PhysicsScene s;
    GameObject* level = s.scene.CreateObject("Level");
    level->local.position = {10, 0};
    level->local.rotation = 90;
    auto* box = s.Box("Box", {0, 0}, {1, 1}, BodyType::Dynamic, level);
    auto& rb = PhysicsScene::Body(box);
    EXPECT_NEAR(rb.position().x, 10, 1e-5);
    rb.SetGravityScale(0);
    rb.SetVelocity({0, 5});
    s.Steps(10);
    // World (10, 1) under a parent turned 90°: local x runs along world y.
    EXPECT_NEAR(box->gameObject().WorldPosition().y, 1, 1e-4);
    EXPECT_NEAR(box->gameObject().local.position.x, 1, 1e-4);
    EXPECT_NEAR(box->gameObject().local.position.y, 0, 1e-4);
}

// The parent falls 9.81 · 0.0004 · 210 = 0.82 in 20 steps while the child body stays at world (3,
// 10). The child's local y must therefore grow by 0.82. Computed against the parent's old pose it
// would stay 0, and the child's world position would sink along with the parent.
TEST(PhysicsWorld, NestedBodiesMoveOnTheirOwnAndWriteParentsFirst) {
    PhysicsScene s;
    auto* parent = s.Box("Parent", {0, 10});
    auto* child = s.Box("Child", {3, 0}, {1, 1}, BodyType::Dynamic, &parent->gameObject());
    PhysicsScene::Body(child).SetGravityScale(0);  // hovers while its parent falls
    s.Steps(20);
    const Vec2 parentAt = PhysicsScene::Body(parent).position();
    EXPECT_LT(parentAt.y, 9.5f);
    EXPECT_NEAR(PhysicsScene::Body(child).position().y, 10, 1e-5) << "physics does not drag it";
    EXPECT_NEAR(child->gameObject().WorldPosition().x, 3, 1e-4);
    EXPECT_NEAR(child->gameObject().WorldPosition().y, 10, 1e-4)
        << "written against the new parent pose";
}

// --- Contact and trigger messages ----------------------------------------------------------

class PhysicsMessages : public ::testing::Test {
  protected:
    // Call this after the collider is built. Probes share the journal, so its order is the order
    // of delivery across objects. The object is returned for chaining further components.
    GameObject* Probed(Collider* c) {
        c->gameObject().AddComponent<ContactProbe>(journal);
        return &c->gameObject();
    }
    Journal journal;  // outlives the scene, whose unload still reports exits
    PhysicsScene s;
};

// The box starts with its bottom at 0.2, above the floor's top at 0, so the contact begins during
// the run. Two seconds are enough for it to settle and sleep; falling asleep must not be reported
// as an exit.
TEST_F(PhysicsMessages, RestingContactEntersOnceAndExitsWhenSeparated) {
    auto* ground = s.Ground();
    auto* box = s.Box("Box", {0, 0.7f});
    Probed(ground);
    Probed(box);
    s.Steps(100);
    EXPECT_EQ(journal, (Journal{"Ground.ContactEnter(Ground>Box)", "Box.ContactEnter(Box>Ground)"}))
        << "the older collider's object hears first, and only once while resting";
    EXPECT_TRUE(PhysicsScene::Body(box).isSleeping());

    journal.clear();
    // Moving the sleeping box by hand must still end the contact at the next step.
    box->gameObject().SetWorldPosition({0, 5});
    s.Steps(1);
    EXPECT_EQ(journal, (Journal{"Ground.ContactExit(Ground>Box)", "Box.ContactExit(Box>Ground)"}));
}

// The zone spans y 4.5 to 5.5 and the box has half-height 0.25, so they overlap while the box's
// centre is between 5.75 and 4.25. After 60 steps it has fallen 7.18, to about 0.82, and is well
// past the zone: one enter and one exit for each side.
TEST_F(PhysicsMessages, TriggerReportsEnterAndExitAndDoesNotPush) {
    auto* zone = s.Box("Zone", {0, 5}, {4, 1}, std::nullopt);
    zone->SetTrigger(true);
    auto* box = s.Box("Box", {0, 8}, {0.5f, 0.5f});
    Probed(zone);
    Probed(box);
    s.Steps(60);
    EXPECT_EQ(journal, (Journal{"Zone.TriggerEnter(Zone>Box)", "Box.TriggerEnter(Box>Zone)",
                                "Zone.TriggerExit(Zone>Box)", "Box.TriggerExit(Box>Zone)"}));
    const float n = 60;
    EXPECT_NEAR(PhysicsScene::Body(box).position().y, 8 - kG * kStep * kStep * n * (n + 1) / 2,
                1e-3)
        << "a trigger leaves the fall alone";
}

// A handler that counts its supports would see the wrong picture if the new contact came first, so
// the order is fixed here with a move that ends one contact and begins another in the same step.
TEST_F(PhysicsMessages, ExitsComeBeforeEntersOfTheSameStep) {
    auto* left = s.Box("Left", {-5, -0.5f}, {4, 1}, std::nullopt);
    auto* right = s.Box("Right", {5, -0.5f}, {4, 1}, std::nullopt);
    auto* box = s.Box("Box", {-5, 0.6f});
    Probed(left);
    Probed(right);
    Probed(box);
    s.Steps(40);
    journal.clear();
    // From one surface onto the other within one step.
    box->gameObject().SetWorldPosition({5, 0.51f});
    s.Steps(1);
    EXPECT_EQ(journal, (Journal{"Left.ContactExit(Left>Box)", "Box.ContactExit(Box>Left)",
                                "Right.ContactEnter(Right>Box)", "Box.ContactEnter(Box>Right)"}));
}

// The probe is switched off before the first step. Its own side stays silent, while the ground's
// probe still hears about the same contact.
TEST_F(PhysicsMessages, DisabledComponentsHearNothing) {
    auto* ground = s.Ground();
    auto* box = s.Box("Box", {0, 0.7f});
    Probed(ground);
    Probed(box)->GetComponent<ContactProbe>()->enabled = false;
    s.Steps(30);
    EXPECT_EQ(journal, (Journal{"Ground.ContactEnter(Ground>Box)"}));
}

// Leaving the simulation is immediate: exits, touching state, body count and point query all
// change inside SetActive, with no step between. Coming back is split: the body counts as
// simulated at once, but the enters wait for the next step, which finds the contact anew.
TEST_F(PhysicsMessages, DeactivatingEndsContactsAtOnceAndReactivatingRestoresThem) {
    auto* ground = s.Ground();
    auto* box = s.Box("Box", {0, 0.7f});
    Probed(ground);
    Probed(box);
    s.Steps(30);
    // Taken while the box rests, so the exact comparison later shows that neither gravity nor a
    // write-back moved it while it was inactive.
    const Vec2 rest = box->gameObject().WorldPosition();
    journal.clear();
    const size_t simulated = s.world.simulatedBodyCount();

    box->gameObject().SetActive(false);
    EXPECT_EQ(journal, (Journal{"Ground.ContactExit(Ground>Box)", "Box.ContactExit(Box>Ground)"}))
        << "exits go out as the body leaves, not a step later";
    EXPECT_FALSE(ground->IsTouching(*box));
    EXPECT_EQ(s.world.simulatedBodyCount(), simulated - 1);
    EXPECT_TRUE(s.world.CollidersContaining(rest).empty());
    s.Steps(20);
    EXPECT_EQ(box->gameObject().WorldPosition(), rest) << "out of the simulation, it stays put";
    EXPECT_EQ(journal.size(), 2u);

    journal.clear();
    box->gameObject().SetActive(true);
    EXPECT_EQ(s.world.simulatedBodyCount(), simulated);
    s.Steps(1);
    EXPECT_EQ(journal,
              (Journal{"Ground.ContactEnter(Ground>Box)", "Box.ContactEnter(Box>Ground)"}));
    EXPECT_EQ(s.world.CollidersContaining(rest), Colliders{box});
}

// A sleeping body is not stepped, so without a wake-up Upper would hang in the air where Lower
// used to be. Free to fall, it drops about one box height, well over the 0.5 asked for.
TEST_F(PhysicsMessages, DeactivatingASupportWakesWhatSleepsOnIt) {
    s.Ground();
    auto* lower = s.Box("Lower", {0, 0.5f});
    auto* upper = s.Box("Upper", {0, 1.6f});
    s.Steps(100);
    ASSERT_TRUE(PhysicsScene::Body(upper).isSleeping());
    const float restY = upper->gameObject().WorldPosition().y;
    lower->gameObject().SetActive(false);  // the monster under the hero bursts
    s.Steps(30);
    EXPECT_LT(upper->gameObject().WorldPosition().y, restY - 0.5f);
}

// Destruction is checked after a frame has run. The exits arrive once, the body and its shape are
// gone from the world, and the ground, still queried by pointer, keeps no record of the destroyed
// collider.
TEST_F(PhysicsMessages, DestroyingEndsContactsAndRemovesTheBody) {
    auto* ground = s.Ground();
    auto* box = s.Box("Box", {0, 0.7f});
    Probed(ground);
    Probed(box);
    s.Steps(30);
    journal.clear();
    const size_t bodies = s.world.bodyCount();
    const Vec2 at = box->gameObject().WorldPosition();
    s.game.runtime.Destroy(&box->gameObject());
    s.Steps(1);
    EXPECT_EQ(journal, (Journal{"Ground.ContactExit(Ground>Box)", "Box.ContactExit(Box>Ground)"}));
    EXPECT_EQ(s.world.bodyCount(), bodies - 1);
    EXPECT_TRUE(s.world.CollidersContaining(at).empty());
    EXPECT_EQ(s.world.CollidersContaining({0, -0.2f}), Colliders{ground});
    EXPECT_TRUE(s.world.contacts().TouchingColliders(*ground).empty());
    s.Steps(5);
    EXPECT_EQ(journal.size(), 2u);
}

// Deactivating sends exits at once, so this handler causes an exit in the middle of delivering an
// enter. The ground has heard its enter and gets the matching exit; the box has heard nothing and
// gets neither.
TEST_F(PhysicsMessages, SwitchingTheOtherSideOffDuringAnEnterKeepsEachSideConsistent) {
    // The ground's handler switches the box off while the box has not heard its enter yet:
    // the box must hear neither an exit before its enter nor an enter after its exit.
    class SwitchOff : public Component {
      public:
        void OnContactEnter(Collider&, Collider& other) override {
            other.gameObject().SetActive(false);
        }
    };
    auto* ground = s.Ground();
    auto* box = s.Box("Box", {0, 0.7f});
    // Probed adds the ContactProbe before SwitchOff, so the ground's enter is written down before
    // the box is switched off.
    Probed(ground)->AddComponent<SwitchOff>();
    Probed(box);
    s.Steps(30);
    EXPECT_EQ(journal,
              (Journal{"Ground.ContactEnter(Ground>Box)", "Ground.ContactExit(Ground>Box)"}));
}

// `enabled` is a public field, so a plain assignment calls no code and the world has to notice it
// when the next step begins. SetEnabled at the end is the other way: it takes effect without a
// step.
TEST_F(PhysicsMessages, PlainWriteToEnabledIsNoticedBeforeTheNextStep) {
    auto* ground = s.Ground();
    auto* box = s.Box("Box", {0, 0.7f});
    Probed(ground);
    s.Steps(30);
    journal.clear();
    box->enabled = false;
    s.Steps(1);
    EXPECT_EQ(journal, (Journal{"Ground.ContactExit(Ground>Box)"}));
    EXPECT_FALSE(box->isSimulated());
    // From a resting height of about 0.5, a free fall of 30 steps covers 9.81 · 0.0004 · 465 =
    // 1.82, which takes the centre below -1.
    s.Steps(30);
    EXPECT_LT(box->gameObject().WorldPosition().y, -1)
        << "without its collider the body falls through";
    box->SetEnabled(true);
    EXPECT_TRUE(box->isSimulated());
}

// A solid contact and a trigger overlap are separate kinds of contact, so the pair has to end as
// the one before it begins as the other. The exits go out inside SetTrigger, the enters at the
// next step.
TEST_F(PhysicsMessages, TurningATouchingColliderIntoATriggerChangesTheKindOfContact) {
    auto* ground = s.Ground();
    auto* box = s.Box("Box", {0, 0.7f});
    Probed(ground);
    Probed(box);
    s.Steps(30);
    journal.clear();
    // A trigger is not held up by the ground. Without gravity the box stays where it touches.
    PhysicsScene::Body(box).SetGravityScale(0);
    box->SetTrigger(true);
    EXPECT_EQ(journal, (Journal{"Ground.ContactExit(Ground>Box)", "Box.ContactExit(Box>Ground)"}));
    s.Steps(1);
    EXPECT_EQ(journal.size(), 4u);
    EXPECT_EQ(journal[2], "Ground.TriggerEnter(Ground>Box)");
    EXPECT_EQ(journal[3], "Box.TriggerEnter(Box>Ground)");
}

// The pair of Upper and Lower survives the change and must not report an exit. The check looks for
// that one message instead of an empty journal, because Lower's contact with the ground may end:
// Box2D does not collide kinematic with static bodies.
TEST_F(PhysicsMessages, ChangingBodyTypeKeepsSurvivingContactsQuiet) {
    s.Ground();
    auto* lower = s.Box("Lower", {0, 0.5f});
    auto* upper = s.Box("Upper", {0, 1.6f});
    Probed(lower);
    Probed(upper);
    s.Steps(40);
    journal.clear();
    // A dynamic body turned kinematic still touches the dynamic body on it.
    PhysicsScene::Body(lower).SetBodyType(BodyType::Kinematic);
    s.Steps(3);
    EXPECT_TRUE(std::find(journal.begin(), journal.end(), "Upper.ContactExit(Upper>Lower)") ==
                journal.end())
        << ::testing::PrintToString(journal);
    EXPECT_TRUE(upper->IsTouching(*lower));
}

// The body is disabled while its parent is inactive, so activating the parent does not put it into
// the simulation. A later plain write of true has to be picked up by the steps, although no enable
// call was made for it.
TEST(PhysicsWorld, BodyWhoseEnabledIsWrittenBackOnJoinsTheSimulation) {
    PhysicsScene s;
    GameObject* holder = s.scene.CreateObject("Holder");
    holder->SetActive(false);
    GameObject* o = s.scene.CreateObject("Crate", holder);
    o->local.position = {0, 5};
    auto* rb = o->AddComponent<Rigidbody2D>();
    o->AddComponent<BoxCollider2D>();
    rb->enabled = false;
    holder->SetActive(true);  // awoken, but never enabled by the lifecycle
    s.Steps(5);
    EXPECT_FALSE(rb->isSimulated());
    EXPECT_EQ(o->WorldPosition().y, 5);
    rb->enabled = true;
    s.Steps(5);
    EXPECT_TRUE(rb->isSimulated());
    EXPECT_LT(o->WorldPosition().y, 5);
}

// --- Is touching -----------------------------------------------------------------------------

TEST(PhysicsWorld, IsTouchingAnswersFromTheLastStep) {
    PhysicsScene s;
    auto* ground = s.Ground();
    auto* box = s.Box("Box", {0, 0.7f});
    auto* far = s.Box("Far", {10, 5});
    // Touching is an answer recorded by a step, not a geometry test made on the call. So it is
    // false before the first step, and after a move it keeps the old answer until the next one.
    EXPECT_FALSE(box->IsTouching(*ground)) << "no step yet";
    s.Steps(30);
    EXPECT_TRUE(box->IsTouching(*ground));
    EXPECT_TRUE(ground->IsTouching(*box));
    EXPECT_TRUE(PhysicsScene::Body(box).IsTouching(*ground));
    EXPECT_FALSE(box->IsTouching(*box));
    EXPECT_FALSE(far->IsTouching(*ground));
    EXPECT_EQ(s.world.contacts().TouchingColliders(*ground), Colliders{box});

    box->gameObject().SetWorldPosition({0, 5});
    EXPECT_TRUE(box->IsTouching(*ground)) << "moved, but not stepped yet";
    s.Steps(1);
    EXPECT_FALSE(box->IsTouching(*ground));
}

// --- Child colliders -------------------------------------------------------------------------

TEST(PhysicsWorld, ChildColliderBelongsToTheNearestBodyAbove) {
    PhysicsScene s;
    GameObject* hero = s.scene.CreateObject("Hero");
    hero->local.position = {0, 10};
    auto* rb = hero->AddComponent<Rigidbody2D>();
    GameObject* arm = s.scene.CreateObject("Arm", hero);
    arm->local.position = {1, 0};
    GameObject* hand = s.scene.CreateObject("Hand", arm);
    hand->local.position = {0.5f, 0};
    auto* box = hand->AddComponent<BoxCollider2D>();
    box->SetSize({0.4f, 0.4f});

    // The hand sits two levels below the hero, with an arm between them that has no body. The
    // collider looks upward past the arm and attaches to the hero's body, so one body exists for
    // three objects. Its shape lies at 1 + 0.5 = 1.5 from the body's origin.
    EXPECT_EQ(box->attachedRigidbody(), rb);
    EXPECT_EQ(&box->bodyObject(), hero);
    EXPECT_EQ(s.world.bodyCount(), 1u);
    EXPECT_EQ(rb->attachedColliders(), Colliders{box});
    EXPECT_NEAR(rb->worldCenterOfMass().x, 1.5f, 1e-5) << "mass sits where the shape is";
    EXPECT_EQ(s.world.CollidersContaining({1.5f, 10}), Colliders{box});

    s.Steps(10);
    // The hero keeps falling, so the height has to be read again before a point is tested.
    const float y = hero->WorldPosition().y;
    EXPECT_LT(y, 10);
    EXPECT_EQ(s.world.CollidersContaining({1.5f, y}), Colliders{box})
        << "the shape travels with the body";
    EXPECT_EQ(hand->local.position, (Vec2{0.5f, 0})) << "a child collider is not written to";

    // Moving the child within the body moves the shape.
    arm->local.position = {-1, 0};
    // The mark is set on the arm, not on the hand that owns the collider, so a change anywhere
    // between body and collider must reach the shape. The new offset is -1 + 0.5 = -0.5.
    arm->MarkTransformChanged();
    s.Steps(1);
    const float y2 = hero->WorldPosition().y;
    EXPECT_EQ(s.world.CollidersContaining({-0.5f, y2}), Colliders{box});
    EXPECT_TRUE(s.world.CollidersContaining({1.5f, y2}).empty());
}

// A parent without a body plays no part: the static body belongs to the plank itself and takes its
// world position, (3, 0) + (1, 2) = (4, 2).
TEST(PhysicsWorld, ColliderWithoutBodyAboveGetsAStaticBodyOfItsOwn) {
    PhysicsScene s;
    GameObject* shelf = s.scene.CreateObject("Shelf");
    shelf->local.position = {3, 0};
    GameObject* plank = s.scene.CreateObject("Plank", shelf);
    plank->local.position = {1, 2};
    auto* box = plank->AddComponent<BoxCollider2D>();
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_EQ(&box->bodyObject(), plank);
    s.Steps(20);
    EXPECT_EQ(plank->WorldPosition(), (Vec2{4, 2})) << "static: never moved by gravity";
    EXPECT_EQ(s.world.CollidersContaining({4, 2}), Colliders{box});
}

// Components can be added in either order. Adding the body second hands the collider over at once:
// the static body it had is dropped, so the count stays 1 instead of rising to 2, and the box can
// fall.
TEST(PhysicsWorld, BodyAddedAfterItsColliderTakesItOver) {
    PhysicsScene s;
    auto* box = s.Box("Box", {0, 10}, {1, 1}, std::nullopt);
    ASSERT_EQ(box->attachedRigidbody(), nullptr);
    auto* rb = box->gameObject().AddComponent<Rigidbody2D>();
    EXPECT_EQ(box->attachedRigidbody(), rb);
    EXPECT_EQ(s.world.bodyCount(), 1u) << "the collider's own static body is gone";
    s.Steps(10);
    EXPECT_LT(box->gameObject().WorldPosition().y, 10);
}

// Scale (3, 2) turns the unit box into half-sizes 1.5 and 1, so x = 1.4 is inside and 1.6 outside.
// The ball is scaled by 4 along y but stays a circle of radius 0.5 · 4 = 2, which is why it
// reaches 11.9 along x.
TEST(PhysicsWorld, ObjectScaleScalesTheShapes) {
    PhysicsScene s;
    auto* box = s.Box("Box", {0, 0}, {1, 1}, std::nullopt);
    box->gameObject().local.scale = {3, 2};
    box->gameObject().MarkTransformChanged();
    s.Steps(1);
    EXPECT_TRUE(box->OverlapPoint({1.4f, 0.9f}));
    EXPECT_FALSE(box->OverlapPoint({1.6f, 0}));
    auto* ball = s.Ball("Ball", {10, 0}, 0.5f, std::nullopt);
    ball->gameObject().local.scale = {1, 4};  // the larger factor applies
    ball->gameObject().MarkTransformChanged();
    s.Steps(1);
    EXPECT_TRUE(ball->OverlapPoint({11.9f, 0}));
}

// --- Moves -----------------------------------------------------------------------------------

TEST(PhysicsWorld, KinematicMoveReachesItsTargetInOneStepAndStops) {
    PhysicsScene s;
    auto* platform = s.Box("Platform", {0, 0}, {2, 0.5f}, BodyType::Kinematic);
    auto& rb = PhysicsScene::Body(platform);
    // To arrive in one step the body needs a velocity of 0.8 / 0.02 = 40 along x for that step.
    // The checks afterwards make sure that this velocity does not remain and carry the platform
    // on.
    rb.MovePosition({0.8f, 0.3f});
    rb.MoveRotation(30);
    EXPECT_EQ(rb.position(), (Vec2{0, 0})) << "takes effect at the next step";
    s.Steps(1);
    EXPECT_NEAR(rb.position().x, 0.8f, 1e-5);
    EXPECT_NEAR(rb.position().y, 0.3f, 1e-5);
    EXPECT_NEAR(rb.rotation(), 30, 1e-3);
    EXPECT_EQ(rb.velocity(), (Vec2{0, 0})) << "the move's velocity lasts one step";
    s.Steps(5);
    EXPECT_NEAR(platform->gameObject().WorldPosition().x, 0.8f, 1e-5);
}

// The move replaces the body's own velocity for one step and then gives it back. In the first step
// x stays 0 instead of drifting; in the second the velocity of 1 moves it by 1 · 0.02 = 0.02.
TEST(PhysicsWorld, KinematicMoveKeepsItsOwnVelocity) {
    PhysicsScene s;
    auto& rb = PhysicsScene::Body(s.Box("Belt", {0, 0}, {2, 0.5f}, BodyType::Kinematic));
    rb.SetVelocity({1, 0});
    rb.MovePosition({0, 0.5f});
    s.Steps(1);
    EXPECT_NEAR(rb.position().y, 0.5f, 1e-5);
    EXPECT_NEAR(rb.position().x, 0, 1e-5);
    EXPECT_EQ(rb.velocity(), (Vec2{1, 0}));
    s.Steps(1);
    EXPECT_NEAR(rb.position().x, 0.02f, 1e-5);
}

// Gravity alone would shift the body by 9.81 · 0.0004 = 0.0039 within the step, far more than the
// tolerance, and damping would shorten the way as well. Landing on the target means that the move
// makes up for both.
TEST(PhysicsWorld, DynamicMoveLandsOnTheTarget) {
    PhysicsScene s;
    auto& rb = PhysicsScene::Body(s.Box("Crate", {0, 5}));
    rb.SetLinearDamping(0.5f);
    rb.MovePosition({0.5f, 5.2f});
    s.Steps(1);
    EXPECT_NEAR(rb.position().x, 0.5f, 1e-4);
    EXPECT_NEAR(rb.position().y, 5.2f, 1e-4);
}

// The platform is moved through its object, not through MovePosition. It still has to wake the
// sleeping box and push it upward; a body that merely jumped to each new pose would not carry its
// load smoothly.
TEST(PhysicsWorld, AnimatedKinematicPlatformCarriesWhatRestsOnIt) {
    PhysicsScene s;
    auto* platform = s.Box("Door", {0, 0}, {4, 0.5f}, BodyType::Kinematic);
    auto* box = s.Box("Box", {0, 0.8f});
    s.Steps(60);
    ASSERT_TRUE(PhysicsScene::Body(box).isSleeping());
    const float gap =
        box->gameObject().WorldPosition().y - platform->gameObject().WorldPosition().y;
    // An animation lifts the door 0.04 per frame, as the animator does: local pose and version.
    GameObject& door = platform->gameObject();
    // 25 frames of 0.04 end at exactly 1.0, which is 2 units per second at this frame time.
    for (int i = 1; i <= 25; ++i) {
        door.local.position.y = 0.04f * static_cast<float>(i);
        door.MarkTransformChanged();
        s.Steps(1);
    }
    EXPECT_EQ(door.local.position.y, 1.0f) << "the animated pose is not overwritten";
    EXPECT_NEAR(PhysicsScene::Body(platform).position().y, 1.0f, 1e-4);
    EXPECT_NEAR(box->gameObject().WorldPosition().y - 1.0f, gap, 0.02f) << "carried up, on top";
}

// The ledge's top goes from 0 to 0.3 in one jump, into the space of a sleeping box. The box has to
// wake and be pushed out upward by the same 0.3.
TEST(PhysicsWorld, StaticColliderMovedByHandLiftsWhatSleepsOnIt) {
    PhysicsScene s;
    auto* ledge = s.Box("Ledge", {0, -0.25f}, {4, 0.5f}, std::nullopt);
    auto* box = s.Box("Box", {0, 0.6f});
    s.Steps(60);
    ASSERT_TRUE(PhysicsScene::Body(box).isSleeping());
    const float rest = box->gameObject().WorldPosition().y;
    ledge->gameObject().SetWorldPosition({0, 0.05f});
    s.Steps(20);
    EXPECT_NEAR(box->gameObject().WorldPosition().y, rest + 0.3f, 0.02f);
}

// A write to the object is a teleport for a dynamic body: position changes, velocity stays, and
// the next step goes on from there. With v = (2, -1.962) after 10 steps, the step after the move
// gives y velocity -2.158, so the body ends at about (-19.96, 4.957).
TEST(PhysicsWorld, TeleportByHandMovesTheBodyAndKeepsItsVelocity) {
    PhysicsScene s;
    auto* box = s.Box("Box", {0, 50});
    auto& rb = PhysicsScene::Body(box);
    rb.SetVelocity({2, 0});
    s.Steps(10);
    const Vec2 v = rb.velocity();
    box->gameObject().SetWorldPosition({-20, 5});  // a portal
    EXPECT_NE(rb.position().x, -20) << "the body follows before the next step";
    s.Steps(1);
    const Vec2 expectedVelocity{v.x, v.y - kG * kStep};
    EXPECT_NEAR(rb.velocity().x, expectedVelocity.x, 1e-4);
    EXPECT_NEAR(rb.velocity().y, expectedVelocity.y, 1e-4);
    EXPECT_NEAR(rb.position().x, -20 + expectedVelocity.x * kStep, 1e-4);
    EXPECT_NEAR(rb.position().y, 5 + expectedVelocity.y * kStep, 1e-4);
}

// The new position must reach the body before the step looks for overlaps; otherwise the enter
// would come one step late. Gravity is off so that the box stays at the height of the zone.
TEST(PhysicsWorld, TeleportedBodyMeetsATriggerInTheNextStep) {
    Journal journal;  // outlives the scene, whose unload still reports exits
    PhysicsScene s;
    auto* zone = s.Box("Zone", {20, 0}, {2, 2}, std::nullopt);
    zone->SetTrigger(true);
    zone->gameObject().AddComponent<ContactProbe>(journal);
    auto* box = s.Box("Box", {0, 0}, {0.5f, 0.5f});
    PhysicsScene::Body(box).SetGravityScale(0);
    s.Steps(2);
    box->gameObject().SetWorldPosition({20, 0});
    s.Steps(1);
    EXPECT_EQ(journal, (Journal{"Zone.TriggerEnter(Zone>Box)"}));
}

// The counterpart to MovePosition: no step runs in this test, yet body, object and point query
// already agree on the new pose.
TEST(PhysicsWorld, SetPositionAndRotationActAtOnce) {
    PhysicsScene s;
    auto* box = s.Box("Box", {0, 0}, {1, 1}, BodyType::Kinematic);
    auto& rb = PhysicsScene::Body(box);
    rb.SetPosition({3, 4});
    rb.SetRotation(90);
    EXPECT_EQ(rb.position(), (Vec2{3, 4}));
    EXPECT_NEAR(rb.rotation(), 90, 1e-4);
    EXPECT_EQ(box->gameObject().WorldPosition(), (Vec2{3, 4}));
    EXPECT_NEAR(box->gameObject().WorldRotation(), 90, 1e-4);
    EXPECT_EQ(s.world.CollidersContaining({3, 4}), Colliders{box});
}

// --- Forces and impulses ---------------------------------------------------------------------

class PhysicsForces : public ::testing::TestWithParam<float> {
  protected:
    // Members are built before this body runs, so the scene is ready here although it is declared
    // further down. Gravity is off so that the velocities measured come from the forces alone.
    PhysicsForces() {
        rb = &PhysicsScene::Body(s.Box("Box", {0, 0}));
        rb->SetGravityScale(0);
        rb->SetMass(GetParam());
    }
    PhysicsScene s;
    Rigidbody2D* rb = nullptr;
};

// For mass 0.5 the step gives (10 · 0.02 / 0.5, 25 · 0.02 / 0.5) = (0.4, 1). The three further
// steps would multiply this if the force were not cleared after use.
TEST_P(PhysicsForces, ForceActsForOneStepAsForceTimesTheStep) {
    const float m = GetParam();
    EXPECT_NEAR(rb->mass(), m, 1e-6);
    rb->AddForce({10, 25});
    EXPECT_EQ(rb->velocity(), (Vec2{0, 0})) << "an ordinary force waits for the step";
    s.Steps(1);
    EXPECT_NEAR(rb->velocity().x, 10 * kStep / m, 1e-5);
    EXPECT_NEAR(rb->velocity().y, 25 * kStep / m, 1e-5);
    s.Steps(3);
    EXPECT_NEAR(rb->velocity().y, 25 * kStep / m, 1e-5) << "and acts for that step only";
}

// An impulse is a change of momentum, so the step length does not enter: for mass 4, (1, -2) gives
// (0.25, -0.5). It is read before a step has run, and the later steps must not apply it again.
TEST_P(PhysicsForces, ImpulseActsAtOnce) {
    const float m = GetParam();
    rb->AddImpulse({1, -2});
    EXPECT_NEAR(rb->velocity().x, 1 / m, 1e-5);
    EXPECT_NEAR(rb->velocity().y, -2 / m, 1e-5);
    s.Steps(2);
    EXPECT_NEAR(rb->velocity().x, 1 / m, 1e-5);
}

// The point is half a unit right of the centre, so an upward push of 10 gives a torque of 0.5 · 10
// = 5, counter-clockwise and positive.
TEST_P(PhysicsForces, ForceOffCentreAlsoSpins) {
    rb->AddForceAtPosition({0, 10}, {0.5f, 0});
    s.Steps(1);
    EXPECT_GT(rb->angularVelocity(), 0) << "counter-clockwise";
    // Clears the spin from the force, so that the sign checked next comes from the impulse.
    rb->SetAngularVelocity(0);
    rb->AddImpulseAtPosition({0, -1}, {0.5f, 0});
    EXPECT_LT(rb->angularVelocity(), 0);
}

TEST_P(PhysicsForces, TorqueActsForOneStep) {
    // A unit box of mass m: I = m·(1² + 1²)/12.
    const float inertia = GetParam() / 6;
    // The default damping would take about 0.1 % off the spin in one step, which is more than the
    // tolerance allows.
    rb->SetAngularDamping(0);
    rb->AddTorque(3);
    s.Steps(1);
    // The component reports degrees per second while the formula gives radians, hence the factor
    // 180/π. For mass 1: 3 · 0.02 · 6 · 57.3 = 20.6.
    EXPECT_NEAR(rb->angularVelocity(), 3 * kStep / inertia * 57.2957795f, 1e-2);
    rb->SetAngularVelocity(0);
    rb->AddAngularImpulse(0.5f);
    EXPECT_NEAR(rb->angularVelocity(), 0.5f / inertia * 57.2957795f, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Masses, PhysicsForces, ::testing::Values(0.5f, 1.0f, 4.0f));

// Area 2 · 3 at density 1 gives 6, and halving the density gives 3. Both changes are read back
// with no step between, so the mass is recomputed in the setters or on reading.
TEST(PhysicsWorld, AutomaticMassComesFromAreaAndDensity) {
    PhysicsScene s;
    auto* box = s.Box("Box", {0, 0}, {2, 3});
    auto& rb = PhysicsScene::Body(box);
    EXPECT_NEAR(rb.mass(), 1, 1e-6) << "a set mass by default, whatever the size";
    rb.SetUseAutoMass(true);
    EXPECT_NEAR(rb.mass(), 6, 1e-5);
    box->SetDensity(0.5f);
    EXPECT_NEAR(rb.mass(), 3, 1e-5);
}

// The same body first hovers, then falls 0.82 in 20 steps, from 5 to about 4.18.
TEST(PhysicsWorld, BodyTypeChangesAtRunTime) {
    PhysicsScene s;
    auto* hero = s.Box("Hero", {0, 5}, {1, 1}, BodyType::Kinematic);  // hovering with wings
    s.Steps(20);
    EXPECT_EQ(hero->gameObject().WorldPosition().y, 5);
    PhysicsScene::Body(hero).SetBodyType(BodyType::Dynamic);
    s.Steps(20);
    EXPECT_LT(hero->gameObject().WorldPosition().y, 4.5f);
}

// The box has a gap of 0.1 to fall, then rests long enough within 1.2 s to sleep by itself. WakeUp
// and Sleep change the state without a step.
TEST(PhysicsWorld, SleepAndWake) {
    PhysicsScene s;
    s.Ground();
    auto& rb = PhysicsScene::Body(s.Box("Box", {0, 0.6f}));
    s.Steps(60);
    EXPECT_TRUE(rb.isSleeping());
    rb.WakeUp();
    EXPECT_FALSE(rb.isSleeping());
    rb.Sleep();
    EXPECT_TRUE(rb.isSleeping());
}

// --- Point queries ---------------------------------------------------------------------------

TEST(PhysicsWorld, PointQueryListsEveryShapeThereOldestFirst) {
    PhysicsScene s;
    auto* ball = s.Ball("Ball", {0.5f, 0.5f}, 1, std::nullopt);
    auto* zone = s.Box("Zone", {0, 0}, {2, 2}, std::nullopt);
    zone->SetTrigger(true);
    auto* crate = s.Box("Crate", {0, 0}, {2, 2}, BodyType::Kinematic);
    // No body of its own: the lid attaches to the crate's body, so one body carries two shapes and
    // the query has to list both.
    auto* lid = s.Box("Lid", {0, 0.8f}, {2, 0.5f}, std::nullopt, &crate->gameObject());
    s.Box("Beside", {5, 0}, {2, 2}, std::nullopt);

    // The point is 0.4 from the ball's centre, inside both squares, and within the lid's span of y
    // 0.55 to 1.05. The order expected is the order of creation, not of distance or body type.
    EXPECT_EQ(s.world.CollidersContaining({0.5f, 0.9f}), (Colliders{ball, zone, crate, lid}))
        << "triggers too, and each collider of a body";
    // Nearly 2 units from the ball's centre and below the lid, so just the two squares remain.
    EXPECT_EQ(s.world.CollidersContaining({-0.9f, -0.9f}), (Colliders{zone, crate}));
    EXPECT_TRUE(s.world.CollidersContaining({std::nanf(""), 0}).empty());
    EXPECT_TRUE(s.world.CollidersContaining({1e9f, 0}).empty()) << "beyond the usable world";
}

// (0.6, 0.6) is 0.85 from the centre and inside the radius of 1; (0.9, 0.9) is 1.27 away, though
// still within the circle's bounding box. The turned bar does the same for rotation: it now
// reaches 1 along y and 0.1 along x.
TEST(PhysicsWorld, PointQueryTestsTheShapeNotItsBox) {
    PhysicsScene s;
    auto* ball = s.Ball("Ball", {0, 0}, 1, std::nullopt);
    EXPECT_EQ(s.world.CollidersContaining({0.6f, 0.6f}), Colliders{ball});
    EXPECT_TRUE(s.world.CollidersContaining({0.9f, 0.9f}).empty())
        << "inside the box, outside the circle";
    auto* turned = s.Box("Turned", {5, 0}, {2, 0.2f}, std::nullopt);
    turned->gameObject().SetWorldRotation(90);
    // The rotation was written to the object; a step brings it to the shape before the query.
    s.Steps(1);
    EXPECT_EQ(s.world.CollidersContaining({5, 0.9f}), Colliders{turned});
    EXPECT_TRUE(s.world.CollidersContaining({5.9f, 0}).empty());
}

// --- Determinism -----------------------------------------------------------------------------

std::vector<uint32_t> RunPile() {
    // A scene of its own for the run, so that nothing is carried over from an earlier one.
    PhysicsScene s;
    s.Ground();
    s.Box("WallL", {-6, 5}, {1, 10}, std::nullopt);
    s.Box("WallR", {6, 5}, {1, 10}, std::nullopt);
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < 20; ++i) {
        // Columns are 0.31 apart, less than the shapes' width, and each shape starts 1.1 higher
        // than the last, so they fall onto one another and make many contacts between the walls.
        const Vec2 at{-3.0f + 0.31f * static_cast<float>(i % 10),
                      1.0f + 1.1f * static_cast<float>(i)};
        Collider* c =
            i % 2 ? static_cast<Collider*>(s.Ball("B" + std::to_string(i), at, 0.4f))
                  : static_cast<Collider*>(s.Box("Q" + std::to_string(i), at, {0.7f, 0.5f}));
        c->gameObject().local.rotation = 7.0f * static_cast<float>(i);
        c->gameObject().MarkTransformChanged();
        bodies.push_back(&PhysicsScene::Body(c));
    }
    s.Steps(150);
    // A disturbance halfway, so that the comparison also covers an impulse applied to a pile that
    // has already formed.
    bodies[3]->AddImpulse({2, 3});
    s.Steps(150);
    std::vector<uint32_t> bits;
    for (Rigidbody2D* rb : bodies) {
        // The raw bits are kept because a float comparison would treat 0 and -0 as equal and NaN
        // as different from itself.
        bits.push_back(std::bit_cast<uint32_t>(rb->position().x));
        bits.push_back(std::bit_cast<uint32_t>(rb->position().y));
        bits.push_back(std::bit_cast<uint32_t>(rb->rotation()));
    }
    return bits;
}

// Both runs happen in one process, one after the other, so state left behind by the first scene
// would show up as a difference in the second.
TEST(PhysicsWorld, TwoRunsGiveTheSamePositionsBitForBit) {
    const auto first = RunPile();
    const auto second = RunPile();
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace wr
