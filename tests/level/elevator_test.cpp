#include <gtest/gtest.h>

#include "MechanismLevel.h"
#include "level/Elevator.h"
#include "level/Monster.h"

namespace wr {
namespace {

class ElevatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        level.Load("elevators");
        level.Seconds(0.3);  // the rider lands on the belt
    }
    /// The rider's velocity as the ride rule sets it when a step begins (the world step then
    /// acts on it).
    Vec2 RiderVelocity() const {
        level.Get<Monster>("Rider").FixedUpdate();
        return level.Body("Rider").velocity();
    }
    test::MechanismLevel level;
};

TEST_F(ElevatorTest, ABeltCarriesWhatStandsOnItAtItsSpeed) {
    EXPECT_EQ(level.State("E"), 0);
    EXPECT_EQ(level.State("E2"), 1);
    ASSERT_TRUE(level.Get<Monster>("Rider").move);
    EXPECT_EQ(level.Get<Monster>("Rider").elevator, &level.Get<Elevator>("E"));
    EXPECT_FLOAT_EQ(RiderVelocity().x, -2);
    EXPECT_FLOAT_EQ(RiderVelocity().y, 0);
    const float x = level.Object("Rider").WorldPosition().x;
    level.Seconds(0.5);
    EXPECT_NEAR(level.Object("Rider").WorldPosition().x, x - 1, 0.1);
}

struct Reversal {
    const char* name;
    bool canTap;
};

class ElevatorReversal : public ElevatorTest, public ::testing::WithParamInterface<Reversal> {};

TEST_P(ElevatorReversal, ATapReversesTheBeltAndCountsAPopWhateverTheTapGate) {
    level.universe().canTap = GetParam().canTap;
    level.TapOnAndStep("E");
    EXPECT_FALSE(level.Get<Elevator>("E").isLeft);
    EXPECT_EQ(level.State("E"), 1);
    EXPECT_EQ(level.universe().tutorialQue, 1);
    EXPECT_EQ(level.universe().PopsLeft(), -1);
    // The rider reads the belt every step: the reversal carries it from the next step on.
    EXPECT_FLOAT_EQ(RiderVelocity().x, 2);
    level.TapOnAndStep("E");
    EXPECT_TRUE(level.Get<Elevator>("E").isLeft);
    EXPECT_EQ(level.State("E"), 0);
    EXPECT_EQ(level.universe().tutorialQue, 2);
    EXPECT_FLOAT_EQ(RiderVelocity().x, -2);
}

INSTANTIATE_TEST_SUITE_P(Elevator, ElevatorReversal,
                         ::testing::Values(Reversal{"Open", true}, Reversal{"Gated", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ElevatorTest, ARiderThatLeavesTheBeltIsNoLongerCarried) {
    level.Seconds(1.5);  // 2 units to the end of the belt, then off it
    const auto& rider = level.Get<Monster>("Rider");
    EXPECT_FALSE(rider.move);
    EXPECT_EQ(rider.elevator, nullptr);
    EXPECT_LT(level.Object("Rider").WorldPosition().y, -0.5);  // falling or fallen
}

TEST_F(ElevatorTest, ItsHintShowsOnItsTurnAndGoesWithTheNextPop) {
    ASSERT_EQ(level.State("HintE"), -1);  // turn 1: hidden before the first pop
    level.TapOnAndStep("E");              // pop 1
    EXPECT_TRUE(level.Get<Elevator>("E2").tutorialShown);
    EXPECT_GE(level.State("HintE"), 0);
    EXPECT_TRUE(level.Object("HintE").activeSelf());
    level.TapOnAndStep("E");  // pop 2
    EXPECT_FALSE(level.Object("HintE").activeSelf());
}

TEST_F(ElevatorTest, TappingTheBeltRemovesItsShownHintAtOnce) {
    level.TapOnAndStep("E");  // pop 1: the hint of E2 shows
    ASSERT_TRUE(level.Object("HintE").activeSelf());
    level.TapOnAndStep("E2");
    EXPECT_FALSE(level.Object("HintE").activeSelf());
    EXPECT_EQ(level.universe().tutorialQue, 2);
}

}  // namespace
}  // namespace wr
