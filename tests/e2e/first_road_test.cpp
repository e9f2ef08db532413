// A new player's first road: from the preloader through the main menu, the tale screen and the
// story cartoon into level 1, and back out to the main menu with the back key.
#include <gtest/gtest.h>

#include "e2e/RoadFixture.h"
#include "platform/ui/Text.h"
#include "screens/Stage.h"
#include "screens/StageMenu.h"

namespace wr {
namespace {

using Screens = std::set<std::string>;

class FirstRoad : public test::RoadTest {
  protected:
    StageMenu& tales() { return *dynamic_cast<StageMenu*>(menus().stageMenu); }
};

TEST_F(FirstRoad, FromTheMainMenuThroughTheCartoonIntoLevelOneAndBackOut) {
    EXPECT_EQ(ScreensUp(), (Screens{"MainMenu"}));
    EXPECT_EQ(game.Music(), "musicMenu");

    // Play: the curtain closes over the main menu and opens on the tale screen.
    const CurtainTimes toTales = TapBehindTheCurtain("Canvas/MainMenu/PlayButton");
    EXPECT_NEAR(toTales.closed, 0.5, 0.05) << "the curtain closes in half a second";
    EXPECT_GT(toTales.open, toTales.closed);
    EXPECT_LT(toTales.open, 2.0);
    EXPECT_EQ(ScreensUp(), (Screens{"stageMenu", "HUDMenu"})) << "with the status bar";
    const Stage& tale2 = *tales().stages.at(1)->GetComponent<Stage>();
    EXPECT_FALSE(tale2.comingSoon->activeSelf()) << "tale 2 has its levels";
    EXPECT_TRUE(tale2.plateStars->activeSelf()) << "it waits for its stars";
    EXPECT_TRUE(tale2.locker->activeSelf());
    const Stage& tale5 = *tales().stages.at(4)->GetComponent<Stage>();
    EXPECT_FALSE(tale5.comingSoon->activeSelf()) << "tale 5 has its levels";
    EXPECT_TRUE(tale5.locker->activeSelf()) << "it waits for its stars";

    // Tale 1, with only level 1 open, starts with its cartoon.
    const CurtainTimes toCartoon = TapBehindTheCurtain("Canvas/stageMenu/Strip/Tale1");
    EXPECT_GT(toCartoon.closed, 0);
    EXPECT_GT(toCartoon.open, toCartoon.closed);
    EXPECT_TRUE(Loaded("Cartoon_1"));
    EXPECT_EQ(game.runtime().scenes().activeScene()->name(), "Cartoon_1");
    EXPECT_EQ(ScreensUp(), (Screens{"cartoonMenu"}));
    EXPECT_EQ(manager().currentStage, 1);
    EXPECT_TRUE(manager().inLevel) << "a cartoon counts as being in a level";

    // Skip: level 1 comes in behind the curtain and the curtain opens on it.
    const CurtainTimes toLevel = TapBehindTheCurtain("Canvas/cartoonMenu/SkipButton");
    EXPECT_GT(toLevel.closed, 0);
    EXPECT_GT(toLevel.open, toLevel.closed);
    EXPECT_FALSE(Loaded("Cartoon_1"));
    ASSERT_TRUE(Loaded("Level_1_1"));
    EXPECT_EQ(game.runtime().scenes().activeScene()->name(), "Level_1_1");
    EXPECT_EQ(manager().currentStage, 1);
    EXPECT_EQ(manager().currentLevel, 1);
    EXPECT_TRUE(manager().inLevel);
    EXPECT_EQ(ScreensUp(), (Screens{"gameMenu"}));
    EXPECT_EQ(game.Music(), "musicGame");

    // Back out: Esc pauses the level, the pause screen leaves it for the level list.
    game.PressBack();
    EXPECT_EQ(ScreensUp(), (Screens{"pauseMenu"})) << "the pause screen takes the HUD's place";
    game.RunFor(0.5);  // the pause screen's opening
    const CurtainTimes toList = TapBehindTheCurtain("Canvas/pauseMenu/ExitButton");
    EXPECT_GT(toList.open, toList.closed);
    game.RunFor(0.5);
    EXPECT_FALSE(Loaded("Level_1_1"));
    EXPECT_FALSE(manager().inLevel);
    EXPECT_EQ(ScreensUp().count("levels1Menu"), 1u);
    EXPECT_EQ(ScreensUp().count("pauseMenu"), 0u);
    EXPECT_EQ(game.Music(), "musicMenu");

    // Esc goes back a screen at a time: the tale screen, then the main menu.
    game.PressBack();
    ASSERT_TRUE(game.RunUntil([&] { return tales().onScene && CurtainOpen(); }, 3));
    EXPECT_EQ(ScreensUp().count("levels1Menu"), 0u);
    game.PressBack();
    ASSERT_TRUE(game.RunUntil([&] { return menus().mainMenu->onScene && CurtainOpen(); }, 3));
    EXPECT_EQ(ScreensUp(), (Screens{"MainMenu"}));
    EXPECT_EQ(manager().currentLevel, 1);
}

TEST_F(FirstRoad, EscOnTheMainMenuAsksBeforeQuitting) {
    game.PressBack();
    game.RunFor(0.5);
    EXPECT_EQ(ScreensUp().count("QuitMenu"), 1u);
    EXPECT_FALSE(game.runtime().quitRequested());
    game.PressBack();  // the dialog's own back closes it
    game.RunFor(0.5);
    EXPECT_EQ(ScreensUp().count("QuitMenu"), 0u);
    EXPECT_FALSE(game.runtime().quitRequested());
}

}  // namespace
}  // namespace wr
