/*
 * Runs monsters in the "monsters" level and follows what a tap, a spike or the idle loop does to
 * them. The results are read in two places: the monster's animation state and active flag, and the
 * counters of the level's Universe. In these tests state 3 is a burst, 5 is ice, 2 is a jump, and
 * 0 and 1 alternate while idle. A last test uses a level with no Universe to show that tapping
 * does not depend on one.
 */
#include <set>

#include <gtest/gtest.h>

#include "MechanismLevel.h"
#include "level/Monster.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"

namespace wr {
namespace {

class MonsterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        level.Load("monsters");
        level.Steps(2);  // the level takes taps from its first frame on
    }
    Monster& monster(const std::string& name) { return level.Get<Monster>(name); }
    test::MechanismLevel level;
};

TEST_F(MonsterTest, ATapBurstsItCountsAPopAndTheBurstEndsInACloud) {
    level.TapOnAndStep("M");
    EXPECT_EQ(level.State("M"), 3);
    EXPECT_TRUE(monster("M").stopAnimate);
    EXPECT_EQ(level.universe().tutorialQue, 1);
    // This level starts with no pops left, so each pop takes the count below zero: -1 here, and -2
    // after two taps in the next test.
    EXPECT_EQ(level.universe().PopsLeft(), -1);
    EXPECT_TRUE(level.universe().firstTap);
    // The body stays until the burst animation calls DoCloud.
    EXPECT_TRUE(level.Object("M").activeSelf());

    int steps = 0;
    // The limit of 100 steps (2 s) keeps a burst that never ends from hanging the test. The clip's
    // 0.25 s is 12.5 steps, so a count of 13, or 0.26 s, passes.
    while (level.Object("M").activeSelf() && steps < 100) {
        level.Steps(1);
        ++steps;
    }
    EXPECT_NEAR(steps * 0.02, 0.25, 0.03);  // the burst clip's length
    EXPECT_FALSE(level.Object("M").activeSelf());
    GameObject* cloud = level.game.runtime.Find("MonsterCloud");
    ASSERT_NE(cloud, nullptr);
    EXPECT_NEAR(cloud->WorldPosition().x, 0, 0.05);
    EXPECT_NEAR(cloud->WorldPosition().y, 0.5, 0.05);

    // The cloud goes 2 s after it came (the one of the monster on the spike may still be there).
    auto isOurs = [&] {
        // Compares addresses and never reads through `cloud`, so it still works once that object
        // has been destroyed. Looking it up by name could find another monster's cloud.
        for (const auto& root : level.scene->roots())
            if (root.get() == cloud) return true;
        return false;
    };
    level.Seconds(1.9);
    EXPECT_TRUE(isOurs());
    level.Seconds(0.2);
    EXPECT_FALSE(isOurs());
}

TEST_F(MonsterTest, ASecondTapOnABurstingMonsterCountsASecondPop) {
    level.TapOnAndStep("M");
    level.TapOnAndStep("M");
    EXPECT_EQ(level.universe().tutorialQue, 2);
    EXPECT_EQ(level.universe().PopsLeft(), -2);
}

TEST_F(MonsterTest, AnIceMonsterCannotBePopped) {
    level.TapOnAndStep("Ice");
    level.Seconds(0.5);
    EXPECT_EQ(level.State("Ice"), 5);
    EXPECT_EQ(level.universe().tutorialQue, 0);
    EXPECT_EQ(level.universe().PopsLeft(), 0);
    EXPECT_TRUE(level.Object("Ice").activeSelf());
}

TEST_F(MonsterTest, TheTapGateHoldsTapsButAShownHintStillGoes) {
    ASSERT_TRUE(monster("M").tutorialShown);  // turn 0: shown from the start
    ASSERT_TRUE(level.Object("HintM").activeSelf());
    level.universe().canTap = false;
    level.TapOnAndStep("M");
    level.Seconds(0.5);
    EXPECT_NE(level.State("M"), 3);
    EXPECT_TRUE(level.Object("M").activeSelf());
    // The closed gate stops the burst and the count, yet the same tap still puts the hint away.
    EXPECT_EQ(level.universe().tutorialQue, 0);
    EXPECT_FALSE(level.Object("HintM").activeSelf());
}

TEST_F(MonsterTest, IceAndOrdinaryCollidersTakeTheirMaterials) {
    const Monster& ice = monster("Ice");
    EXPECT_EQ(ice.bc->material(), ice.iceMaterial);
    EXPECT_EQ(monster("M").bc->material(), monster("M").dynamicMaterial);
    EXPECT_NE(ice.iceMaterial, ice.dynamicMaterial);

    const Monster& round = monster("Round");
    EXPECT_TRUE(round.isCircle);
    // A monster has one collider pointer set according to its shape, so code that uses `bc` must
    // expect null on a round one.
    EXPECT_EQ(round.bc, nullptr);
    ASSERT_NE(round.cc, nullptr);
    EXPECT_EQ(round.cc->material(), round.dynamicMaterial);
}

TEST_F(MonsterTest, ASpikeBurstsAMonsterWithoutAPopAndLeavesAnIceMonster) {
    level.Seconds(1.5);
    EXPECT_FALSE(level.Object("OnSpike").activeSelf());
    EXPECT_TRUE(level.Object("IceOnSpike").activeSelf());
    EXPECT_EQ(level.State("IceOnSpike"), 5);
    EXPECT_EQ(level.universe().tutorialQue, 0);
    EXPECT_EQ(level.universe().PopsLeft(), 0);
}

TEST_F(MonsterTest, TheIdleLoopFidgetsAndAJumpHoldsItUntilReturnDefaultState) {
    std::set<int> seen;
    for (int i = 0; i < 600; ++i) {  // 12 s: at least two rounds of the idle loop
        level.Steps(1);
        seen.insert(level.State("M"));
        EXPECT_EQ(level.State("Ice"), 5);
    }
    // Comparing the whole set proves two things: both idle states occurred, and no other state
    // did.
    EXPECT_EQ(seen, (std::set<int>{0, 1}));

    monster("M").DoJump();
    EXPECT_EQ(level.State("M"), 2);
    // 15 steps are 0.3 s, still inside the clip. The 0.2 s that follow bring the total to 0.5 s,
    // past its end.
    for (int i = 0; i < 15; ++i) {  // the jump clip ends after 0.4 s
        level.Steps(1);
        EXPECT_EQ(level.State("M"), 2);
    }
    level.Seconds(0.2);
    EXPECT_FALSE(monster("M").stopAnimate);
    EXPECT_EQ(level.State("M"), 0);
}

TEST(MonsterAlone, WithoutUniverseATapBurstsWithoutCountingAndIceStays) {
    test::MechanismLevel level;
    level.Load("monsters_alone");
    level.Steps(2);
    level.TapOnAndStep("M");
    level.TapOnAndStep("Ice");
    // With no instance to ask, this test must not call level.universe().
    EXPECT_EQ(Universe::instance, nullptr);
    EXPECT_EQ(level.State("M"), 3);
    EXPECT_EQ(level.State("Ice"), 5);
    level.Seconds(0.4);
    EXPECT_FALSE(level.Object("M").activeSelf());
    EXPECT_TRUE(level.Object("Ice").activeSelf());
}

}  // namespace
}  // namespace wr
