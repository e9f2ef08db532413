/*
 * Plays the "cookies" level headlessly and checks how a cookie is collected, which picture it
 * shows and how a stone behaves. The fixture loads the level before each of its tests; a test then
 * runs simulated time and reads back components and the animator's "state", which is 0 for an
 * untouched cookie, 1 for a collected one and -1 for one that has vanished. The tests that need a
 * GameManager before loading, or another level, build their own MechanismLevel.
 */
#include <set>

#include <gtest/gtest.h>

#include "MechanismLevel.h"
#include "flow/GameManager.h"
#include "level/Cookie.h"
#include "level/MoveObjectByPoints.h"
#include "level/Stone.h"
#include "platform/render/SpriteRenderer.h"

namespace wr {
namespace {

class CookieTest : public ::testing::Test {
  protected:
    void SetUp() override { level.Load("cookies"); }
    test::MechanismLevel level;
};

TEST_F(CookieTest, JuniorAndJennyCollectACookieAPropDoesNot) {
    EXPECT_TRUE(level.universe().isCookieStar);
    level.Seconds(1.5);  // every body has fallen through its cookie onto the ground
    for (const char* name : {"CookieJ", "CookieY"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(level.Get<Cookie>(name).collected);
        EXPECT_EQ(level.State(name), 1);
    }
    EXPECT_FALSE(level.Get<Cookie>("CookieP").collected);
    EXPECT_EQ(level.State("CookieP"), 0);
    EXPECT_TRUE(level.universe().cookieCollected);
}

TEST_F(CookieTest, CollectingStopsTheCookiesPathMover) {
    auto& mover = level.Get<MoveObjectByPoints>("CookieJ");
    EXPECT_TRUE(mover.enabled);
    level.Seconds(1.5);
    EXPECT_FALSE(mover.enabled);
    const Vec2 where = level.Object("CookieJ").WorldPosition();
    level.Seconds(1);
    EXPECT_EQ(level.Object("CookieJ").WorldPosition(), where);
}

TEST_F(CookieTest, ASecondPassChangesNothing) {
    level.Seconds(1.5);
    auto& cookie = level.Get<Cookie>("CookieY");
    ASSERT_TRUE(cookie.collected);
    // Putting the state back to 0 by hand makes a second collection visible, as it would write 1
    // again; `collected` could not show it, being true already.
    level.Get<Animator>("CookieY").SetInteger("state", 0);
    level.Body("Jenny").SetPosition({3, 4});
    level.Seconds(1.5);
    EXPECT_EQ(level.State("CookieY"), 0);
}

TEST_F(CookieTest, WhenTheHeroHasWonAnUncollectedCookieVanishes) {
    level.Steps(1);
    // Set by hand, with no hero having won. The two steps are too few for a falling body to reach
    // its cookie, which the last check confirms.
    level.universe().preWin = true;
    level.Steps(1);
    EXPECT_EQ(level.State("CookieP"), -1);
    EXPECT_FALSE(level.Get<MoveObjectByPoints>("CookieJ").enabled);
    EXPECT_FALSE(level.universe().cookieCollected);
}

TEST_F(CookieTest, WithoutAGameManagerTheCookieShowsTheFirstTalesPicture) {
    EXPECT_EQ(level.Get<SpriteRenderer>("CookieJ").sprite, "level/cookie_1");
}

TEST(CookieStage, WithAGameManagerTheCookieShowsTheCurrentTalesPicture) {
    test::MechanismLevel level;
    // The manager must exist with its stage set before the level loads, as the picture is read
    // right after Load with no step in between.
    Scene& main = level.game.runtime.scenes().CreateScene("Game");
    auto* gm = main.CreateObject("GameManager")->AddComponent<GameManager>();
    gm->currentStage = 4;
    level.Load("cookies");
    EXPECT_EQ(level.Get<SpriteRenderer>("CookieY").sprite, "level/cookie_4");
}

TEST_F(CookieTest, AStoneAnswersATapWithoutAPop) {
    level.Steps(2);
    const int look = level.State("Stone");
    EXPECT_GE(look, 0);
    EXPECT_LT(look, Stone::kLooks);
    level.TapOnAndStep("Stone");
    // A counted pop would raise tutorialQue to 1 and take PopsLeft from 0 to -1, as a tap on a
    // belt does.
    EXPECT_EQ(level.universe().tutorialQue, 0);
    EXPECT_EQ(level.universe().PopsLeft(), 0);
    EXPECT_FALSE(level.universe().firstTap);
    EXPECT_EQ(level.State("Stone"), look);
    EXPECT_TRUE(level.Object("Stone").activeSelf());
}

TEST(StoneLooks, OutsideALevelAStoneTakesANewLookEachTimeItIsShown) {
    test::MechanismLevel level;
    level.Load("monsters_alone");
    GameObject& stone = level.Object("Stone");
    std::set<int> looks;
    for (int i = 0; i < 40; ++i) {
        stone.SetActive(false);
        stone.SetActive(true);
        const int look = level.State("Stone");
        EXPECT_GE(look, 0);
        EXPECT_LT(look, Stone::kLooks);
        looks.insert(look);
    }
    // No sequence of looks is fixed: at least 4 different values in 40 showings will do.
    EXPECT_GE(looks.size(), 4u);
}

}  // namespace
}  // namespace wr
