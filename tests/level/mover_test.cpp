/*
 * Follows platforms that travel between way points in the "movers" level. A mover heads for
 * points[currPoint], pauses on arrival with inPont set, and returns to its start position after
 * the last point before beginning again. The tests step the physics and read inPont, currPoint and
 * the world position after each step, so arrivals are noticed to within one step of 0.02 s.
 */
#include <gtest/gtest.h>

#include "MechanismLevel.h"
#include "level/MoveObjectByPoints.h"

namespace wr {
namespace {

class MoverTest : public ::testing::Test {
  protected:
    void SetUp() override { level.Load("movers"); }
    MoveObjectByPoints& mover(const std::string& name) {
        return level.Get<MoveObjectByPoints>(name);
    }
    test::MechanismLevel level;
};

TEST_F(MoverTest, WayPointsAreMarkersSwitchedOffAndEmptyEntriesAreDropped) {
    for (const char* point : {"W0", "W1", "W2"})
        EXPECT_FALSE(level.Object(point).activeSelf()) << point;
    EXPECT_EQ(mover("P").points.size(), 3u);
    // Q keeps a single pointer, since its empty entries have been removed by the time the level is
    // loaded.
    EXPECT_EQ(mover("Q").points, std::vector<GameObject*>{&level.Object("W0")});
    EXPECT_EQ(mover("P").startPosition, (Vec2{0, 0}));
}

TEST_F(MoverTest, ALoopVisitsEveryPointAndTheStartPausingAtEachArrival) {
    struct Pause {
        long long step;
        Vec2 at;
        int target;  ///< currPoint when the pause began
    };
    std::vector<Pause> pauses;
    bool wasPausing = false;
    long long pauseSteps = 0;
    for (int i = 0; i < 500; ++i) {  // 10 s: one loop takes 4 × 1 s travel + 4 × 1 s pause
        level.Steps(1);
        const auto& p = mover("P");
        // Records only the step on which a pause begins; `wasPausing` holds the flag of the step
        // before.
        if (p.inPont && !wasPausing)
            pauses.push_back({level.step(), level.Object("P").WorldPosition(), p.currPoint});
        if (p.inPont) ++pauseSteps;
        wasPausing = p.inPont;
    }
    ASSERT_GE(pauses.size(), 5u);
    const Vec2 expected[] = {{4, 0}, {4, 4}, {0, 4}, {0, 0}, {4, 0}};
    // currPoint has already moved on when the pause begins. On reaching the first point it is 1,
    // after the last point it is -1, which stands for the start position, and at the start it is 0
    // again.
    const int nextTarget[] = {1, 2, -1, 0, 1};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(pauses[i].at.x, expected[i].x, 0.15);
        EXPECT_NEAR(pauses[i].at.y, expected[i].y, 0.15);
        EXPECT_EQ(pauses[i].target, nextTarget[i]);
    }
    // Four pauses per loop: three way points and the start, each about 2 s apart.
    EXPECT_NEAR((pauses[4].step - pauses[0].step) * 0.02, 8, 0.3);
    EXPECT_NEAR(static_cast<double>(pauseSteps) / pauses.size() * 0.02, 1, 0.1);
}

TEST_F(MoverTest, WhilePausingOnlyTheSmallStepOffsetMovesIt) {
    while (!mover("P").inPont) level.Steps(1);
    const Vec2 at = level.Object("P").WorldPosition();
    // 10 steps are 0.2 s, well inside the pause of 1 s, so the mover cannot have set off again.
    level.Steps(10);
    ASSERT_TRUE(mover("P").inPont);
    EXPECT_EQ(mover("P").velocity, (Vec2{0, 0}));
    const Vec2 now = level.Object("P").WorldPosition();
    EXPECT_NEAR(now.x - at.x, 10 * MoveObjectByPoints::kStepOffset, 1e-4);
    EXPECT_NEAR(now.y - at.y, 10 * MoveObjectByPoints::kStepOffset, 1e-4);
}

TEST_F(MoverTest, AMoverWithoutWayPointsStaysAndASwitchedOffOneStopsWhereItIs) {
    level.Seconds(0.5);
    EXPECT_EQ(level.Object("R").WorldPosition(), (Vec2{20, 0}));
    mover("P").enabled = false;
    const Vec2 at = level.Object("P").WorldPosition();
    // Makes sure that P was really under way before it was switched off; otherwise standing still
    // would prove nothing.
    EXPECT_GT(at.x, 1);
    level.Seconds(1);
    EXPECT_EQ(level.Object("P").WorldPosition(), at);
}

TEST_F(MoverTest, SwitchingTheObjectOffDuringAPauseDoesNotLeaveItPausedForGood) {
    while (!mover("P").inPont) level.Steps(1);
    // Off and on again with no step between, so the reset must come from the switching itself and
    // not from the pause running out.
    level.Object("P").SetActive(false);
    level.Object("P").SetActive(true);
    EXPECT_FALSE(mover("P").inPont);
    level.Seconds(0.5);
    EXPECT_GT(level.Object("P").WorldPosition().y, 1);  // on its way to W1
}

}  // namespace
}  // namespace wr
