#include <gtest/gtest.h>

#include "MechanismLevel.h"
#include "level/Junior.h"
#include "level/Monocle.h"
#include "level/Monster.h"
#include "level/Portal.h"

namespace wr {
namespace {

class PortalTest : public ::testing::Test {
  protected:
    void SetUp() override { level.Load("portals"); }
    /// Steps until `object` is within 0.1 of x, at most `limit` steps; the steps taken.
    int StepsUntilX(const std::string& object, float x, int limit = 200) {
        for (int i = 1; i <= limit; ++i) {
            level.Steps(1);
            if (std::abs(level.Object(object).WorldPosition().x - x) < 0.1f) return i;
        }
        return -1;
    }
    test::MechanismLevel level;
};

TEST_F(PortalTest, ABodyComesOutOfThePartnerWithItsVelocityAndIsNotSentBack) {
    ASSERT_GT(StepsUntilX("M", 6), 0);
    const Vec2 arrived = level.Object("M").WorldPosition();
    EXPECT_NEAR(arrived.y, 6, 0.2);  // at the partner's position, moved by at most one step
    EXPECT_LT(level.Body("M").velocity().y, -3);  // still falling as fast as it entered
    EXPECT_TRUE(level.Get<Monster>("M").isTeleporting);

    // It falls through B (whose partner is A) without going back, and lands below B.
    for (int i = 0; i < 100; ++i) {
        level.Steps(1);
        ASSERT_NEAR(level.Object("M").WorldPosition().x, 6, 0.1) << "after step " << i;
    }
    EXPECT_LT(level.Object("M").WorldPosition().y, 1);
}

TEST_F(PortalTest, TheReleaseComesHalfASecondAfterTheTeleport) {
    ASSERT_GT(StepsUntilX("M", 6), 0);
    const auto& monster = level.Get<Monster>("M");
    level.Seconds(Portal::kReleaseSeconds - 0.04);
    EXPECT_TRUE(monster.isTeleporting);
    level.Seconds(0.06);
    EXPECT_FALSE(monster.isTeleporting);
}

TEST_F(PortalTest, ReenteringThePartnerAfterTheReleaseSendsTheBodyBack) {
    ASSERT_GT(StepsUntilX("M", 6), 0);
    level.Seconds(1.5);
    level.Body("M").SetPosition({6, 8});  // above B again
    level.Body("M").SetVelocity({0, 0});
    EXPECT_GT(StepsUntilX("M", 0), 0);
    EXPECT_TRUE(level.Get<Monster>("M").isTeleporting);
}

TEST_F(PortalTest, HeroesAndTheMonocleAreTeleportedAPlainBodyPassesThrough) {
    EXPECT_GT(StepsUntilX("Mono", -14), 0);
    EXPECT_TRUE(level.Get<Monocle>("Mono").isTeleporting);
    EXPECT_GT(StepsUntilX("Junior", 20), 0);
    EXPECT_TRUE(level.Get<Junior>("Junior").isTeleporting);
    level.Seconds(2);
    EXPECT_NEAR(level.Object("Prop").WorldPosition().x, -4, 0.05);
    EXPECT_LT(level.Object("Prop").WorldPosition().y, 1);
}

}  // namespace
}  // namespace wr
