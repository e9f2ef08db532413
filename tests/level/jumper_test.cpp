#include <algorithm>

#include <gtest/gtest.h>

#include "MechanismLevel.h"
#include "level/JumperChecker.h"

namespace wr {
namespace {

class JumperTest : public ::testing::Test {
  protected:
    void SetUp() override { level.Load("jumpers"); }
    /// The launch speed powerOfJump gives the crate: an ordinary force acting one step.
    float LaunchSpeed(const std::string& crate) {
        const auto& checker = level.Get<JumperChecker>(crate);
        return checker.powerOfJump * 0.02f / level.Body(crate).mass();
    }
    test::MechanismLevel level;
};

TEST_F(JumperTest, ACrateLandingOnASpringMonsterIsLaunchedUpAndTheMonsterJumps) {
    float fastestUp = 0;
    bool monsterJumped = false;
    for (int i = 0; i < 50; ++i) {
        level.Steps(1);
        fastestUp = std::max(fastestUp, level.Body("C").velocity().y);
        monsterJumped = monsterJumped || level.State("J") == 2;
    }
    EXPECT_EQ(level.Get<JumperChecker>("C").jumper, &level.Object("J"));
    EXPECT_TRUE(monsterJumped);
    // The velocity is zeroed first, so the launch does not depend on how fast it landed.
    EXPECT_NEAR(fastestUp, LaunchSpeed("C"), 0.5);
}

TEST_F(JumperTest, AJumperTurned90DegreesLaunchesTowardsNegativeX) {
    float fastestLeft = 0;
    float largestVertical = 0;
    for (int i = 0; i < 60; ++i) {
        level.Steps(1);
        fastestLeft = std::min(fastestLeft, level.Body("C90").velocity().x);
        largestVertical = std::max(largestVertical, std::abs(level.Body("C90").velocity().y));
    }
    EXPECT_NEAR(fastestLeft, -LaunchSpeed("C90"), 0.3);
    EXPECT_LT(largestVertical, 0.3);
}

TEST_F(JumperTest, TheCoolDownAllowsOneLaunchPerTenthOfASecond) {
    level.Seconds(0.5);  // C has been launched at least once; wait for it to be back in contact
    auto& checker = level.Get<JumperChecker>("C");
    // Called by hand: the first call launches, the second within the cool-down does nothing.
    level.Seconds(JumperChecker::kCoolDownSeconds + 0.02);
    ASSERT_FALSE(checker.jumped);
    checker.collJumper = true;
    checker.DoJump();
    EXPECT_TRUE(checker.jumped);
    checker.DoJump();
    EXPECT_FLOAT_EQ(level.Body("C").velocity().y, 0);  // zeroed; the force acts in the next step
    level.Steps(1);
    EXPECT_NEAR(level.Body("C").velocity().y, LaunchSpeed("C") - 9.81f * 0.02f, 0.3);
    level.Seconds(JumperChecker::kCoolDownSeconds);
    EXPECT_FALSE(checker.jumped);
}

TEST_F(JumperTest, ABodyTaggedJumperThatIsNoMonsterLaunchesNothing) {
    float fastestUp = 0;
    for (int i = 0; i < 50; ++i) {
        level.Steps(1);
        fastestUp = std::max(fastestUp, level.Body("CP").velocity().y);
    }
    EXPECT_EQ(level.Get<JumperChecker>("CP").jumper, &level.Object("Plain"));
    EXPECT_TRUE(level.Get<JumperChecker>("CP").collJumper);
    EXPECT_LT(fastestUp, 0.5);
}

}  // namespace
}  // namespace wr
