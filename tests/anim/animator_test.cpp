/*
 * Drives Animator components in a test runtime and checks the poses, events and parameters that
 * result. Controllers and clips come from data files beside the tests. A test sets parameters
 * first and then steps time, either with game.Frames, which goes through AnimationSystem, or with
 * Advance, which moves one animator by chosen seconds. That order matters, because a parameter
 * change takes effect only in the next update. Clip events call operations of Receiver by
 * registered name, and Receiver writes them to the fixture's journal, so comparing journals checks
 * both which events fired and their order.
 */
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/AnimController.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ColorTarget.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "support/LogCapture.h"
#include "support/TestRuntime.h"

namespace wr {
namespace {

using test::Journal;

/// Answers the operations the test clips call and writes what reached it into a journal that
/// outlives it (some events destroy it).
class Receiver : public Component {
  public:
    // Not owned. While it is null, events still arrive but leave no trace; Make points it at the
    // fixture's journal.
    Journal* journal = nullptr;
    void Mark(const std::string& s) { Note(s); }
    void Ping() { Note("ping"); }
    void TakeInt(int v) { Note("int " + std::to_string(v)); }
    // std::to_string prints a float with six decimals, so 2.5 arrives in the journal as "float
    // 2.500000".
    void TakeFloat(float v) { Note("float " + std::to_string(v)); }
    void TakeString(const std::string& s) { Note("string " + s); }
    void DestroySelf() {
        // Written before the request, so the journal shows the event even though the object is
        // then on its way out.
        Note("destroy");
        runtime().Destroy(&gameObject());
    }
    void DeactivateSelf() {
        Note("deactivate");
        gameObject().SetActive(false);
    }
    // Changes the parameter from inside a running update. The animator finishes that update with
    // the old clip and looks at the new value in the next one.
    void SetState(int v) {
        Note("state " + std::to_string(v));
        gameObject().GetComponent<Animator>()->SetInteger("state", v);
    }
    // Unlike SetState, this switches the clip at once, in the middle of the pass that fired the
    // event.
    void PlayTwo() {
        Note("play");
        gameObject().GetComponent<Animator>()->Play("two");
    }

  private:
    void Note(const std::string& s) {
        if (journal) journal->push_back(s);
    }
};

/// A UI-like colour receiver.
class Tint : public Component, public ColorTarget {
  public:
    Color color;
    // The curves test puts this beside a SpriteRenderer on one object, to show that a single
    // colour track reaches both kinds of target.
    Color AnimatedColor() const override { return color; }
    void SetAnimatedColor(const Color& c) override { color = c; }
};

// The constant exists for its initialiser, which registers the operations before the tests run.
// The clip data names them as text, so without this the events would find nobody to answer.
const bool kReceiverRegistered = [] {
    ComponentRegistry::Global()
        .Add<Receiver>("AnimTest.Receiver")
        .Op("Mark", &Receiver::Mark)
        .Op("Ping", &Receiver::Ping)
        .Op("TakeInt", &Receiver::TakeInt)
        .Op("TakeFloat", &Receiver::TakeFloat)
        .Op("TakeString", &Receiver::TakeString)
        .Op("DestroySelf", &Receiver::DestroySelf)
        .Op("DeactivateSelf", &Receiver::DeactivateSelf)
        .Op("SetState", &Receiver::SetState)
        .Op("PlayTwo", &Receiver::PlayTwo);
    return true;
}();

// Seconds that one game.Frames(1) adds to an animator at normal time scale and speed 1.
constexpr double kFrame = 1.0 / 60;

class AnimatorTest : public ::testing::Test {
  protected:
    // Must stay the first member: system and scene are initialised from it, and members are
    // initialised in the order they are declared.
    test::TestRuntime game{std::filesystem::path(WR_TESTS_DIR) / "anim" / "data"};
    AnimationSystem* system = game.runtime.AddSystem<AnimationSystem>();
    Scene& scene = game.runtime.scenes().CreateScene("Test");
    Journal journal;

    /// An object with a Receiver and an Animator playing `controller`.
    Animator* Make(const std::string& controller, const std::string& name = "actor",
                   GameObject* parent = nullptr) {
        // With a null parent the object becomes a root of the scene, which the tests that inspect
        // scene.roots() rely on.
        GameObject* o = scene.CreateObject(name, parent);
        // The journal is connected before the Animator exists, so even an event at time 0 is
        // recorded.
        o->AddComponent<Receiver>()->journal = &journal;
        return o->AddComponent<Animator>(controller);
    }
};

TEST_F(AnimatorTest, NewStateStartsItsClipAtTheNextUpdate) {
    Animator* a = Make("machine");
    game.Frames(1);
    EXPECT_EQ(a->currentClip(), "idle");
    // The update that picks the clip also advances it, so after the first frame the time is
    // already one frame and not 0.
    EXPECT_NEAR(a->time(), kFrame, 1e-9);

    a->SetInteger("state", 1);
    EXPECT_EQ(a->GetInteger("state"), 1);
    EXPECT_EQ(a->currentClip(), "idle") << "the change waits for the animator's update";
    game.Frames(1);
    EXPECT_EQ(a->currentClip(), "move");
    EXPECT_NEAR(a->time(), kFrame, 1e-9) << "starts from its beginning";
    EXPECT_TRUE(a->isPlaying());
}

// The animator compares parameter values when it updates, not each call to SetInteger. After 30
// frames "move" stands at 0.5 s; setting 1 again lets it go on to 31 frames, and the detour
// through 2 lets it reach 32.
TEST_F(AnimatorTest, SameValueDoesNotRestart) {
    Animator* a = Make("machine");
    a->SetInteger("state", 1);
    game.Frames(30);
    const double before = a->time();
    a->SetInteger("state", 1);
    game.Frames(1);
    EXPECT_NEAR(a->time(), before + kFrame, 1e-9);
    // Away and back before the animator looks: nothing happened as far as it can tell.
    a->SetInteger("state", 2);
    a->SetInteger("state", 1);
    game.Frames(1);
    EXPECT_EQ(a->currentClip(), "move");
    EXPECT_NEAR(a->time(), before + 2 * kFrame, 1e-9);
}

// Samples one clip at five times. Position is linear, x = 2t and y = -t. Rotation eases in, 80 *
// 0.5^3 = 10 at half a second, while alpha eases out, 1 - 0.5^3 = 0.875. Scale, sprite and the
// active flag jump from value to value with nothing in between.
TEST_F(AnimatorTest, KeyframesInterpolateLinearEasedAndStep) {
    GameObject* o = scene.CreateObject("actor");
    auto* sprite = o->AddComponent<SpriteRenderer>();
    GameObject* tint = scene.CreateObject("tint", o);
    auto* tintSprite = tint->AddComponent<SpriteRenderer>();
    auto* tintUi = tint->AddComponent<Tint>();
    GameObject* flag = scene.CreateObject("flag", o);
    auto* a = o->AddComponent<Animator>("curves");

    struct Row {
        double time;
        Vec2 position;
        float rotation;
        Vec2 scale;
        float alpha;
        const char* sprite;
        Color tint;
        bool flagOn;
    };
    const Row rows[] = {
        {0.0, {0, 0}, 0, {1, 1}, 0, "art/a", {1, 0, 0, 1}, true},
        {0.5, {1, -0.5f}, 10, {1, 1}, 0.875f, "art/b", {0.75f, 0, 0.25f, 1}, true},
        {1.0, {2, -1}, 80, {2, 3}, 1, "art/c", {0.5f, 0, 0.5f, 1}, true},
        {1.5, {3, -1.5f}, 80, {2, 3}, 1, "art/c", {0.25f, 0, 0.75f, 1}, false},
        {2.0, {4, -2}, 80, {2, 3}, 1, "art/c", {0, 0, 1, 1}, false},
    };
    double at = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE("t = " + std::to_string(r.time));
        // Advance takes a step, not an absolute time, hence the difference from the previous row.
        // The first step is 0 and still has to start the clip and write its opening pose.
        a->Advance(r.time - at);
        at = r.time;
        EXPECT_NEAR(o->local.position.x, r.position.x, 1e-5);
        EXPECT_NEAR(o->local.position.y, r.position.y, 1e-5);
        EXPECT_NEAR(o->local.rotation, r.rotation, 1e-4);
        // Compared exactly, because a stepped value is copied from a key and not computed between
        // two keys.
        EXPECT_EQ(o->local.scale, r.scale);
        EXPECT_NEAR(sprite->color.a, r.alpha, 1e-5);
        EXPECT_EQ(sprite->sprite, r.sprite);
        for (const Color& c : {tintSprite->color, tintUi->color}) {
            EXPECT_NEAR(c.r, r.tint.r, 1e-5);
            EXPECT_NEAR(c.g, r.tint.g, 1e-5);
            EXPECT_NEAR(c.b, r.tint.b, 1e-5);
            EXPECT_NEAR(c.a, r.tint.a, 1e-5);
        }
        EXPECT_EQ(flag->activeSelf(), r.flagOn);
    }
    // The clip ends at the last row's 2.0 s. A finished clip reports 1.0 and does not wrap round
    // to 0 as a looping one would.
    EXPECT_FALSE(a->isPlaying());
    EXPECT_DOUBLE_EQ(a->normalizedTime(), 1.0);
}

TEST_F(AnimatorTest, FinishedClipHoldsItsLastPoseWithoutWritingIt) {
    Animator* a = Make("machine");
    a->SetInteger("state", 1);
    // Far past the end in one step: the pose must stop at the last key and not run on along the
    // curve.
    a->Advance(5);
    GameObject& o = a->gameObject();
    EXPECT_EQ(o.local.position, Vec2(4, -2));
    // Something else moves the object now: a held pose must not drag it back every frame.
    o.local.position = {9, 9};
    game.Frames(3);
    EXPECT_EQ(o.local.position, Vec2(9, 9));
}

// "idle" lasts one second and moves x from 0 at one unit per second, so x shows the wrapped time.
// 1.25 s leaves 0.25; a further 3.5 s makes 4.75 in total and leaves 0.75, several wraps within
// one step.
TEST_F(AnimatorTest, LoopingClipWraps) {
    Animator* a = Make("machine");
    a->Advance(1.25);
    EXPECT_EQ(a->currentClip(), "idle");
    EXPECT_TRUE(a->isPlaying());
    EXPECT_NEAR(a->time(), 0.25, 1e-9);
    EXPECT_NEAR(a->normalizedTime(), 0.25, 1e-9);
    EXPECT_NEAR(a->gameObject().local.position.x, 0.25, 1e-6);
    a->Advance(3.5);
    EXPECT_NEAR(a->gameObject().local.position.x, 0.75, 1e-6);
}

// The same events must come out in the same order however the time is cut up. For example, 2.6 s
// of the one-second loop is two whole passes, giving "0", "a", "b" twice, and then 0.6 s, which
// reaches "0" and "a" but not "b". Zero-length steps must not fire the event at the start a second
// time.
TEST_F(AnimatorTest, EventsFireOncePerPassWhateverTheSteps) {
    struct Case {
        const char* name;
        int state;
        std::vector<double> steps;
        Journal expected;
    };
    const Case cases[] = {
        {"one-shot in one huge step", 0, {10}, {"start", "mid", "end"}},
        {"one-shot in many small steps",
         0,
         std::vector<double>(100, 0.05),
         {"start", "mid", "end"}},
        {"one-shot with zero steps first", 0, {0, 0, 0.5, 0, 0.5}, {"start", "mid", "end"}},
        {"one-shot ended stays quiet", 0, {2, 2, 2}, {"start", "mid", "end"}},
        {"loop, half passes", 1, {0.5, 0.5, 0.5}, {"0", "a", "b", "0", "a"}},
        {"loop, step across the wrap", 1, {0.8, 0.5}, {"0", "a", "b", "0", "a"}},
        {"loop, one step over several passes", 1, {2.6}, {"0", "a", "b", "0", "a", "b", "0", "a"}},
        {"loop, landing on the end", 1, {0.25, 0.5, 0.25, 0.25}, {"0", "a", "b", "0", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // A new object for each case, so that no clip time or parameter is carried over from the
        // case before.
        Animator* a = Make("events");
        a->SetInteger("state", c.state);
        for (double step : c.steps) a->Advance(step);
        EXPECT_EQ(journal, c.expected);
        // Destroy only marks the object; it goes at the end of a frame, so one frame has to run
        // before the next case.
        game.runtime.Destroy(&a->gameObject());
        game.Frames(1);
    }
}

TEST_F(AnimatorTest, EventArgumentsReachTypedOperations) {
    // Has to exist before the frames run, or the warning about the unanswered event would be
    // missed.
    testing::LogCapture log;
    Animator* a = Make("events");
    a->SetInteger("state", 3);
    game.Frames(2);
    EXPECT_EQ(journal, (Journal{"ping", "int 7", "float 2.500000", "string hello"}));
    // The event nobody answers is reported once, naming the call and the clip.
    int reports = 0;
    for (const auto& line : log.Lines("warning"))
        if (line.find("'NobodyListens'") != std::string::npos &&
            line.find("'args'") != std::string::npos)
            ++reports;
    EXPECT_EQ(reports, 1);
}

TEST_F(AnimatorTest, EventThatDestroysItsObjectEndsTheUpdateSafely) {
    Animator* a = Make("events");
    a->SetInteger("state", 4);
    a->Advance(0.5);  // passes both events; the second must not run on a doomed object
    EXPECT_EQ(journal, (Journal{"destroy"}));
    game.Frames(1);
    // Advance was called outside a frame, so the object lived on until this frame ended. Its
    // animator must leave the system's count along with it.
    EXPECT_TRUE(scene.roots().empty());
    EXPECT_EQ(system->animatorCount(), 0u);

    // The same through the frame: the object goes at the end of the frame of its event, while
    // other animators of the pass carry on.
    journal.clear();
    // The returned pointer is deliberately not kept, since the object is gone before the checks
    // below.
    Make("events", "doomed")->SetInteger("state", 4);
    Animator* bystander = Make("machine", "bystander");
    game.RunFor(1.0);
    EXPECT_EQ(journal, (Journal{"destroy"}));
    // An ASSERT, because the next line indexes the first root.
    ASSERT_EQ(scene.roots().size(), 1u);
    EXPECT_EQ(scene.roots()[0]->name, "bystander");
    EXPECT_EQ(system->animatorCount(), 1u);
    EXPECT_TRUE(bystander->isPlaying());
}

// Switching off ends the pass as destroying does: the journal holds the one event and nothing
// after it. The later frames show that an inactive object does not pick up where it stopped.
TEST_F(AnimatorTest, EventThatSwitchesItsObjectOffEndsTheUpdate) {
    Animator* a = Make("events");
    a->SetInteger("state", 5);
    a->Advance(0.5);
    EXPECT_EQ(journal, (Journal{"deactivate"}));
    EXPECT_FALSE(a->gameObject().activeSelf());
    game.Frames(3);
    EXPECT_EQ(journal.size(), 1u);
}

// Here a track writes the active flag, so the object goes off while the pose is being applied and
// not while events are called. The update has to notice that too and leave the animator in its
// reset state, with no clip.
TEST_F(AnimatorTest, TrackThatSwitchesItsOwnObjectOffEndsTheUpdate) {
    Animator* a = Make("events");
    a->SetInteger("state", 8);
    a->Advance(1.0);
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(a->currentClip(), "") << "switched off: back to the start";
}

// The single step runs past the end of "restate", where its "next" would normally take over. The
// value 2, set by the event on the way, wins, but the clip starts only with the following update.
TEST_F(AnimatorTest, EventThatChangesStateTakesEffectNextUpdate) {
    Animator* a = Make("events");
    a->SetInteger("state", 6);
    a->Advance(1.0);
    // The events already passed still fire; the clip's own "next" gives way to the new state.
    EXPECT_EQ(journal, (Journal{"state 2", "after"}));
    EXPECT_EQ(a->currentClip(), "restate");
    EXPECT_EQ(a->GetInteger("state"), 2);
    a->Advance(kFrame);
    EXPECT_EQ(a->currentClip(), "two");
}

// Play replaces the clip at once, so later events of the old clip are dropped. So is the rest of
// the step: "two" stands at exactly 0 and starts moving with the next update.
TEST_F(AnimatorTest, EventThatPlaysAnotherClipStopsTheRestOfThisPass) {
    Animator* a = Make("events");
    a->SetInteger("state", 7);
    a->Advance(0.5);
    EXPECT_EQ(journal, (Journal{"play"}));
    EXPECT_EQ(a->currentClip(), "two");
    EXPECT_DOUBLE_EQ(a->time(), 0.0);
}

// "jump" lasts 0.5 s, so a step of 0.6 s ends it and leaves 0.1 s for "idle". The hand-over also
// puts "state" back to 0, so that the parameter agrees with the clip now playing.
TEST_F(AnimatorTest, OneShotClipsContinueWithTheirNext) {
    Animator* a = Make("machine");
    a->SetInteger("state", 2);
    a->Advance(0.6);
    EXPECT_EQ(journal, (Journal{"landed"}));
    EXPECT_EQ(a->GetInteger("state"), 0);
    EXPECT_EQ(a->currentClip(), "idle");
    EXPECT_NEAR(a->time(), 0.1, 1e-9) << "the time past the end goes on in the next clip";

    journal.clear();
    a->SetInteger("state", 4);
    // One step can cross from one clip into the next and fire the events of both. The following
    // 0.5 s then finishes "outro" and goes on to "idle".
    a->Advance(0.75);
    EXPECT_EQ(journal, (Journal{"intro", "outro"}));
    EXPECT_EQ(a->currentClip(), "outro");
    a->Advance(0.5);
    EXPECT_EQ(a->currentClip(), "idle");
    EXPECT_EQ(a->GetInteger("state"), 0);
}

// Two rows of the controller share state 3 and differ in "afterWin". Changing the bool alone must
// make the animator choose again, although "state" keeps its value.
TEST_F(AnimatorTest, BoolConditionsChooseAmongRowsOfOneState) {
    Animator* a = Make("machine");
    a->SetInteger("state", 3);
    game.Frames(1);
    EXPECT_EQ(a->currentClip(), "win");
    a->SetBool("afterWin", true);
    EXPECT_TRUE(a->GetBool("afterWin"));
    game.Frames(1);
    EXPECT_EQ(a->currentClip(), "laugh");
}

// Stop leaves both the pose and the parameter as they are. The value 1 still asks for "move", yet
// the following frames must not start it again; only a different value does.
TEST_F(AnimatorTest, StopHaltsUntilTheStateChanges) {
    Animator* a = Make("machine");
    a->SetInteger("state", 1);
    game.Frames(6);
    a->Stop();
    const Vec2 held = a->gameObject().local.position;
    game.Frames(6);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(a->gameObject().local.position, held);
    a->SetInteger("state", 0);
    game.Frames(1);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_EQ(a->currentClip(), "idle");
}

// Disabling the component only pauses it, so it resumes from the same time. Switching the object
// off is different: that resets the animator unless keepStateOnDisable is set.
TEST_F(AnimatorTest, DisabledAnimatorStandsStill) {
    Animator* a = Make("machine");
    game.Frames(3);
    a->enabled = false;
    const double t = a->time();
    game.Frames(5);
    EXPECT_DOUBLE_EQ(a->time(), t);
    a->enabled = true;
    game.Frames(1);
    EXPECT_NEAR(a->time(), t + kFrame, 1e-9);
}

// With the time scale at 0, 30 frames pass 0.5 s of real time and no game time. Real time can be
// asked for by the controller, as "realtime" does, or by the component's useRealTime flag on a
// controller that otherwise follows the game.
TEST_F(AnimatorTest, RealTimeAnimatorRunsWhileTheGameIsFrozen) {
    Animator* real = Make("realtime", "real");
    Animator* gameTime = Make("machine", "game");
    Animator* forcedReal = Make("machine", "forced");
    forcedReal->useRealTime = true;
    game.runtime.SetTimeScale(0);
    game.Frames(30);
    EXPECT_TRUE(real->usesRealTime());
    EXPECT_NEAR(real->time(), 0.5, 1e-6);
    EXPECT_NEAR(real->gameObject().local.rotation, 180, 1e-3);
    EXPECT_NEAR(forcedReal->time(), 0.5, 1e-6);
    EXPECT_EQ(gameTime->currentClip(), "idle") << "the clip starts even while frozen";
    EXPECT_DOUBLE_EQ(gameTime->time(), 0.0);
    game.runtime.SetTimeScale(1);
    game.Frames(1);
    // One frame only: the half second spent frozen is not made up afterwards.
    EXPECT_NEAR(gameTime->time(), kFrame, 1e-9);
}

// Speed multiplies the step: 0.5 s at speed 0.5 adds 0.25 s, and speed 0 adds nothing.
TEST_F(AnimatorTest, SpeedScalesTheClock) {
    Animator* a = Make("machine");
    a->speed = 0.5f;
    a->Advance(0.5);
    EXPECT_NEAR(a->time(), 0.25, 1e-9);
    a->speed = 0;
    a->Advance(0.5);
    EXPECT_NEAR(a->time(), 0.25, 1e-9);
}

TEST_F(AnimatorTest, InactiveObjectDoesNotAdvance) {
    GameObject* parent = scene.CreateObject("parent");
    Animator* a = Make("machine", "child", parent);
    game.Frames(3);
    parent->SetActive(false);
    // Read after the parent goes off, so the check does not depend on whether that resets the
    // time. It asks only that ten more frames add nothing.
    const double t = a->time();
    game.Frames(10);
    EXPECT_DOUBLE_EQ(a->time(), t);
}

// When kept, "move" goes on from 30 frames to 31. Otherwise "state" falls back to 0 and "idle"
// begins, one frame in.
TEST_F(AnimatorTest, SwitchingOffReturnsToTheStartUnlessKept) {
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "reset");
        Animator* a = Make("machine", keep ? "kept" : "reset");
        a->keepStateOnDisable = keep;
        a->SetInteger("state", 1);
        game.Frames(30);
        a->gameObject().SetActive(false);
        // Checked before another frame runs: the reset happens in SetActive itself, not in a later
        // update.
        EXPECT_EQ(a->GetInteger("state"), keep ? 1 : 0);
        a->gameObject().SetActive(true);
        game.Frames(1);
        EXPECT_EQ(a->currentClip(), keep ? "move" : "idle");
        EXPECT_NEAR(a->time(), keep ? 31 * kFrame : kFrame, 1e-9);
    }
}

// The reset belongs to switching off, not to switching on, so a value set in between survives.
// "move" starts afresh at one frame, although 1 was also the value before the object went off.
TEST_F(AnimatorTest, ValueSetWhileOffIsPlayedWhenSwitchedOn) {
    Animator* a = Make("machine");
    a->SetInteger("state", 1);
    game.Frames(30);
    a->gameObject().SetActive(false);
    a->SetInteger("state", 1);  // a screen's Show sets "state" before switching itself on
    a->gameObject().SetActive(true);
    game.Frames(1);
    EXPECT_EQ(a->currentClip(), "move");
    EXPECT_NEAR(a->time(), kFrame, 1e-9);
}

TEST_F(AnimatorTest, TracksReachChildrenByPath) {
    testing::LogCapture log;
    GameObject* root = scene.CreateObject("rigged");
    GameObject* arm = scene.CreateObject("arm", root);
    GameObject* hand = scene.CreateObject("hand", arm);
    auto* a = root->AddComponent<Animator>("rig");
    // Two steps, so that the track with the missing child is applied twice and would warn twice if
    // the report were not remembered. Together they reach 0.75 s, where the arm has turned 0.75 *
    // 90 = 67.5 degrees.
    a->Advance(0.5);
    a->Advance(0.25);
    EXPECT_NEAR(arm->local.rotation, 67.5f, 1e-4);
    EXPECT_NEAR(hand->local.position.x, 1.5f, 1e-5);
    // inOut at 0.75: 1 - (0.5^3) / 2 of the way from 1 to 3.
    EXPECT_NEAR(hand->local.scale.y, 1 + 2 * (1 - 0.0625), 1e-5);
    EXPECT_EQ(root->local.position, Vec2(0, 0));
    int missing = 0;
    for (const auto& line : log.Lines("warning"))
        if (line.find("no child 'ghost'") != std::string::npos) ++missing;
    EXPECT_EQ(missing, 1) << "a missing target is reported once, not every frame";
}

// Code that watches transformVersion relies on it in both directions: it must rise whenever a clip
// moves the object, and stay put while a pose is held or only a colour changes.
TEST_F(AnimatorTest, AnimatedMovesMarkTheTransformChanged) {
    Animator* a = Make("machine");
    a->SetInteger("state", 1);
    GameObject& o = a->gameObject();
    unsigned version = o.transformVersion();
    for (int i = 0; i < 5; ++i) {
        game.Frames(1);
        EXPECT_GT(o.transformVersion(), version) << "frame " << i;
        version = o.transformVersion();
    }
    a->Advance(5);  // to the end
    // Read again after the step, because writing the final pose is itself a change.
    version = o.transformVersion();
    game.Frames(5);
    EXPECT_EQ(o.transformVersion(), version) << "a held pose moves nothing";

    // A colour-only clip leaves the transform alone.
    o.AddComponent<SpriteRenderer>();
    a->SetInteger("state", 5);
    game.Frames(10);
    EXPECT_EQ(o.transformVersion(), version);
    // Proves that the colour clip really ran; without it an unchanged version would show nothing.
    EXPECT_LT(o.GetComponent<SpriteRenderer>()->color.a, 1.0f);
}

// Two animators share each faulty controller and five frames pass, yet just one error may be
// logged. The animators stay usable: they keep parameters and play no clip.
TEST_F(AnimatorTest, BrokenControllerIsReportedOnceAndPlaysNothing) {
    struct Case {
        const char* controller;
        std::vector<std::string> expected;  ///< parts of the one error line
    };
    const Case cases[] = {
        {"broken", {"anim/broken.json: ", "line 3"}},
        {"invalid",
         {"anim/invalid.json: clips: clip 'a': tracks[0]: keys[1]: field 'time': key "
          "times must increase"}},
        {"nosuch", {"anim/nosuch.json: no such controller"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controller);
        testing::LogCapture log;
        Animator* first = Make(c.controller, "first");
        Animator* second = Make(c.controller, "second");
        first->SetInteger("state", 3);
        game.Frames(5);
        EXPECT_EQ(first->GetInteger("state"), 3) << "parameters still work";
        EXPECT_EQ(first->controllerData(), nullptr);
        EXPECT_EQ(second->currentClip(), "");
        EXPECT_FALSE(second->isPlaying());
        const auto errors = log.Lines("error");
        // An ASSERT, because the loop below reads errors[0].
        ASSERT_EQ(errors.size(), 1u);
        for (const auto& part : c.expected)
            EXPECT_NE(errors[0].find(part), std::string::npos) << errors[0];
    }
}

TEST_F(AnimatorTest, ControllerIsBuiltOncePerRuntime) {
    Animator* first = Make("machine", "first");
    Animator* second = Make("machine", "second");
    // Checked first, since two failed loads would also compare equal, as null pointers.
    ASSERT_NE(first->controllerData(), nullptr);
    EXPECT_EQ(first->controllerData(), second->controllerData());
    EXPECT_EQ(system->animatorCount(), 2u);
}

TEST_F(AnimatorTest, ParametersReadBeforeTheFirstUpdateHaveTheirInitialValues) {
    GameObject* o = scene.CreateObject("early");
    // Switched off before the Animator is added, so no update can happen before the reads below.
    o->SetActive(false);
    auto* a = o->AddComponent<Animator>("machine");
    a->initialIntegers["state"] = 2;
    EXPECT_EQ(a->GetInteger("state"), 2);
    EXPECT_FALSE(a->GetBool("afterWin"));
    EXPECT_EQ(a->GetInteger("undeclared"), 0);
    o->SetActive(true);
    game.Frames(1);
    // The initial value 2 selects the first clip, so "jump" plays straight away and "idle" is not
    // passed through.
    EXPECT_EQ(a->currentClip(), "jump");
}

}  // namespace
}  // namespace wr
