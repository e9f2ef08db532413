/*
 * Checks when components receive Awake, OnEnable, Start, OnDisable and OnDestroy, and how game
 * time turns into frames and physics steps. A probe component journals its lifecycle calls and
 * merely counts its updates, so a test can compare the exact call order after any number of
 * frames. The fixture builds a runtime and one scene, then tests switch objects on and off or
 * destroy them and run frames to see what was put off until later. The timing tests need no scene
 * and read the runtime's clock directly.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "support/TestRuntime.h"

namespace wr {
namespace {

using test::Journal;

/// Writes every lifecycle call into a journal.
class Probe : public Component {
  public:
    Probe(Journal& journal, std::string id) : journal_(journal), id_(std::move(id)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    // Counted, not journaled: the exact journal comparisons would otherwise change with the number
    // of frames run.
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
    void OnDestroy() override { Note("OnDestroy"); }
    int updates = 0;
    int fixedUpdates = 0;

  private:
    void Note(const char* what) { journal_.push_back(id_ + "." + what); }
    Journal& journal_;
    std::string id_;
};

class Lifecycle : public ::testing::Test {
  protected:
    Journal journal;  // outlives the runtime, whose shutdown still writes to it
    test::TestRuntime game;
    Scene& scene = game.runtime.scenes().CreateScene("Test");
};

// AddComponent on an active object runs Awake and OnEnable before it returns, while Start waits
// for the first frame and comes ahead of that frame's Update, so one frame gives both a.Start and
// one update.
TEST_F(Lifecycle, CreationEnableStartThenFrames) {
    auto* a = scene.CreateObject("a")->AddComponent<Probe>(journal, "a");
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
    game.Frames(1);
    EXPECT_EQ(journal.back(), "a.Start");
    EXPECT_EQ(a->updates, 1);
    game.Frames(59);
    EXPECT_EQ(a->updates, 60);
    // One second of 1/60 s frames holds 50 physics steps of 0.02 s.
    EXPECT_EQ(a->fixedUpdates, 50);
}

// A child of an inactive parent gets no calls at all, not even Awake. Switching the parent on
// wakes it inside SetActive, with no frame needed; switching off and on again repeats OnEnable but
// never Awake.
TEST_F(Lifecycle, InactiveObjectAwakesWhenFirstSwitchedOn) {
    GameObject* parent = scene.CreateObject("parent");
    parent->SetActive(false);
    GameObject* child = scene.CreateObject("child", parent);
    auto* probe = child->AddComponent<Probe>(journal, "child");
    EXPECT_TRUE(journal.empty());
    game.Frames(3);
    EXPECT_EQ(probe->updates, 0);
    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"child.Awake", "child.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(journal.back(), "child.OnDisable");
    parent->SetActive(true);
    EXPECT_EQ(journal,
              (Journal{"child.Awake", "child.OnEnable", "child.OnDisable", "child.OnEnable"}));
}

/// Switches its own object off as soon as it is switched on.
class SwitchesItselfOff : public Component {
  public:
    void OnEnable() override { gameObject().SetActive(false); }
};

// Both components are added while the parent is off, so their first OnEnable falls inside the same
// SetActive(true). The first one switches the object off again during that call, and the
// activation under way must notice this before it enables the next component or goes down to the
// child.
TEST_F(Lifecycle, AnObjectSwitchedOffInItsOwnOnEnableKeepsItsChildrenOff) {
    GameObject* parent = scene.CreateObject("parent");
    parent->SetActive(false);
    parent->AddComponent<SwitchesItselfOff>();
    auto* later = parent->AddComponent<Probe>(journal, "later");
    GameObject* child = scene.CreateObject("child", parent);
    child->AddComponent<Probe>(journal, "child");
    parent->SetActive(true);
    EXPECT_FALSE(parent->activeInHierarchy());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(journal, (Journal{"later.Awake"}))
        << "its components awake but are not enabled; the child never wakes";
    game.Frames(2);
    EXPECT_EQ(later->updates, 0);
}

// Destroy only marks the object: destroyed() is true at once, yet the last journal entry is still
// o.Start. OnDisable, OnDestroy and the removal from the scene's roots come with the next frame
// run.
TEST_F(Lifecycle, DestroyHappensAtTheEndOfTheFrame) {
    GameObject* o = scene.CreateObject("o");
    auto* probe = o->AddComponent<Probe>(journal, "o");
    game.Frames(1);
    game.runtime.Destroy(o);
    EXPECT_TRUE(o->destroyed());
    EXPECT_EQ(journal.back(), "o.Start");
    game.Frames(1);
    EXPECT_EQ(journal, (Journal{"o.Awake", "o.OnEnable", "o.Start", "o.OnDisable", "o.OnDestroy"}));
    EXPECT_TRUE(scene.roots().empty());
    (void)probe;
}

// The object is still a root after 0.45 s and gone after 0.55 s, either side of the 0.5 s delay.
// The margins of 0.05 s are wider than one 1/60 s frame, so rounding to whole frames cannot tip
// the result.
TEST_F(Lifecycle, DelayedDestroyWaitsForGameTime) {
    GameObject* o = scene.CreateObject("o");
    o->AddComponent<Probe>(journal, "o");
    game.runtime.Destroy(o, 0.5);
    game.RunFor(0.45);
    EXPECT_EQ(scene.roots().size(), 1u);
    game.RunFor(0.1);
    EXPECT_TRUE(scene.roots().empty());
}

TEST_F(Lifecycle, ChildrenFollowTheirParentsTransform) {
    GameObject* parent = scene.CreateObject("parent");
    parent->local.position = {10, 0};
    parent->local.rotation = 90;
    parent->local.scale = {2, 2};
    GameObject* child = scene.CreateObject("child", parent);
    child->local.position = {1, 0};
    // The local point is scaled, then turned, then moved: (1, 0) becomes (2, 0), then (0, 2) after
    // 90 degrees, then (10, 2).
    const Vec2 world = child->WorldPosition();
    EXPECT_NEAR(world.x, 10, 1e-5);
    EXPECT_NEAR(world.y, 2, 1e-5);
    EXPECT_FLOAT_EQ(child->WorldRotation(), 90);
    // Setting a world position has to undo the parent's transform. World (0, 0) is (-10, 0) from
    // the parent, (0, 10) once turned back, and (0, 5) after dividing by the scale, which is the
    // local position that must result.
    child->SetWorldPosition({0, 0});
    EXPECT_NEAR(child->WorldPosition().x, 0, 1e-5);
    EXPECT_NEAR(child->WorldPosition().y, 0, 1e-5);
    EXPECT_EQ(scene.Find("parent/child"), child);
}

// One run of equal frames. The frame length is in real seconds, before the time scale is applied.
struct StepCase {
    float timeScale;
    double frameSeconds;
    int frames;
    long long expectedSteps;
};

class PhysicsSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(PhysicsSteps, FollowGameTime) {
    test::TestRuntime game;
    game.runtime.SetTimeScale(GetParam().timeScale);
    game.Frames(GetParam().frames, GetParam().frameSeconds);
    EXPECT_EQ(game.runtime.time().physicsSteps, GetParam().expectedSteps);
}

// Steps are whole multiples of 0.02 s of game time. Half speed turns one real second into 0.5 s,
// hence 25 steps; the stall keeps 1/3 s of its 2 s, which holds 16 whole steps and a remainder.
INSTANTIATE_TEST_SUITE_P(Runtime, PhysicsSteps,
                         ::testing::Values(StepCase{1, 1.0 / 60, 60, 50},     // normal play
                                           StepCase{0, 1.0 / 60, 60, 0},      // frozen
                                           StepCase{0.5f, 1.0 / 60, 60, 25},  // slow motion
                                           StepCase{1, 2.0, 1, 16},     // a stall: capped at 1/3 s
                                           StepCase{1, 0.1, 10, 50}));  // slow frames

// Thirty frames of 1/60 s move both clocks to 0.5 s. Thirty more at scale 0 take only real time to
// 1.0 s, and frozen frames still count as frames.
TEST(RuntimeTime, GameTimeFreezesRealTimeGoesOn) {
    test::TestRuntime game;
    game.Frames(30);
    game.runtime.SetTimeScale(0);
    game.Frames(30);
    EXPECT_NEAR(game.runtime.time().gameTime, 0.5, 1e-9);
    EXPECT_NEAR(game.runtime.time().realTime, 1.0, 1e-9);
    EXPECT_EQ(game.runtime.time().frameCount, 60);
}

}  // namespace
}  // namespace wr
