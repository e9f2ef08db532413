/*
 * Checks coroutine sequences and delayed calls owned by a component, and the order in which an
 * event calls its listeners. Each sequence waits on one kind of clock and then records that
 * clock's reading, so the marks show both whether it resumed and when. The tests start sequences
 * through the component, run frames, and switch off or destroy the owner in the middle of a wait.
 * Switching off ends sequences but leaves delayed calls pending, while destroying the owner ends
 * both.
 */
#include <gtest/gtest.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "support/TestRuntime.h"

namespace wr {
namespace {

class Waiter : public Component {
  public:
    // Holds seconds, frame numbers or step numbers, depending on which sequence wrote the entry.
    std::vector<double> marks;
    Sequence c_Game(double seconds) {
        co_await WaitSeconds(seconds);
        marks.push_back(runtime().time().gameTime);
    }
    Sequence c_Real(double seconds) {
        co_await WaitRealSeconds(seconds);
        marks.push_back(runtime().time().realTime);
    }
    Sequence c_Frames() {
        co_await NextFrame();
        marks.push_back(double(runtime().time().frameCount));
        co_await WaitSeconds(0);
        marks.push_back(double(runtime().time().frameCount));
    }
    Sequence c_Physics() {
        co_await NextPhysicsStep();
        marks.push_back(double(runtime().time().physicsSteps));
    }
    Sequence c_DeactivateSelf() {
        co_await NextFrame();
        gameObject().SetActive(false);
        co_await NextFrame();
        marks.push_back(-1);  // never reached: the sequence ended with its object's activity
    }
    void Beep() { marks.push_back(runtime().time().gameTime); }
};

// Ties the name "Beep", which the tests hand to Invoke as a string, to the method.
const bool kWaiterRegistered = [] {
    ComponentRegistry::Global().Add<Waiter>("Test.Waiter").Op("Beep", &Waiter::Beep);
    return true;
}();

// Members are initialised in the order declared, and each one here is made from the one before it.
class Sequences : public ::testing::Test {
  protected:
    test::TestRuntime game;
    Scene& scene = game.runtime.scenes().CreateScene("Test");
    GameObject* object = scene.CreateObject("waiter");
    Waiter* waiter = object->AddComponent<Waiter>();
};

// At scale 0 only the real-time wait ends, about 0.5 s in. Game time has stayed at 0 until then,
// so the other wait ends at 0.5 s of game time during the next 0.6 s. A wait ends on a frame,
// hence the tolerance of one frame.
TEST_F(Sequences, GameWaitStandsStillWhileFrozenRealWaitGoesOn) {
    game.runtime.SetTimeScale(0);
    waiter->StartSequence(waiter->c_Game(0.5));
    waiter->StartSequence(waiter->c_Real(0.5));
    game.RunFor(1.0);
    ASSERT_EQ(waiter->marks.size(), 1u);
    EXPECT_NEAR(waiter->marks[0], 0.5, 1.0 / 60 + 1e-9);
    game.runtime.SetTimeScale(1);
    game.RunFor(0.6);
    ASSERT_EQ(waiter->marks.size(), 2u);
    EXPECT_NEAR(waiter->marks[1], 0.5, 1.0 / 60 + 1e-9);
}

// The sequence starts after frame 2 and resumes in frame 3. A wait of zero seconds still gives up
// the rest of that frame, so the second mark is 4, not 3.
TEST_F(Sequences, FrameAndZeroWaitsResumeOnTheNextFrame) {
    game.Frames(2);
    waiter->StartSequence(waiter->c_Frames());
    EXPECT_TRUE(waiter->marks.empty());
    game.Frames(1);
    game.Frames(1);
    EXPECT_EQ(waiter->marks, (std::vector<double>{3, 4}));
}

// Two frames give about 0.033 s of game time, enough for the first 0.02 s step.
TEST_F(Sequences, PhysicsWaitResumesAfterTheNextStep) {
    waiter->StartSequence(waiter->c_Physics());
    game.Frames(1);  // 1/60 s: no step yet
    EXPECT_TRUE(waiter->marks.empty());
    game.Frames(1);
    EXPECT_EQ(waiter->marks, (std::vector<double>{1}));
}

TEST_F(Sequences, DeactivationEndsSequencesForGood) {
    waiter->StartSequence(waiter->c_Game(0.1));
    object->SetActive(false);
    // Switching the object back on must not revive the wait, although its 0.1 s pass well within
    // the time run next.
    object->SetActive(true);
    game.RunFor(0.5);
    EXPECT_TRUE(waiter->marks.empty());

    // Here the sequence switches off its own object while it is running, so it has to be ended
    // without being destroyed under its own feet.
    waiter->StartSequence(waiter->c_DeactivateSelf());
    game.Frames(5);
    object->SetActive(true);
    game.Frames(5);
    EXPECT_TRUE(waiter->marks.empty());
    EXPECT_FALSE(game.runtime.scheduler().HasSequences(waiter));
}

TEST_F(Sequences, CannotStartOnAnInactiveObject) {
    object->SetActive(false);
    waiter->StartSequence(waiter->c_Game(0));
    EXPECT_FALSE(game.runtime.scheduler().HasSequences(waiter));
}

// The owner goes at the end of the first frame, long before the wait of 1 s is over. A sequence
// left behind would resume on a destroyed component.
TEST_F(Sequences, DestroyingTheOwnerMidWaitIsSafe) {
    waiter->StartSequence(waiter->c_Game(1));
    game.runtime.Destroy(object);
    game.RunFor(2);
    EXPECT_EQ(game.runtime.scheduler().sequenceCount(), 0u);
}

// After 0.3 s only the 0.2 s call has run, even though the object is off. The 0.5 s call is
// cancelled while pending, so running on to 0.8 s adds no mark.
TEST_F(Sequences, DelayedCallsRunOnGameTimeSurviveDeactivationAndCancel) {
    waiter->Invoke("Beep", 0.5);
    waiter->Invoke("Beep", 0.2);
    object->SetActive(false);
    game.RunFor(0.3);
    ASSERT_EQ(waiter->marks.size(), 1u);
    EXPECT_TRUE(waiter->IsInvoking("Beep"));
    waiter->CancelInvoke("Beep");
    game.RunFor(0.5);
    EXPECT_EQ(waiter->marks.size(), 1u);
}

TEST_F(Sequences, DelayedCallsEndWithTheirObject) {
    waiter->Invoke("Beep", 0.2);
    game.runtime.Destroy(object);
    game.RunFor(0.5);
    EXPECT_EQ(game.runtime.scheduler().sequenceCount(), 0u);
}

// A listener added during Fire waits for the next one. The second Fire calls 1, 2 and the 3 added
// by the first, and adds another 3 that is not called yet.
TEST(EventTest, FiresASnapshotInOrder) {
    Event e;
    std::vector<int> calls;
    e.Add([&] {
        calls.push_back(1);
        e.Add([&] { calls.push_back(3); });
    });
    e.Add([&] { calls.push_back(2); });
    e.Fire();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    e.Fire();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 2, 3}));
}

}  // namespace
}  // namespace wr
