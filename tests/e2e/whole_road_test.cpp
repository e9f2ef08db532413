// The whole road of a level, as a new player plays it: level 1 won with its solution, the win
// screen and its award, the next level, a loss, the pause screen, a restart from it and the
// way out to the level list, with the saved progress checked along the way.
#include <gtest/gtest.h>

#include "devtools/Replay.h"
#include "e2e/RoadFixture.h"
#include "i18n/LocalisationManager.h"
#include "level/Universe.h"
#include "platform/core/Resources.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"
#include "progress/Progress.h"
#include "screens/AwardGUI.h"
#include "screens/HUDMenu.h"
#include "screens/WinMenu.h"

namespace wr {
namespace {

class WholeRoad : public test::RoadTest {
  protected:
    /// Main menu, tale 1, its cartoon skipped: level 1 with the curtain open.
    void IntoLevelOne() {
        TapBehindTheCurtain("Canvas/MainMenu/PlayButton");
        TapBehindTheCurtain("Canvas/stageMenu/Strip/Tale1");
        TapBehindTheCurtain("Canvas/cartoonMenu/SkipButton");
        ASSERT_TRUE(Loaded("Level_1_1"));
        ASSERT_TRUE(Universe::instance);
    }
    WinMenu& win() { return *dynamic_cast<WinMenu*>(menus().winMenu); }
    AwardGUI& award() { return *menus().awardGUI->GetComponent<AwardGUI>(); }
    HUDMenu& statusBar() { return *dynamic_cast<HUDMenu*>(menus().HUDMenu); }
    Store& store() { return game.runtime().store(); }
    /// Pauses with the HUD's button and waits for the pause screen's opening.
    void Pause() {
        ASSERT_TRUE(game.Tap("Canvas/gameMenu/PauseButton"));
        game.RunFor(0.5);
        ASSERT_TRUE(menus().pauseMenu->onScene);
    }
    /// Waits for the level that is loading to be played: its Universe taking taps, the
    /// curtain open and settled (the reload's own opening fade overlaps the level's).
    /// The Universe now, by serial: a reloaded one may reuse the old one's address.
    static uint64_t LevelNow() { return Universe::instance ? Universe::instance->serial() : 0; }
    void UntilPlaying(uint64_t before) {
        ASSERT_TRUE(game.RunUntil(
            [&] {
                return Universe::instance && Universe::instance->serial() != before &&
                       Universe::instance->canTap && CurtainOpen();
            },
            5));
        game.RunFor(0.6);
    }
};

TEST_F(WholeRoad, WinNextLoseRestartPauseAndLeave) {
    IntoLevelOne();
    EXPECT_EQ(Progress::Coins(), 0);
    EXPECT_EQ(store().GetInt("WakeUp"), 0);

    // Level 1 won with its solution, the best result the level has: every star (the cookie's
    // only where there is one), its title and its candies paid.
    const int best = Universe::instance->isCookieStar ? 3 : 2;
    const WinMenu::Result& result = WinMenu::ResultFor(best);
    game.PlayTaps(Replay::Load(DefaultAssetsDir() / "levels/solutions/Level_1_1.json").taps);
    ASSERT_TRUE(game.RunUntil([&] { return win().onScene; }, 20)) << "the level is won";
    EXPECT_TRUE(game.tapWarnings().empty());
    EXPECT_EQ(win().countOfStars, best);
    EXPECT_EQ(win().completeText->text, LocalisationManager::GetValue(result.title));
    EXPECT_EQ(game.runtime().time().timeScale, 0) << "the level is frozen under the win screen";

    // Waking Senior earned the first award: its pop-up drops in over the win screen.
    EXPECT_EQ(store().GetInt("WakeUp"), 1);
    const double won = game.realTime();
    ASSERT_TRUE(game.RunUntil([&] { return award().isShowing(); }, 4));
    EXPECT_EQ(award().awardName->text, LocalisationManager::GetValue("got_award"));
    EXPECT_EQ(award().awardDescription->text, LocalisationManager::GetValue("ach_WakeUp_name"));

    game.RunFor(4 - (game.realTime() - won));  // stars lit one by one, candies flying
    EXPECT_EQ(Progress::Coins(), result.coins);
    EXPECT_EQ(Progress::LoadLevel(1, 1, "star1") + Progress::LoadLevel(1, 1, "star2") +
                  Progress::LoadLevel(1, 1, "star3"),
              best);
    EXPECT_EQ(Progress::LoadLevel(1, 2, "open"), 1) << "level 2 opens";

    game.RunFor(4);

    // Next: level 2 behind the curtain.
    const uint64_t levelOne = LevelNow();
    TapBehindTheCurtain("Canvas/winMenu/Buttons/NextButton");
    UntilPlaying(levelOne);
    EXPECT_TRUE(Loaded("Level_1_2"));
    EXPECT_FALSE(Loaded("Level_1_1"));
    EXPECT_EQ(manager().currentLevel, 2);
    EXPECT_EQ(manager().countOfRestarts, 0);
    EXPECT_FALSE(win().onScene);
    EXPECT_TRUE(menus().gameMenu->onScene);
    EXPECT_EQ(game.Music(), "musicGame");

    // Lost (the hero met a spike or the dead line): the level reloads at once; a restart
    // counts twice, once for the screen and once for the reload.
    const uint64_t firstTry = LevelNow();
    Universe::instance->isLose = true;
    UntilPlaying(firstTry);
    EXPECT_EQ(manager().countOfRestarts, 2);
    EXPECT_EQ(manager().currentLevel, 2);

    // Pause: game time and the music stand still.
    Pause();
    const double frozenAt = game.runtime().time().gameTime;
    game.RunFor(1);
    EXPECT_EQ(game.runtime().time().gameTime, frozenAt);
    EXPECT_EQ(game.Music(), "") << "held";

    // Restart from the pause screen: the level again, the pause over, the music going.
    const uint64_t secondTry = LevelNow();
    TapBehindTheCurtain("Canvas/pauseMenu/RestartButton");
    UntilPlaying(secondTry);
    EXPECT_EQ(manager().countOfRestarts, 4);
    EXPECT_FALSE(menus().pauseMenu->onScene);
    EXPECT_EQ(game.runtime().time().timeScale, 1);
    EXPECT_EQ(game.Music(), "musicGame");

    // Leave from the pause screen for tale 1's level list, with the status bar's totals.
    Pause();
    TapBehindTheCurtain("Canvas/pauseMenu/ExitButton");
    EXPECT_FALSE(manager().inLevel);
    EXPECT_EQ(manager().countOfRestarts, 0);
    EXPECT_TRUE(menus().levels1Menu->onScene);
    EXPECT_FALSE(menus().pauseMenu->onScene);
    EXPECT_EQ(game.Music(), "musicMenu");
    game.RunFor(1);
    EXPECT_FALSE(Loaded("Level_1_2"));
    EXPECT_TRUE(statusBar().onScene);
    EXPECT_EQ(statusBar().countOfStars->text, std::to_string(best));
    EXPECT_EQ(statusBar().countOfCoins->text, std::to_string(result.coins));
    EXPECT_EQ(Progress::LoadLevel(1, 2, "star1"), 0) << "level 2 was never won";
}

}  // namespace
}  // namespace wr
