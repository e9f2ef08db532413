/*
 * Feeds unusable numbers to the physics layer and checks that they are stopped before Box2D sees
 * them. A table of cases pairs one bad setter call with a check that the old value survived, and a
 * shared test runs steps around the call. The remaining tests cover values that arrive by other
 * ways: a pose or scale written to the object, a body flying out of the world, and gravity. The
 * log is captured in memory, because naming the object and the field in the message is part of
 * what is tested. An object that is refused stays out of the simulation and comes back once its
 * values are usable.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "physics/PhysicsTestScene.h"
#include "platform/physics/PhysicsLimits.h"

namespace wr {
namespace {

using test::CapturedLog;
using test::PhysicsScene;

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// Both texts must occur in the same line, so an error about one object cannot pair up with a field
// named in another line. An empty list gives false.
bool AnyLineHas(const std::vector<std::string>& lines, const std::string& a, const std::string& b) {
    for (const auto& line : lines)
        if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
    return false;
}

// Every setter refuses what Box2D would abort on, names the object and the field, and leaves
// the body as it was. The world keeps stepping afterwards.

struct Refusal {
    const char* name;
    const char* field;  ///< must appear in the error line
    // Makes the one bad call, on a body that has already been through a step.
    std::function<void(Rigidbody2D&, BoxCollider2D&)> act;
    // Runs after twenty more steps, so it also catches a value that was stored and took effect
    // later.
    std::function<void(const Rigidbody2D&, const BoxCollider2D&)> unchanged;
};

// Without this, gtest would print the bytes of the std::function members when a case fails.
void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.name;
}

class PhysicsRefusal : public ::testing::TestWithParam<Refusal> {};

// The log is captured before the scene is built, so messages from building it and tearing it down
// land there too: locals are destroyed in reverse order, and the default logger comes back last.
TEST_P(PhysicsRefusal, RefusedLoggedAndHarmless) {
    const Refusal& r = GetParam();
    CapturedLog log;
    PhysicsScene s;
    auto* box = s.Box("Box", {0, 5});
    auto& rb = PhysicsScene::Body(box);
    // With no gravity the box stays at exactly (0, 5) with zero velocity, which lets the
    // `unchanged` checks compare without a tolerance.
    rb.SetGravityScale(0);
    s.Steps(1);
    r.act(rb, *box);
    // Gives a bad value that slipped through the chance to do its damage inside the step.
    s.Steps(20);
    EXPECT_TRUE(AnyLineHas(log.Lines("error"), "'Box'", r.field))
        << ::testing::PrintToString(log.Lines("error"));
    r.unchanged(rb, *box);
    EXPECT_TRUE(box->isSimulated());
    EXPECT_TRUE(IsFinite(rb.position()));
}

// Expected values are the state before the call. Position (0, 5) and size (1, 1) come from the
// builder call, gravity scale 0 from the test body, and the others are component defaults. Case
// names become part of the test name, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Setters, PhysicsRefusal,
    ::testing::Values(
        Refusal{"VelocityNaN", "velocity",
                [](auto& rb, auto&) {
                    rb.SetVelocity({kNaN, 1});
                },
                [](auto& rb, auto&) {
                    EXPECT_EQ(rb.velocity(), (Vec2{0, 0}));
                }},
        Refusal{"AngularVelocityInf", "angularVelocity",
                [](auto& rb, auto&) { rb.SetAngularVelocity(kInf); },
                [](auto& rb, auto&) { EXPECT_EQ(rb.angularVelocity(), 0); }},
        Refusal{"ForceInf", "AddForce",
                [](auto& rb, auto&) {
                    rb.AddForce({kInf, 0});
                },
                [](auto& rb, auto&) {
                    EXPECT_EQ(rb.velocity(), (Vec2{0, 0}));
                }},
        Refusal{"ForceAtNaNPoint", "AddForceAtPosition",
                [](auto& rb, auto&) {
                    rb.AddForceAtPosition({1, 0}, {kNaN, 0});
                },
                [](auto& rb, auto&) {
                    EXPECT_EQ(rb.velocity(), (Vec2{0, 0}));
                }},
        Refusal{"ImpulseNaN", "AddImpulse",
                [](auto& rb, auto&) {
                    rb.AddImpulse({0, kNaN});
                },
                [](auto& rb, auto&) {
                    EXPECT_EQ(rb.velocity(), (Vec2{0, 0}));
                }},
        Refusal{"TorqueNaN", "AddTorque", [](auto& rb, auto&) { rb.AddTorque(kNaN); },
                [](auto& rb, auto&) { EXPECT_EQ(rb.angularVelocity(), 0); }},
        Refusal{"MassZero", "mass", [](auto& rb, auto&) { rb.SetMass(0); },
                [](auto& rb, auto&) { EXPECT_FLOAT_EQ(rb.mass(), 1); }},
        Refusal{"MassNegative", "mass", [](auto& rb, auto&) { rb.SetMass(-3); },
                [](auto& rb, auto&) { EXPECT_FLOAT_EQ(rb.mass(), 1); }},
        Refusal{"DampingNegative", "linearDamping",
                [](auto& rb, auto&) { rb.SetLinearDamping(-1); },
                [](auto& rb, auto&) { EXPECT_EQ(rb.linearDamping(), 0); }},
        Refusal{"AngularDampingNaN", "angularDamping",
                [](auto& rb, auto&) { rb.SetAngularDamping(kNaN); },
                [](auto& rb, auto&) { EXPECT_FLOAT_EQ(rb.angularDamping(), 0.05f); }},
        Refusal{"GravityScaleInf", "gravityScale",
                [](auto& rb, auto&) { rb.SetGravityScale(kInf); },
                [](auto& rb, auto&) { EXPECT_EQ(rb.gravityScale(), 0); }},
        Refusal{"PositionNaN", "position",
                [](auto& rb, auto&) {
                    rb.SetPosition({kNaN, kNaN});
                },
                [](auto& rb, auto&) {
                    EXPECT_EQ(rb.position(), (Vec2{0, 5}));
                }},
        Refusal{"PositionHuge", "position",
                [](auto& rb, auto&) {
                    // Finite, yet refused: coordinates have an upper bound as well.
                    rb.SetPosition({1e9f, 0});
                },
                [](auto& rb, auto&) {
                    EXPECT_EQ(rb.position(), (Vec2{0, 5}));
                }},
        Refusal{"RotationNaN", "rotation", [](auto& rb, auto&) { rb.SetRotation(kNaN); },
                [](auto& rb, auto&) { EXPECT_EQ(rb.rotation(), 0); }},
        Refusal{"MovePositionInf", "MovePosition",
                [](auto& rb, auto&) {
                    rb.MovePosition({0, kInf});
                },
                [](auto& rb, auto&) {
                    // A move takes effect at a step, so it is the position after the twenty steps
                    // that counts.
                    EXPECT_EQ(rb.position(), (Vec2{0, 5}));
                }},
        Refusal{"MoveRotationNaN", "MoveRotation", [](auto& rb, auto&) { rb.MoveRotation(kNaN); },
                [](auto& rb, auto&) { EXPECT_EQ(rb.rotation(), 0); }},
        Refusal{"SizeZero", "size",
                [](auto&, auto& box) {
                    box.SetSize({0, 0});
                },
                [](auto&, auto& box) {
                    EXPECT_EQ(box.size(), (Vec2{1, 1}));
                }},
        Refusal{"SizeNegative", "size",
                [](auto&, auto& box) {
                    box.SetSize({-1, 1});
                },
                [](auto&, auto& box) {
                    EXPECT_EQ(box.size(), (Vec2{1, 1}));
                }},
        Refusal{"SizeNaN", "size",
                [](auto&, auto& box) {
                    box.SetSize({kNaN, 1});
                },
                [](auto&, auto& box) {
                    EXPECT_EQ(box.size(), (Vec2{1, 1}));
                }},
        Refusal{"OffsetInf", "offset",
                [](auto&, auto& box) {
                    box.SetOffset({kInf, 0});
                },
                [](auto&, auto& box) {
                    EXPECT_EQ(box.offset(), (Vec2{0, 0}));
                }},
        Refusal{"DensityNegative", "density", [](auto&, auto& box) { box.SetDensity(-1); },
                [](auto&, auto& box) { EXPECT_EQ(box.density(), 1); }},
        Refusal{"FrictionNegative", "material",
                [](auto&, auto& box) {
                    box.SetMaterial({-0.5f, 0});
                },
                [](auto&, auto& box) { EXPECT_EQ(box.material(), PhysicsMaterial2D{}); }},
        Refusal{"BouncinessAboveOne", "material",
                [](auto&, auto& box) {
                    // The bounciness alone refuses the whole material; the friction passed with it
                    // is not the problem.
                    box.SetMaterial({0.4f, 2});
                },
                [](auto&, auto& box) { EXPECT_EQ(box.material(), PhysicsMaterial2D{}); }}),
    [](const auto& info) { return std::string(info.param.name); });

// One error line per refused call: four values, four lines. 1e9 is finite and positive, and shows
// that the radius has an upper bound too.
TEST(PhysicsValidation, NegativeOrZeroRadiusIsRefused) {
    CapturedLog log;
    PhysicsScene s;
    auto* ball = s.Ball("Ball", {0, 5});
    for (float bad : {-0.5f, 0.0f, kNaN, 1e9f}) {
        ball->SetRadius(bad);
        EXPECT_EQ(ball->radius(), 0.5f) << bad;
    }
    EXPECT_EQ(log.Lines("error").size(), 4u);
    EXPECT_TRUE(AnyLineHas(log.Lines("error"), "'Ball'", "radius"));
    s.Steps(5);
    EXPECT_TRUE(ball->isSimulated());
}

// Too fast is treated more gently than not finite: the setter shortens the vector and warns,
// whereas the scene loader refuses a huge velocity. (3e6, 4e6) has length 5e6 and ratio 3/4, so
// the length must drop to the limit while x/y stays 0.75.
TEST(PhysicsValidation, HugeVelocityIsClamped) {
    CapturedLog log;
    PhysicsScene s;
    auto& rb = PhysicsScene::Body(s.Box("Box", {0, 0}));
    rb.SetVelocity({3e6f, 4e6f});
    EXPECT_NEAR(rb.velocity().Length(), physics::kMaxSpeed, 1);
    EXPECT_NEAR(rb.velocity().x / rb.velocity().y, 0.75f, 1e-4) << "direction kept";
    EXPECT_TRUE(AnyLineHas(log.Lines("warning"), "'Box'", "velocity"));
    s.Steps(5);
}

// The object is placed somewhere unusable before it has physics components. Adding them logs the
// error without waiting for a step and leaves body and collider out; a usable position brings them
// in at the next step. Vec2{2e5f, 0} is the finite but too distant case.
TEST(PhysicsValidation, ObjectWithUnusablePositionStaysOutUntilMovedBack) {
    for (const Vec2 bad : {Vec2{kNaN, 0}, Vec2{0, kInf}, Vec2{2e5f, 0}}) {
        CapturedLog log;
        PhysicsScene s;
        s.Ground();
        GameObject* o = s.scene.CreateObject("Lost");
        o->local.position = bad;
        auto* rb = o->AddComponent<Rigidbody2D>();
        auto* box = o->AddComponent<BoxCollider2D>();
        EXPECT_TRUE(AnyLineHas(log.Lines("error"), "'Lost'", "position")) << bad.x << "," << bad.y;
        EXPECT_FALSE(rb->isSimulated());
        EXPECT_FALSE(box->isSimulated());
        s.Steps(10);  // no abort
        o->SetWorldPosition({0, 3});
        s.Steps(1);
        EXPECT_TRUE(rb->isSimulated());
        s.Steps(20);
        EXPECT_LT(o->WorldPosition().y, 3) << "back in, it falls";
    }
}

TEST(PhysicsValidation, ObjectMovedToAnUnusablePlaceLeavesTheSimulation) {
    CapturedLog log;
    PhysicsScene s;
    auto* box = s.Box("Box", {0, 5});
    s.Steps(2);
    // A direct write to `local` is followed by MarkTransformChanged, which announces the new pose
    // to the physics layer.
    box->gameObject().local.rotation = kNaN;
    box->gameObject().MarkTransformChanged();
    s.Steps(5);
    EXPECT_FALSE(box->isSimulated());
    EXPECT_TRUE(AnyLineHas(log.Lines("error"), "'Box'", "rotation"));
    // No separate MarkTransformChanged here: the SetWorldPosition after it announces the change
    // for both writes.
    box->gameObject().local.rotation = 0;
    box->gameObject().SetWorldPosition({1, 1});
    s.Steps(1);
    EXPECT_TRUE(box->isSimulated());
}

// At speed 500 a step asks for 500 · 0.02 = 10 units with 1 unit left to the limit, so the body
// crosses it early in the five steps. The last check means that a pose beyond the limit is not
// written to the object.
TEST(PhysicsValidation, BodyThatRunsOffTheWorldIsTakenOut) {
    CapturedLog log;
    PhysicsScene s;
    auto* box = s.Box("Rocket", {0, physics::kMaxCoordinate - 1});
    PhysicsScene::Body(box).SetVelocity({0, 500});
    s.Steps(5);
    EXPECT_FALSE(box->isSimulated());
    EXPECT_TRUE(AnyLineHas(log.Lines("error"), "'Rocket'", "left the usable world"));
    EXPECT_LE(box->gameObject().WorldPosition().y, physics::kMaxCoordinate);
}

// "flat" tells the two shapes apart: the unit box becomes 1 x 0.001 and is refused, while the ball
// keeps radius 0.5 · max(1, 0.001) = 0.5 and stays. With "huge" the radius would be 0.5 · 1e5 =
// 50000, which is refused as well.
TEST(PhysicsValidation, ShapeScaledBelowTheMinimumStaysOutUntilUsable) {
    struct Case {
        const char* name;
        Vec2 scale;
        bool ballRefused;  ///< a circle takes the larger scale factor
    };
    for (const Case c : {Case{"zero", {0, 0}, true}, Case{"flat", {1, 0.001f}, false},
                         Case{"huge", {1e5f, 1}, true}}) {
        CapturedLog log;
        PhysicsScene s;
        auto* box = s.Box("Box", {0, 0}, {1, 1}, std::nullopt);
        auto* ball = s.Ball("Ball", {3, 0}, 0.5f, std::nullopt);
        for (Collider* col : {static_cast<Collider*>(box), static_cast<Collider*>(ball)}) {
            col->gameObject().local.scale = c.scale;
            col->gameObject().MarkTransformChanged();
        }
        s.Steps(2);
        EXPECT_FALSE(box->isSimulated()) << c.name;
        EXPECT_EQ(ball->isSimulated(), !c.ballRefused) << c.name;
        EXPECT_TRUE(AnyLineHas(log.Lines("error"), "'Box'", "size")) << c.name;
        s.Steps(2);
        for (Collider* col : {static_cast<Collider*>(box), static_cast<Collider*>(ball)}) {
            col->gameObject().local.scale = {1, 1};
            col->gameObject().MarkTransformChanged();
        }
        s.Steps(1);
        EXPECT_TRUE(box->isSimulated()) << c.name;
        EXPECT_TRUE(ball->isSimulated()) << c.name;
    }
}

// The scale is wrong before the collider exists, so the refusal comes from adding the component,
// with no step run. The ten steps after it must not repeat the message.
TEST(PhysicsValidation, ZeroScaleBeforeCreationIsRefusedToo) {
    CapturedLog log;
    PhysicsScene s;
    GameObject* o = s.scene.CreateObject("Flat");
    o->local.scale = {1, 0};
    o->AddComponent<Rigidbody2D>();
    auto* box = o->AddComponent<BoxCollider2D>();
    EXPECT_FALSE(box->isSimulated());
    EXPECT_TRUE(AnyLineHas(log.Lines("error"), "'Flat'", "size"));
    s.Steps(10);
    EXPECT_EQ(log.Lines("error").size(), 1u) << "each problem is logged once";
}

// Each tip has area 0.0001 and, at density 1, an inertia of about 1.7e-9 about its own centre,
// next to an offset term of 0.0001 · 10000² = 10000 for the farther one. A float holds about seven
// digits, so the small part is lost in such a sum. Automatic mass is on so that the shapes decide
// mass and inertia.
TEST(PhysicsValidation, SmallShapeFarFromItsBodyDoesNotAbort) {
    // Box2D's own inertia sum in float asserts on this; the layer computes it itself.
    PhysicsScene s;
    GameObject* hero = s.scene.CreateObject("Hero");
    auto* rb = hero->AddComponent<Rigidbody2D>();
    rb->SetUseAutoMass(true);
    for (int i = 0; i < 2; ++i) {
        GameObject* tip = s.scene.CreateObject("Tip" + std::to_string(i), hero);
        tip->local.position = {5000.0f * static_cast<float>(i + 1), 0};
        tip->AddComponent<BoxCollider2D>()->SetSize({0.01f, 0.01f});
    }
    s.Steps(10);
    EXPECT_TRUE(rb->isSimulated());
    EXPECT_TRUE(IsFinite(rb->position()));
}

// One bad component refuses the whole vector and keeps the default gravity; the finite value after
// it shows that the setter still works.
TEST(PhysicsValidation, GravityRefusesNonFiniteValues) {
    CapturedLog log;
    PhysicsScene s;
    s.world.SetGravity({0, kNaN});
    EXPECT_EQ(s.world.gravity(), (Vec2{0, PhysicsWorld::kGravity}));
    EXPECT_EQ(log.Lines("error").size(), 1u);
    s.world.SetGravity({0, -1});
    EXPECT_EQ(s.world.gravity(), (Vec2{0, -1}));
}

}  // namespace
}  // namespace wr
