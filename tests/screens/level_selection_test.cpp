/*
 * Walks through the level lists: numbering, stars and locks, paging by arrow and swipe, and the
 * ways out to a level, the tale screen or the cartoon. A list takes its buttons' state from saved
 * progress when it is shown, so the tests save first and open afterwards. Leaving goes through the
 * curtain, which is why the new screen is checked only about 0.6 s after the tap. The last test
 * leaves the main scene aside and builds a small list by hand to reach a numbering case of its
 * own.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/GameCatalog.h"
#include "level/Background.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/Progress.h"
#include "screens/BToggle.h"
#include "screens/LevelButton.h"
#include "screens/SelectionFixture.h"

namespace wr {
namespace {

/// The level lists of the cut-down main scene (1000 strip units a page, 1.08 pixels per unit
/// on its 1080 pixel wide screen).
class LevelList : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.Load()) << game.game.runtime.scenes().lastError();
        // Every level scene gets an empty builder, so starting a level loads something without
        // needing its real content. Tale 1 is given 30 as well, more than its single page of 15
        // uses.
        for (int tale = 1; tale <= 5; ++tale)
            for (int level = 1; level <= 30; ++level)
                game.game.runtime.scenes().RegisterBuilder(GameManager::LevelSceneName(tale, level),
                                                           [](Scene&) {});
    }

    /// Shows tale `tale`'s list as the tale screen does behind the curtain.
    LevelsMenu& Open(int tale) {
        // The current tale is set before the list is shown, and the run afterwards gives the
        // opening time to finish before a test touches the buttons.
        game.manager().currentStage = tale;
        LevelsMenu& list = game.levels(tale);
        list.Show();
        game.RunFor(0.8);
        return list;
    }
    // The name is the one a button carries after the list has numbered it, so the list must have
    // been opened first.
    static LevelButton& Button(LevelsMenu& list, int page, const std::string& name) {
        GameObject* child = list.levelPlates.at(page)->FindChild(name);
        EXPECT_TRUE(child) << "page " << page << " has no '" << name << "'";
        return *child->GetComponent<LevelButton>();
    }
    // Subtracting one before the division keeps the last level of a page on that page. With 15 a
    // page, level 15 gives 14 / 15 = 0 and level 16 gives 15 / 15 = 1.
    static LevelButton& Level(LevelsMenu& list, int number) {
        const int perPage = list.countOfLevels;
        return Button(list, (number - 1) / perPage, std::to_string(number));
    }
    static std::string Label(LevelButton& b) { return b.levelText->GetComponent<Text>()->text; }
    static bool Tappable(LevelButton& b) { return b.button->interactable; }

    test::SelectionGame game;
};

TEST_F(LevelList, ButtonsAreNumberedFromTheirNamesPageByPage) {
    LevelsMenu& tale2 = Open(2);
    EXPECT_EQ(tale2.countOfStages, 2);
    struct Case {
        int page;
        int b;
        int number;
    };
    // The number is page * 15 + b, so page 1, button 3 is level 18. Only the number is used for
    // the lookup; page and b appear in the failure message.
    const Case cases[] = {{0, 1, 1}, {0, 15, 15}, {1, 1, 16}, {1, 3, 18}, {1, 15, 30}};
    for (const Case& c : cases) {
        LevelButton& button = Level(tale2, c.number);
        EXPECT_EQ(button.numberOfLevel, c.number) << "page " << c.page << " button " << c.b;
        EXPECT_EQ(button.stage, 2);
        EXPECT_EQ(Label(button), std::to_string(c.number));
        EXPECT_EQ(button.gameObject().name, std::to_string(c.number)) << "renamed to its number";
    }
    LevelsMenu& tale1 = Open(1);
    EXPECT_EQ(tale1.countOfStages, 1);
    for (int n = 1; n <= 15; ++n) EXPECT_EQ(Level(tale1, n).numberOfLevel, n);
}

TEST_F(LevelList, OpenLevelsShowTheirStarsFlagByFlagAndLockedOnesNeitherNumberNorTap) {
    Progress::SaveLevel(1, 1, 1, {0, 1, 0}, 0, 0);  // only the second star; opens level 2
    Progress::SaveLevel(1, 2, 1, {1, 1, 1}, 0, 0);
    LevelsMenu& list = Open(1);
    LevelButton& first = Level(list, 1);
    EXPECT_TRUE(Tappable(first));
    EXPECT_TRUE(first.plateStars->activeSelf());
    EXPECT_TRUE(first.levelText->activeSelf());
    EXPECT_FALSE(first.star1->activeSelf());
    EXPECT_TRUE(first.star2->activeSelf()) << "stars show per flag, not by count";
    EXPECT_FALSE(first.star3->activeSelf());
    LevelButton& second = Level(list, 2);
    EXPECT_TRUE(second.star1->activeSelf() && second.star2->activeSelf() &&
                second.star3->activeSelf());
    LevelButton& third = Level(list, 3);
    EXPECT_TRUE(Tappable(third)) << "won level 2 opens level 3";
    EXPECT_FALSE(third.star1->activeSelf());
    // Level 3 is open but not won, so the chain of opened levels ends there and level 4 stays
    // locked.
    LevelButton& fourth = Level(list, 4);
    EXPECT_FALSE(Tappable(fourth));
    EXPECT_FALSE(fourth.levelText->activeSelf());
    EXPECT_FALSE(fourth.plateStars->activeSelf());
}

TEST_F(LevelList, ALevelOpenedSinceTheListWasLastUpShowsOpenNextTime) {
    LevelsMenu& list = Open(3);
    ASSERT_FALSE(Tappable(Level(list, 2)));
    list.Hide();
    Progress::SaveLevel(3, 1, 1, {1, 0, 0}, 0, 0);
    list.Show();
    // No frame has run since Show, so the refresh must happen inside Show itself.
    EXPECT_TRUE(Tappable(Level(list, 2)));
    EXPECT_TRUE(Level(list, 1).star1->activeSelf());
}

TEST_F(LevelList, TwoPagesShowOneArrowAtATimeAndStopAtTheSecond) {
    LevelsMenu& list = Open(2);
    EXPECT_FALSE(list.leftButton->activeSelf());
    EXPECT_TRUE(list.rightButton->activeSelf());
    EXPECT_TRUE(list.toggles[0]->GetComponent<BToggle>()->_isOn);
    // A snapshot is compared rather than a fixed number, so clicks counted while the list opened
    // do not matter.
    const size_t clicks = game.clicks();
    list.BT_Right();
    EXPECT_EQ(game.clicks(), clicks + 1);
    EXPECT_EQ(list.curToggle, 1);
    EXPECT_TRUE(list.leftButton->activeSelf());
    EXPECT_FALSE(list.rightButton->activeSelf());
    EXPECT_TRUE(list.toggles[1]->GetComponent<BToggle>()->_isOn);
    // The arrow changes curToggle at once, but the strip needs time to glide. Page 1 comes to rest
    // one page width to the left, at -1000.
    game.RunFor(1.05);
    EXPECT_NEAR(list.levelsMenu->local.position.x, -1000, 0.01f);
    list.MoveRight();
    EXPECT_EQ(list.curToggle, 1) << "the last page only snaps back";
    game.RunFor(1.05);
    EXPECT_NEAR(list.levelsMenu->local.position.x, -1000, 0.01f);
}

TEST_F(LevelList, ASwipePagesATwoPageListButAOnePageListNeverListens) {
    // Other parts of the scene may listen for swipes too, so the test looks at the difference from
    // this count: unchanged for one page, one more for two pages, and back to it after Hide.
    const size_t listening = game.input->swipes().onSwipeEnd.size();
    LevelsMenu& tale1 = Open(1);
    EXPECT_FALSE(tale1.leftButton->activeSelf());
    EXPECT_FALSE(tale1.rightButton->activeSelf());
    EXPECT_TRUE(tale1.toggles[0]->GetComponent<BToggle>()->_isOn);
    EXPECT_EQ(game.input->swipes().onSwipeEnd.size(), listening) << "one page: no swipes";
    tale1.Hide();

    LevelsMenu& tale2 = Open(2);
    EXPECT_EQ(game.input->swipes().onSwipeEnd.size(), listening + 1);
    game.Drag({700, 360}, {240, 360});  // 460 px past 1000 / 2.5 = 400
    EXPECT_EQ(tale2.curToggle, 1);
    game.RunFor(0.6);
    game.Drag({240, 360}, {600, 360});  // 360 px: not far enough back
    EXPECT_EQ(tale2.curToggle, 1);
    tale2.Hide();
    EXPECT_EQ(game.input->swipes().onSwipeEnd.size(), listening);
}

TEST_F(LevelList, ALevelButtonStartsTheLevelBehindTheCurtainWithTheGameMusic) {
    // Winning 2-1 is what opens 2-2, the level tapped below.
    Progress::SaveLevel(2, 1, 1, {1, 0, 0}, 0, 0);
    LevelsMenu& list = Open(2);
    Level(list, 2).button->Click();
    // Music and swipe guard change with the click itself; the level and the change of screens wait
    // for the curtain.
    EXPECT_EQ(game.music(), "musicGame");
    EXPECT_FALSE(list.canSwipe) << "the list's swipe guard";
    EXPECT_FALSE(game.manager().inLevel) << "not before the curtain has closed";
    game.RunFor(0.6);
    EXPECT_TRUE(game.manager().inLevel);
    EXPECT_EQ(game.manager().currentLevel, 2);
    EXPECT_TRUE(game.game.runtime.scenes().GetSceneByName("Level_2_2"));
    EXPECT_FALSE(list.onScene);
    EXPECT_FALSE(game.menus().HUDMenu->onScene);
    EXPECT_TRUE(game.menus().gameMenu->onScene);
}

TEST_F(LevelList, TappingALevelWhileADragLocksTheButtonsDoesNothing) {
    LevelsMenu& list = Open(2);
    game.Press({700, 360});
    game.MoveTo({650, 360});
    ASSERT_FALSE(list.canClickButton);
    // The handler is called directly instead of through the button, so it is its own check of the
    // drag lock that has to refuse.
    Level(list, 1).BT_StartLevel();
    // This is as long as a permitted start takes, so a level that was merely slow to load would
    // show up in the next check.
    game.RunFor(0.6);
    EXPECT_FALSE(game.manager().inLevel);
    // The drag covered 50 px, far below the 400 needed to turn a page, hence the snap back to page
    // 0.
    game.Release({650, 360});  // snaps back; the buttons act again 0.5 s into that tween
    game.RunFor(0.55);
    Level(list, 1).BT_StartLevel();
    game.RunFor(0.6);
    EXPECT_TRUE(game.manager().inLevel);
    EXPECT_EQ(game.manager().currentLevel, 1);
}

TEST_F(LevelList, TheBackButtonReturnsToTheTaleScreenAndTheMenuBackdrop) {
    LevelsMenu& list = Open(4);
    // Backdrops are indexed by tale number, with index 0 for the menus.
    EXPECT_TRUE(Background::instance->backgrounds[4]->activeSelf()) << "the tale's backdrop";
    list.BT_Back();
    game.RunFor(0.6);
    EXPECT_FALSE(list.onScene);
    EXPECT_TRUE(game.tales().onScene);
    EXPECT_TRUE(Background::instance->backgrounds[0]->activeSelf());
    EXPECT_FALSE(Background::instance->backgrounds[4]->activeSelf());
}

TEST_F(LevelList, TheStoryButtonReplaysTheCartoonOverTheTalesBackdrop) {
    Progress::SaveLevel(2, 1, 1, {1, 0, 0}, 0, 0);
    Progress::SetTale(2);
    LevelsMenu& list = Open(2);
    list.BT_Cartoon();
    // The music stops with the press, while the cartoon's scene and screen appear only after the
    // curtain has closed.
    EXPECT_EQ(game.music(), "");
    game.RunFor(0.6);
    EXPECT_TRUE(game.game.runtime.scenes().GetSceneByName("Cartoon_2"));
    EXPECT_TRUE(game.cartoonMenu().onScene);
    EXPECT_FALSE(list.onScene);
    EXPECT_TRUE(Background::instance->backgrounds[2]->activeSelf());
}

/// A page built in code, with a child whose number part is beyond the page's count.
TEST(LevelNumbering, AChildBeyondTheCountOfAPageIsHiddenAndNeverNumbered) {
    RegisterGameTypes();
    test::TestRuntime game;
    game.runtime.scenes().CreateScene("Test");
    GameObject* screen = game.runtime.CreateObject("levels3Menu");
    // The screen stays inactive while it is put together, so the list does not start numbering
    // before its pages and buttons exist. Activating it further down sets that off.
    screen->SetActive(false);
    auto* list = screen->AddComponent<LevelsMenu>();
    list->stage = 3;
    GameObject* page1 = game.runtime.CreateObject("Page1", screen);
    GameObject* page2 = game.runtime.CreateObject("Page2", screen);
    // The order in this vector decides the page index, and with it the offset added to each
    // button's number.
    list->levelPlates = {page1, page2};
    // Gives each button the parts numbering writes to: a text on a child object, linked as
    // levelText.
    auto button = [&](GameObject* page, const std::string& name) {
        GameObject* o = game.runtime.CreateObject(name, page);
        GameObject* label = game.runtime.CreateObject("Number", o);
        label->AddComponent<Text>();
        auto* b = o->AddComponent<LevelButton>();
        b->levelText = label;
        return b;
    };
    LevelButton* seven = button(page1, "Level (7)");
    LevelButton* eighteen = button(page2, "Level (3)");
    // The count starts again on each page: 3 on the second page becomes 15 + 3 = 18, but 16 is
    // beyond the 15 of a page and must not become 31.
    LevelButton* beyond = button(page2, "Level (16)");
    screen->SetActive(true);
    EXPECT_EQ(seven->numberOfLevel, 7);
    EXPECT_EQ(eighteen->numberOfLevel, 18);
    EXPECT_EQ(eighteen->gameObject().name, "18");
    EXPECT_EQ(eighteen->levelText->GetComponent<Text>()->text, "18");
    EXPECT_EQ(eighteen->stage, 3);
    EXPECT_FALSE(beyond->gameObject().activeSelf());
    EXPECT_EQ(beyond->gameObject().name, "Level (16)");
    EXPECT_EQ(beyond->stage, 0) << "never given its tale";
}

}  // namespace
}  // namespace wr
