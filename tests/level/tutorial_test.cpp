#include <gtest/gtest.h>

#include "MechanismLevel.h"
#include "level/Monster.h"
#include "level/Tutorial.h"
#include "level/TutorialHand.h"
#include "platform/render/SpriteRenderer.h"

namespace wr {
namespace {

class TutorialTest : public ::testing::Test {
  protected:
    void SetUp() override {
        level.Load("tutorials");
        level.Steps(2);
    }
    bool Showing(const std::string& hint) {
        return level.Object(hint).activeSelf() && level.State(hint) >= 0;
    }
    bool Waiting(const std::string& hint) {
        return level.Object(hint).activeSelf() && level.State(hint) == -1;
    }
    float Alpha(const std::string& picture) {
        return level.Get<SpriteRenderer>("Tutorial/" + picture).color.a;
    }
    test::MechanismLevel level;
};

TEST_F(TutorialTest, HintsShowOneAfterAnotherByTheCountOfPops) {
    EXPECT_TRUE(Showing("H0"));
    EXPECT_TRUE(Waiting("H1"));
    EXPECT_TRUE(Waiting("H2"));

    level.TapOnAndStep("M0");  // its own hint goes with the tap; the next one comes
    EXPECT_FALSE(level.Object("H0").activeSelf());
    EXPECT_TRUE(Showing("H1"));
    EXPECT_TRUE(Waiting("H2"));

    level.TapOnAndStep("M1");
    EXPECT_FALSE(level.Object("H1").activeSelf());
    EXPECT_TRUE(Showing("H2"));
}

TEST_F(TutorialTest, AHintWhoseTurnHasPassedIsRemovedByTheRule) {
    level.TapOnAndStep("M2");  // out of turn: its hint was not shown, so the tap leaves it
    EXPECT_FALSE(level.Object("H0").activeSelf());
    EXPECT_TRUE(level.Get<Monster>("M0").tutorialShown);
    EXPECT_TRUE(Showing("H1"));
    EXPECT_TRUE(Waiting("H2"));
    level.TapOnAndStep("M1");
    EXPECT_FALSE(level.Object("H1").activeSelf());
    EXPECT_TRUE(Showing("H2"));
}

TEST_F(TutorialTest, TheOverlayFadesOutInTenStepsAfterTheFirstPop) {
    level.Seconds(1);
    EXPECT_FLOAT_EQ(Alpha("text"), 1);
    EXPECT_FALSE(level.Get<Tutorial>("Tutorial").done);

    level.TapOnAndStep("M0");
    EXPECT_TRUE(level.Get<Tutorial>("Tutorial").done);
    EXPECT_NEAR(Alpha("text"), 0.9f, 1e-5);
    EXPECT_NEAR(Alpha("arrow"), 0.9f, 1e-5);
    // Nine more steps, each at least 0.05 s of game time after the one before (a wait ends
    // with the first frame past its time: every 0.06 s with frames of 0.02 s).
    level.Seconds(9 * Tutorial::kStepSeconds - 0.06);
    EXPECT_GT(Alpha("text"), 0.05f);
    level.Seconds(0.2);
    EXPECT_NEAR(Alpha("text"), 0, 1e-5);
    EXPECT_NEAR(Alpha("arrow"), 0, 1e-5);
    EXPECT_EQ(level.Get<Tutorial>("Tutorial").countOfSteps, 0);

    // Later pops change nothing: the pictures stay, transparent.
    level.TapOnAndStep("M1");
    level.Seconds(1);
    EXPECT_NEAR(Alpha("text"), 0, 1e-5);
    EXPECT_TRUE(level.Object("Tutorial/text").activeSelf());
}

TEST_F(TutorialTest, ThreePopsInOneFrameStartTheFadeOnce) {
    level.TapOn("M0");
    level.TapOn("M1");
    level.TapOn("M2");
    level.Steps(1);
    EXPECT_EQ(level.universe().tutorialQue, 3);
    EXPECT_NEAR(Alpha("text"), 0.9f, 1e-5);
    EXPECT_EQ(level.Get<Tutorial>("Tutorial").countOfSteps, 9);
}

TEST_F(TutorialTest, TheHandStepsThroughItsGestures) {
    auto& hand = level.Get<TutorialHand>("H2");
    level.Get<Animator>("H2").SetInteger("state", 4);
    hand.NextState();
    EXPECT_EQ(level.State("H2"), 5);
    // Shown, its own clips call NextState: appear (0) -> press (1) -> release (2) -> tapping.
    level.Get<Animator>("H1").SetInteger("state", 0);
    level.Seconds(2);
    EXPECT_EQ(level.State("H1"), 3);
    EXPECT_EQ(level.Get<Animator>("H1").currentClip(), "tapping");
}

}  // namespace
}  // namespace wr
