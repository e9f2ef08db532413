/*
 * Plays the "buttons" fixture to check that weight on a button opens the doors of its colour.
 * Boxes resting on a button raise its count, which sets the state of the button and its doors, and
 * the door's animation then moves its body. Tests change the level and must run steps before
 * reading the result.
 */
#include <gtest/gtest.h>

#include "MechanismLevel.h"
#include "level/ButtonPhysic.h"
#include "level/DoorPhysic.h"

namespace wr {
namespace {

class ButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        level.Load("buttons");
        level.Seconds(1);  // the boxes have landed; the doors have had time to move
    }
    /// Where the door's sliding body is, in world units.
    float DoorHeight(const std::string& door) { return level.Body(door + "/door").position().y; }
    // Moves the box far away and stops it. The button notices only in later steps.
    void Remove(const std::string& box) {
        level.Body(box).SetPosition({20, 5});
        level.Body(box).SetVelocity({0, 0});
    }
    test::MechanismLevel level;
};

// BG has no matching active door, so its list is empty.
TEST_F(ButtonTest, AButtonCollectsTheActiveDoorsOfItsColourAtCreation) {
    EXPECT_EQ(level.Get<ButtonPhysic>("BR").doors,
              std::vector<DoorPhysic*>{&level.Get<DoorPhysic>("DR")});
    EXPECT_TRUE(level.Get<ButtonPhysic>("BG").doors.empty());
}

TEST_F(ButtonTest, BodiesOnTheButtonOpenItsDoorsAndTheAnimationMovesTheDoorsBody) {
    EXPECT_EQ(level.Get<ButtonPhysic>("BR").countOfObjects, 2);
    EXPECT_TRUE(level.Get<ButtonPhysic>("BR").pressed);
    EXPECT_EQ(level.State("BR"), 1);
    EXPECT_EQ(level.State("DR"), 1);
    EXPECT_NEAR(DoorHeight("DR"), 3.6, 0.05);
    // The blue door never heard from a button and stands closed.
    EXPECT_NE(level.State("DB"), 1);
    EXPECT_NEAR(DoorHeight("DB"), 1.2, 0.01);
}

TEST_F(ButtonTest, TheDoorsCloseOnlyWhenTheLastBodyHasLeft) {
    Remove("Box1");
    level.Seconds(1);
    EXPECT_EQ(level.Get<ButtonPhysic>("BR").countOfObjects, 1);
    EXPECT_EQ(level.State("BR"), 1);
    EXPECT_EQ(level.State("DR"), 1);
    EXPECT_NEAR(DoorHeight("DR"), 3.6, 0.05);

    Remove("Box2");
    // Two steps are 0.04 s: enough to count the exit, but only the beginning of the slide.
    level.Steps(2);
    EXPECT_EQ(level.Get<ButtonPhysic>("BR").countOfObjects, 0);
    EXPECT_FALSE(level.Get<ButtonPhysic>("BR").pressed);
    EXPECT_EQ(level.State("BR"), 0);
    EXPECT_EQ(level.State("DR"), 0);
    const float closing = DoorHeight("DR");
    EXPECT_GT(closing, 3);  // the close animation slides it down over 0.6 s
    level.Seconds(1);
    EXPECT_NEAR(DoorHeight("DR"), 1.2, 0.05);
}

TEST_F(ButtonTest, AButtonWithoutADoorOfItsColourStillWorks) {
    EXPECT_TRUE(level.Get<ButtonPhysic>("BG").pressed);
    EXPECT_EQ(level.State("BG"), 1);
}

TEST(ButtonScenes, AButtonCollectsOnlyTheDoorsOfItsOwnScene) {
    test::MechanismLevel level;
    level.Load("buttons");
    DoorPhysic* firstDoor = &level.Get<DoorPhysic>("DR");
    // Declared after level, so it takes the warning instead of level's own log and hands the
    // logger back before level checks for complaints.
    test::LogLines log;  // the second copy's Universe removes itself, with a warning
    level.game.runtime.scenes().SetSceneFile("buttons_again", test::MechanismFixture("buttons"));
    Scene* again = level.game.runtime.scenes().LoadScene("buttons_again");
    ASSERT_NE(again, nullptr);
    auto* button = again->Find("BR")->GetComponent<ButtonPhysic>();
    auto* door = again->Find("DR")->GetComponent<DoorPhysic>();
    EXPECT_EQ(button->doors, std::vector<DoorPhysic*>{door});
    EXPECT_NE(door, firstDoor);
}

struct DoorCall {
    int argument;
    int state;
};

// ButtonTest is already a test fixture, so only the parameter interface is added.
class DoorChangeState : public ButtonTest, public ::testing::WithParamInterface<DoorCall> {};

// No button drives DB, so its state comes from this call alone, and it is read without running a
// step.
TEST_P(DoorChangeState, OneOpensAnythingElseCloses) {
    level.Get<DoorPhysic>("DB").ChangeState(GetParam().argument);
    EXPECT_EQ(level.State("DB"), GetParam().state);
}

// 2 and -1 show that only exactly 1 opens, not any non-zero value.
INSTANTIATE_TEST_SUITE_P(Door, DoorChangeState,
                         ::testing::Values(DoorCall{1, 1}, DoorCall{0, 0}, DoorCall{2, 0},
                                           DoorCall{-1, 0}));

}  // namespace
}  // namespace wr
