/*
 * Runs the tween system on a headless game with a virtual clock, so that expected values follow
 * from frame counts: 0.5 s is 30 frames. Each TEST_F gets its own game from TweenTest, starts
 * tweens through `tweens` and lets time pass with Frames. Callbacks write to locals captured by
 * reference, and the test compares those or the object's transform with values worked out by hand
 * or by ClosedForm. Tweens step and call back inside the frames, so one started between two calls
 * of Frames takes its first step in the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenSystem.h"
#include "support/TestRuntime.h"

namespace wr {
namespace {

class TweenTest : public ::testing::Test {
  protected:
    TweenTest() {
        rt.scenes().CreateScene("Test");
        tweens = rt.AddSystem<TweenSystem>(rt);
    }

    void Frames(int n) { game.Frames(n); }

    test::TestRuntime game;
    // Bound to a member of `game`, so `game` has to be declared first.
    Runtime& rt = game.runtime;
    TweenSystem* tweens = nullptr;
};

double ClosedForm(Ease ease, double t) {
    constexpr double pi = std::numbers::pi;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::SineIn:
            return 1 - std::cos(t * pi / 2);
        case Ease::SineOut:
            return std::sin(t * pi / 2);
        case Ease::SineInOut:
            return (1 - std::cos(t * pi)) / 2;
        case Ease::QuadIn:
            return t * t;
        case Ease::QuadOut:
            return 1 - (1 - t) * (1 - t);
        case Ease::CubicIn:
            return t * t * t;
        case Ease::CubicOut:
            return 1 - std::pow(1 - t, 3);
        case Ease::CubicInOut:
            // The two halves meet at 0.5: t = 0.25 gives 4 * 0.015625 = 0.0625, and t = 0.75 gives
            // 1 - 0.125 / 2 = 0.9375.
            return t < 0.5 ? 4 * t * t * t : 1 - std::pow(2 - 2 * t, 3) / 2;
    }
    return -1;
}

// Kept by hand: a new Ease is tested only once it is listed here, and it needs a case in
// ClosedForm, which otherwise answers -1.
const Ease kAllEases[] = {Ease::Linear,    Ease::SineIn,   Ease::SineOut,
                          Ease::SineInOut, Ease::QuadIn,   Ease::QuadOut,
                          Ease::CubicIn,   Ease::CubicOut, Ease::CubicInOut};

TEST(EaseFraction, MatchesClosedFormsAndClamps) {
    for (Ease ease : kAllEases) {
        for (double t : {0.0, 0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9, 1.0}) {
            EXPECT_NEAR(EaseFraction(ease, static_cast<float>(t)), ClosedForm(ease, t), 1e-5)
                << "ease " << static_cast<int>(ease) << " at t=" << t;
        }
        EXPECT_FLOAT_EQ(EaseFraction(ease, -0.5f), EaseFraction(ease, 0.0f));
        EXPECT_FLOAT_EQ(EaseFraction(ease, 1.5f), EaseFraction(ease, 1.0f));
    }
    EXPECT_EQ(kDefaultEase, Ease::Linear);
}

// A one-second tween from 0 to 10 sampled at whole frames: the value after k frames is
// 10 * curve(k / 60), counted from the frame after the tween was started.
TEST_F(TweenTest, ValueFollowsItsCurveFrameByFrame) {
    struct Case {
        Ease ease;
        const char* name;
    };
    const Case cases[] = {{Ease::Linear, "linear"},
                          {Ease::SineIn, "sine-in"},
                          {Ease::SineOut, "sine-out"},
                          {Ease::CubicOut, "cubic-out"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> seen;
        tweens->Value(0, 10, 1.0, [&](float v) { seen.push_back(v); }, {.ease = c.ease});
        Frames(60);
        ASSERT_EQ(seen.size(), 60u);
        // Frame k is stored at index k - 1; the linear tween at frame 30 gives 10 * 30 / 60 = 5.
        // Frame 60 is left out, as it must equal 10 exactly below.
        for (int k : {1, 6, 15, 30, 45, 54, 59}) {
            EXPECT_NEAR(seen[k - 1], 10 * ClosedForm(c.ease, k / 60.0), 1e-3) << "frame " << k;
        }
        EXPECT_EQ(seen.back(), 10.0f);
        EXPECT_FALSE(tweens->activeCount());
    }
}

TEST_F(TweenTest, RealTimeTweenRunsAtTimeScaleZeroAndGameTimeTweenWaits) {
    // The local `game` hides the fixture's member of that name; Frames still drives the member.
    float real = 0, game = 0;
    int realDone = 0, gameDone = 0;
    rt.SetTimeScale(0);
    tweens->Value(0, 1, 0.5, [&](float v) { real = v; },
                  {.useRealTime = true, .onComplete = [&] { ++realDone; }});
    tweens->Value(0, 1, 0.5, [&](float v) { game = v; }, {.onComplete = [&] { ++gameDone; }});
    Frames(29);
    EXPECT_EQ(realDone, 0) << "half a second is 30 frames, not 29";
    EXPECT_GT(real, 0.9f);
    Frames(1);
    EXPECT_EQ(realDone, 1);
    EXPECT_EQ(real, 1.0f);
    EXPECT_EQ(game, 0.0f);
    EXPECT_EQ(gameDone, 0);

    // At half speed a frame adds 1/120 s of game time, so 0.5 s takes 60 frames, counted from here
    // because the tween stood still at scale 0.
    rt.SetTimeScale(0.5f);
    Frames(59);
    EXPECT_EQ(gameDone, 0);
    Frames(1);
    EXPECT_EQ(gameDone, 1);
    EXPECT_EQ(game, 1.0f);
    EXPECT_EQ(realDone, 1);
}

// Starts a half-second real-time fade from its first Update, as the curtain does.
class FadeStarter : public Component {
  public:
    void Update() override {
        if (startedAtFrame >= 0) return;
        startedAtFrame = runtime().time().frameCount;
        runtime().GetSystem<TweenSystem>()->Value(
            0, 1, 0.5, nullptr, {.useRealTime = true, .onComplete = [this] {
                                     completedAtFrame = runtime().time().frameCount;
                                 }});
    }
    long long startedAtFrame = -1;
    long long completedAtFrame = -1;
};

TEST_F(TweenTest, TweenStartedDuringAFrameCountsFromTheNextOne) {
    auto* starter = rt.CreateObject("Curtain")->AddComponent<FadeStarter>();
    Frames(40);
    ASSERT_GE(starter->startedAtFrame, 1);
    // The frame that starts the tween does not count toward its 0.5 s, otherwise it would complete
    // one frame sooner.
    EXPECT_EQ(starter->completedAtFrame, starter->startedAtFrame + 30);
}

TEST_F(TweenTest, DelayHoldsTheStartAndStartValueIsTakenWhenItEnds) {
    GameObject* o = rt.CreateObject("O");
    o->local.position = {0, 0};
    int started = 0;
    // The delay is 15 frames: 14 have passed at the first check, and the 15th runs onStart without
    // moving the object.
    tweens->Move(*o, {10, 20}, 0.5, {.delay = 0.25, .onStart = [&] { ++started; }});
    Frames(10);
    // The object is moved elsewhere during the delay: the move starts from there.
    o->local.position = {4, 4};
    Frames(4);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(o->local.position, Vec2(4, 4));
    Frames(1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(o->local.position, Vec2(4, 4)) << "the first step after the delay is at t = 0";
    Frames(15);
    // Halfway after 15 of 30 frames, from the start taken at (4, 4): x = 4 + 6 / 2 = 7 and y = 4 +
    // 16 / 2 = 12. A start taken at (0, 0) would give (5, 10).
    EXPECT_NEAR(o->local.position.x, 7, 1e-4);
    EXPECT_NEAR(o->local.position.y, 12, 1e-4);
    Frames(14);
    EXPECT_NE(o->local.position, Vec2(10, 20));
    Frames(1);  // 0.25 s + 0.5 s = 45 frames
    EXPECT_EQ(o->local.position, Vec2(10, 20));
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(tweens->IsTweening(*o));
}

TEST_F(TweenTest, CompletionRunsOnceAfterTheExactEndValue) {
    float last = -1;
    std::vector<float> atCompletion;
    // Values whose float difference does not add back up to the end exactly.
    tweens->Value(0.1f, 0.7f, 0.3, [&](float v) { last = v; },
                  {.ease = Ease::CubicOut, .onComplete = [&] { atCompletion.push_back(last); }});
    // The tween lasts 18 frames; the other 42 would reveal a second completion.
    Frames(60);
    ASSERT_EQ(atCompletion.size(), 1u);
    EXPECT_EQ(atCompletion[0], 0.7f);
}

TEST_F(TweenTest, ZeroDurationEndsOnTheNextStep) {
    float v = 0;
    int done = 0;
    tweens->Value(0, 5, 0, [&](float x) { v = x; }, {.onComplete = [&] { ++done; }});
    EXPECT_EQ(done, 0) << "callbacks run only in the frame's tween phase";
    Frames(1);
    EXPECT_EQ(v, 5.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, WorldMoveOfXAloneKeepsYAndMovesThroughTheParent) {
    GameObject* parent = rt.CreateObject("Parent");
    parent->local.position = {100, 0};
    parent->local.scale = {2, 2};
    GameObject* child = rt.CreateObject("Child", parent);
    child->local.position = {1, 3};  // world (102, 6)
    const unsigned version = child->transformVersion();
    // The target is in world units: x = 110 means local x = (110 - 100) / 2 = 5.
    tweens->MoveX(*child, 110, 0.5);
    Frames(15);
    // Changed halfway through: a tween that also wrote y would put it back to 6.
    child->SetWorldPosition({child->WorldPosition().x, 50});  // y moved by something else
    Frames(15);
    EXPECT_NEAR(child->WorldPosition().x, 110, 1e-4);
    EXPECT_NEAR(child->WorldPosition().y, 50, 1e-4);
    EXPECT_GT(child->transformVersion(), version + 15) << "bodies must see every tween step";
}

TEST_F(TweenTest, LocalMovesWriteTheLocalPosition) {
    GameObject* parent = rt.CreateObject("Parent");
    parent->local.position = {100, 100};
    GameObject* child = rt.CreateObject("Child", parent);
    tweens->MoveLocal(*child, {2, 4}, 0.5);
    tweens->MoveLocalY(*parent, 0, 0.5);
    const unsigned version = child->transformVersion();
    Frames(30);
    EXPECT_EQ(child->local.position, Vec2(2, 4));
    EXPECT_EQ(parent->local.position, Vec2(100, 0));
    EXPECT_GT(child->transformVersion(), version);
}

TEST_F(TweenTest, KillTweensOfStopsMovesAndOwnedTweensWithoutCallbacks) {
    GameObject* a = rt.CreateObject("A");
    GameObject* b = rt.CreateObject("B");
    int completed = 0;
    auto done = [&] { ++completed; };
    tweens->Move(*a, {10, 0}, 1.0, {.onComplete = done});
    float owned = 0;
    // A Value tween moves no object by itself; `owner` is what ties it to `a`, so that
    // KillTweensOf counts it as the second.
    tweens->Value(0, 1, 1.0, [&](float v) { owned = v; }, {.owner = a, .onComplete = done});
    const TweenId other = tweens->Move(*b, {10, 0}, 1.0, {.onComplete = done});
    Frames(30);
    const Vec2 frozen = a->local.position;
    const float frozenValue = owned;
    EXPECT_EQ(tweens->KillTweensOf(*a), 2);
    Frames(60);
    EXPECT_EQ(a->local.position, frozen);
    EXPECT_EQ(owned, frozenValue);
    EXPECT_EQ(b->local.position, Vec2(10, 0));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tweens->IsActive(other));
}

TEST_F(TweenTest, DestroyedObjectsTweensStop) {
    GameObject* parent = rt.CreateObject("Parent");
    GameObject* child = rt.CreateObject("Child", parent);
    int completed = 0;
    int updates = 0;
    tweens->Move(*child, {5, 5}, 1.0, {.onComplete = [&] { ++completed; }});
    tweens->Value(0, 1, 1.0, [&](float) { ++updates; },
                  {.owner = child, .onComplete = [&] { ++completed; }});
    Frames(10);
    rt.Destroy(parent);
    Frames(1);  // destruction happens at the end of this frame
    // Counted after the frame of the destruction, as the tween may still take its step in it.
    const int updatesAtDestruction = updates;
    EXPECT_EQ(tweens->activeCount(), 0u);
    Frames(120);
    EXPECT_EQ(updates, updatesAtDestruction);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, TweensGoOnWhileTheirObjectIsInactive) {
    GameObject* curtain = rt.CreateObject("Curtain");
    int done = 0;
    tweens->Value(0, 1, 0.5, nullptr, {.owner = curtain, .onComplete = [&] { ++done; }});
    Frames(10);
    curtain->SetActive(false);
    // 10 frames active and 20 inactive make exactly 0.5 s, so the tween completes in time only if
    // the inactive ones count.
    Frames(20);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    GameObject* coin = rt.CreateObject("Coin");
    std::vector<int> order;
    // Declared ahead of the callback, which captures them by reference; `victim` gets its id
    // later, but before a frame can run the callback.
    TweenId victim;
    TweenId second;
    // First leg 0.5 s, second leg started from the completion callback, 0.25 s.
    tweens->Move(*coin, {10, 0}, 0.5, {.onComplete = [&] {
        order.push_back(1);
        second = tweens->Move(*coin, {10, 10}, 0.25,
                              {.ease = Ease::SineIn, .onComplete = [&] { order.push_back(2); }});
        tweens->Kill(victim);
    }});
    float victimValue = 0;
    victim = tweens->Value(0, 1, 1.0, [&](float v) { victimValue = v; });
    Frames(30);
    EXPECT_EQ(order, std::vector<int>{1});
    EXPECT_EQ(coin->local.position, Vec2(10, 0));
    EXPECT_TRUE(tweens->IsActive(second));
    EXPECT_FALSE(tweens->IsActive(victim));
    const float frozen = victimValue;
    // The second leg starts in frame 30 and counts from frame 31, so its 15 frames end with frame
    // 45; this reaches 44.
    Frames(14);
    EXPECT_EQ(order, std::vector<int>{1});
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(coin->local.position, Vec2(10, 10));
    EXPECT_EQ(victimValue, frozen);
}

TEST_F(TweenTest, UpdateCallbackMayKillItsOwnTweenAndEveryTween) {
    int completed = 0;
    TweenId self;
    int steps = 0;
    self = tweens->Value(0, 1, 1.0,
                         [&](float) {
                             // `self` is read through the reference when the callback runs, after
                             // the assignment, since Value does not call back at once.
                             if (++steps == 3) tweens->Kill(self);
                         },
                         {.onComplete = [&] { ++completed; }});
    tweens->Value(0, 1, 0.1, [&](float) {}, {.onComplete = [&] {
                      // Runs after about 6 frames (0.1 s), inside a tween's own completion; the
                      // tween started right after it must survive and completes some 6 frames
                      // later.
                      tweens->KillAll();
                      tweens->Value(0, 1, 0.1, nullptr, {.onComplete = [&] { ++completed; }});
                  }});
    Frames(60);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completed, 1) << "only the tween started after KillAll completes";
}

TEST_F(TweenTest, KillAllOfOneKindLeavesTheOthers) {
    GameObject* o = rt.CreateObject("O");
    float faded = 1;
    tweens->Move(*o, {1, 1}, 1.0);
    tweens->Fade([&] { return faded; }, [&](float a) { faded = a; }, 0, 0.5);
    tweens->KillAll(TweenKind::Move);
    Frames(30);
    EXPECT_EQ(o->local.position, Vec2(0, 0));
    EXPECT_EQ(faded, 0.0f);
}

// Neither a component nor a colour: alpha and SetAlpha are enough for FadeAlpha to work on a type.
struct Group {
    float value = 1;
    float alpha() const { return value; }
    void SetAlpha(float a) { value = a; }
};

TEST_F(TweenTest, FadeAlphaReachesAccessorsAndColours) {
    GameObject* o = rt.CreateObject("Sprite");
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->color.a = 0.2f;
    Group group;
    tweens->FadeAlpha(*sprite, 1, 0.5, {.ease = Ease::CubicOut});
    tweens->FadeAlpha(group, 0, 0.5, {.ease = Ease::CubicOut});
    Frames(15);
    // CubicOut at 0.5 is 1 - 0.125 = 0.875, so the sprite is at 0.2 + 0.8 * 0.875 = 0.9 and the
    // group at 0.125.
    EXPECT_NEAR(sprite->color.a, 0.2 + 0.8 * ClosedForm(Ease::CubicOut, 0.5), 1e-4);
    EXPECT_NEAR(group.value, 1 - ClosedForm(Ease::CubicOut, 0.5), 1e-4);
    Frames(15);
    EXPECT_EQ(sprite->color.a, 1.0f);
    EXPECT_EQ(group.value, 0.0f);

    // A component's fade belongs to its object.
    tweens->FadeAlpha(*sprite, 0, 1.0);
    EXPECT_TRUE(tweens->IsTweening(*o));
    rt.Destroy(o);
    // The first frame ends with the destruction; after the second, the fade must be gone although
    // no owner was given for it.
    Frames(2);
    EXPECT_EQ(tweens->activeCount(), 0u);
}

}  // namespace
}  // namespace wr
