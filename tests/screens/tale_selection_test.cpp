/*
 * Drives the tale selection screen through a loaded game and checks which pages show, which tales
 * can be chosen, how the strip moves and where the buttons lead. The fixture loads the game and
 * sets up a scene for each level before a screen is shown. A test then writes progress, calls
 * ShowTales and acts through the screen's handlers or simulated touches, while RunFor passes the
 * time that tweens, guards and the curtain need. Progress that should affect the page count has to
 * be written before the first ShowTales. Two derived fixtures withhold the levels of one tale
 * through a virtual method that SetUp asks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/GameManager.h"
#include "flow/TaleContent.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/Progress.h"
#include "screens/BToggle.h"
#include "screens/SelectionFixture.h"
#include "screens/Stage.h"

namespace wr {
namespace {

/// The tale screen of the cut-down main scene, on a 1080 × 720 screen: 1.2 pixels per canvas
/// unit, 1.35 pixels per strip unit (1080 / 800).
class TaleScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here ends SetUp and gtest skips the test body, so the tests can rely on
        // a loaded game.
        ASSERT_TRUE(game.Load()) << game.game.runtime.scenes().lastError();
        // Stand-ins for the levels of every tale, so that loading one is seen and each tale
        // may open.
        // A tale without its levels has them pointed at files that are not there, whatever
        // the shipped assets hold.
        SceneManager& scenes = game.game.runtime.scenes();
        // Tales and levels count from 1, while pages, dots and lockers count from 0: page 1
        // belongs to tale 2.
        for (int tale = 1; tale <= TaleContent::kTales; ++tale)
            for (int level = 1; level <= TaleContent::LevelCount(tale); ++level) {
                const std::string name = GameManager::LevelSceneName(tale, level);
                if (TaleHasLevels(tale))
                    scenes.RegisterBuilder(name, [](Scene&) {});
                else
                    scenes.SetSceneFile(name, "no-such-level.json");
            }
    }
    // SetUp may call this override because gtest runs it on the fully built fixture; from the base
    // constructor the call would reach this version instead.
    virtual bool TaleHasLevels(int /*tale*/) const { return true; }

    StageMenu& tales() { return game.tales(); }
    GameObject& Page(int i) { return *tales().stages.at(i); }
    Stage& PageWidgets(int i) { return *Page(i).GetComponent<Stage>(); }
    bool Selectable(int i) { return Page(i).GetComponent<Button>()->interactable; }
    // A null pointer counts as hidden, so a page that lacks a widget passes the same check as one
    // that has it switched off.
    bool Shown(GameObject* o) { return o && o->activeSelf(); }
    bool Shown(Component* c) { return c && c->gameObject().activeSelf(); }
    std::string Plate(int i) { return PageWidgets(i).countOfStars->text; }
    float StripX() { return tales().stageMenu->local.position.x; }
    bool DotOn(int i) { return tales().toggles.at(i)->GetComponent<BToggle>()->_isOn; }

    /// `stars` stars, earned in tale 4 so that tale 1's levels stay as they are.
    void EarnStars(int stars) {
        // Fills levels with three stars each and puts the rest in the last one: 29 gives nine full
        // levels (27) and a tenth with two. For 0 stars nothing is written.
        for (int level = 1; stars > 0; ++level, stars -= 3) {
            const int here = std::min(stars, 3);
            Progress::SaveLevel(4, level, 1, {1, here > 1 ? 1 : 0, here > 2 ? 1 : 0}, 0, 0);
        }
    }

    test::SelectionGame game;
};

TEST_F(TaleScreen, OnAFirstRunFivePagesShowWithTaleTwoLockedAtZeroOfThirty) {
    game.ShowTales();
    // The field holds the index of the last page, not the number of pages, hence 4 for five pages
    // and the `i <= 4` below.
    EXPECT_EQ(tales().countOfStages, 4) << "level 1-10 is closed: five pages";
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(tales().toggles[i]->activeSelf(), i <= 4) << "dot " << i;
        EXPECT_EQ(Page(i).activeSelf(), i <= 4) << "page " << i;
    }
    EXPECT_TRUE(Selectable(0));
    EXPECT_FALSE(Shown(PageWidgets(0).locker));
    EXPECT_FALSE(Shown(PageWidgets(0).plateStars));

    EXPECT_FALSE(Selectable(1));
    EXPECT_TRUE(Shown(PageWidgets(1).locker));
    EXPECT_TRUE(Shown(PageWidgets(1).plateStars));
    EXPECT_TRUE(Shown(PageWidgets(1).buttonShop));
    EXPECT_TRUE(Shown(PageWidgets(1).comics));
    EXPECT_FALSE(Shown(PageWidgets(1).comingSoon));
    EXPECT_EQ(Plate(1), "0/30");
    EXPECT_EQ(Plate(3), "0/160");

    // The fifth page is the last one for now, and tale 5 still waits for its stars: a first
    // run does not open the last tale.
    EXPECT_FALSE(Selectable(4));
    EXPECT_TRUE(Shown(PageWidgets(4).locker));
    EXPECT_EQ(Plate(4), "0/240");
    EXPECT_TRUE(Shown(PageWidgets(4).buttonShop));

    EXPECT_TRUE(DotOn(0));
    EXPECT_FALSE(DotOn(1));
    // The first page has nothing to its left, so just the right arrow is offered.
    EXPECT_FALSE(tales().leftButton->activeSelf());
    EXPECT_TRUE(tales().rightButton->activeSelf());
    EXPECT_TRUE(game.curtainOpen());
}

TEST_F(TaleScreen, TheSiblingGamesPageJoinsOnceLevelTenOfTaleOneIsOpenAtCreation) {
    // Both calls come before the first ShowTales, because the number of pages is settled there and
    // a later opening would not add the sixth.
    Progress::OpenStage(1, 10);
    Progress::CalculateStars(1);  // 30 stars: tale 2 opens as well
    game.ShowTales();
    EXPECT_EQ(tales().countOfStages, 5) << "six pages";
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Page(i).activeSelf()) << "page " << i;
    EXPECT_TRUE(tales().toggles[5]->activeSelf());
    EXPECT_TRUE(Selectable(1));
    EXPECT_FALSE(Selectable(4)) << "tale 5 is an ordinary page now";
    EXPECT_EQ(Plate(4), "30/240");
    EXPECT_TRUE(Selectable(5));
    EXPECT_TRUE(Shown(PageWidgets(5).Header));

    // The page is made current by hand instead of paging there. BT_Stage takes the number counted
    // from 1, so page index 5 is stage 6.
    tales().curToggle = 5;
    tales().BT_Stage(6);
    ASSERT_EQ(game.links->requested.size(), 1u);
    EXPECT_EQ(game.links->requested[0],
              std::string("market://details?id=") + StageMenu::kSiblingGameId);
    EXPECT_EQ(game.manager().currentStage, 0) << "the sibling page chooses no tale";
}

TEST_F(TaleScreen, ThePageCountIsNotRecomputedWhileTheAppRuns) {
    game.ShowTales();
    // Level 10 opens after the first show; hiding and showing again is a second visit in the same
    // run, and the count stays at 4.
    Progress::OpenStage(1, 10);
    tales().Hide();
    game.ShowTales();
    EXPECT_EQ(tales().countOfStages, 4);
    EXPECT_FALSE(Page(5).activeSelf());
}

TEST_F(TaleScreen, ATaleOpensAtItsStarRequirementOrByItsCandyFlag) {
    game.ShowTales();
    struct Case {
        int stars;
        bool bought;
        bool open;
        const char* plate;
    };
    // One star short, exactly enough, and none at all but with the tale bought. An open tale's
    // plate is not compared, so its text is left empty.
    const Case cases[] = {{29, false, false, "29/30"}, {30, false, true, ""}, {0, true, true, ""}};
    for (const Case& c : cases) {
        // Wiping the store also removes the starting progress, so Init has to put it back before
        // stars are earned; otherwise one case would build on the last.
        game.game.store.DeleteAll();
        Progress::Init(game.manager().ProgressStart());
        EarnStars(c.stars);
        if (c.bought) Progress::SetTale(2);
        // The screen is already showing, so it has to be told to read the changed progress.
        tales().ManualUpdate();
        EXPECT_EQ(Selectable(1), c.open) << c.stars << " stars";
        EXPECT_EQ(Shown(PageWidgets(1).locker), !c.open);
        EXPECT_EQ(Shown(PageWidgets(1).buttonShop), !c.open);
        if (!c.open) {
            EXPECT_EQ(Plate(1), c.plate);
        }
    }
}

/// Tale 2 without its levels, as a release ships the tales still to come.
class TaleStillToCome : public TaleScreen {
  protected:
    bool TaleHasLevels(int tale) const override { return tale != 2; }
};

TEST_F(TaleStillToCome, StaysLockedAndReadsComingSoonWhateverThePlayerHolds) {
    game.ShowTales();
    struct Case {
        int stars;
        bool bought;
    };
    // 240 stars meet the highest requirement these tests read from a plate, so a page still locked
    // then is locked for its missing levels and not for stars.
    for (const Case& c : {Case{0, false}, Case{240, false}, Case{0, true}}) {
        game.game.store.DeleteAll();
        Progress::Init(game.manager().ProgressStart());
        EarnStars(c.stars);
        if (c.bought) Progress::SetTale(2);
        tales().ManualUpdate();
        EXPECT_FALSE(Selectable(1)) << c.stars << " stars, bought " << c.bought;
        EXPECT_TRUE(Shown(PageWidgets(1).comingSoon));
        EXPECT_TRUE(Shown(PageWidgets(1).locker));
        EXPECT_FALSE(Shown(PageWidgets(1).plateStars)) << "no stars to collect";
        EXPECT_FALSE(Shown(PageWidgets(1).buttonShop)) << "nothing to buy";
        // The neighbouring tale acts as a control: it stays closed at 0 stars and opens at 240,
        // which shows that the refresh did take the new stars in.
        EXPECT_EQ(Selectable(2), c.stars >= 90) << "tale 3 has its levels";
        EXPECT_FALSE(Shown(PageWidgets(2).comingSoon));
    }
}

/// Tale 5 without its levels: before the sibling game's page joins, its page is the last one.
class LastTaleStillToCome : public TaleScreen {
  protected:
    bool TaleHasLevels(int tale) const override { return tale != 5; }
};

TEST_F(LastTaleStillToCome, ItsPageReadsComingSoonInsteadOfOpeningOntoNoLevels) {
    game.ShowTales();
    // Tale 5 would be locked on a first run anyway for want of stars, so the coming-soon mark
    // below is what tells the two reasons apart.
    EXPECT_FALSE(Selectable(4));
    EXPECT_TRUE(Shown(PageWidgets(4).comingSoon));
    EXPECT_TRUE(Shown(PageWidgets(4).locker));
}

TEST_F(TaleScreen, TaleOneOpensByItsStarRequirementAlone) {
    game.ShowTales();
    // Index 0 is tale 1. With no stars earned, a requirement of 5 is enough to close it, and
    // InitStages then works out the locks again.
    game.manager().starsForOpenStage[0] = 5;
    game.game.store.SetInt("tale1", 1);  // a flag no code writes; tale 1 must not read it
    tales().InitStages();
    EXPECT_FALSE(Selectable(0));
    EXPECT_EQ(Plate(0), "0/5");
}

TEST_F(TaleScreen, ArrowsAndDotsPageTheStripAndStopAtTheEnds) {
    game.ShowTales();
    // The page index, dots and arrows change at once; the strip follows by tween, so its position
    // is read only after the tween's time has run.
    tales().BT_Right();
    EXPECT_EQ(tales().curToggle, 1);
    EXPECT_TRUE(DotOn(1));
    EXPECT_FALSE(DotOn(0));
    EXPECT_TRUE(tales().leftButton->activeSelf());
    game.RunFor(1.05);
    EXPECT_NEAR(StripX(), -800, 0.01f) << "the tween takes coef × time = 1 s";

    // BT_Toggle takes the page index counted from 0, and each page is 800 units wide: page 4 rests
    // at -4 × 800 = -3200.
    tales().BT_Toggle(4);
    game.RunFor(1.05);
    EXPECT_EQ(tales().curToggle, 4);
    EXPECT_NEAR(StripX(), -3200, 0.01f);
    EXPECT_FALSE(tales().rightButton->activeSelf()) << "no right arrow on the last page";
    tales().MoveRight();
    EXPECT_EQ(tales().curToggle, 4) << "the last page only snaps back";
    // A snap back starts the half-second button guard too, so BT_Left would be ignored without
    // this wait.
    game.RunFor(0.6);
    tales().BT_Left();
    game.RunFor(1.05);
    EXPECT_EQ(tales().curToggle, 3);
    EXPECT_NEAR(StripX(), -2400, 0.01f);
}

TEST_F(TaleScreen, TheCurrentPagesDotClicksSilentlyButStillTweensAndGuards) {
    game.ShowTales();
    game.RunFor(0.5);
    const size_t before = game.clicks();
    tales().BT_Toggle(0);
    EXPECT_EQ(game.clicks(), before) << "no click for the page already showing";
    EXPECT_TRUE(game.tweens->IsTweening(*tales().stageMenu));
    // The guard set by the tween holds back swipes, not dots: the very next BT_Toggle still
    // clicks.
    EXPECT_FALSE(tales().canSwipe);
    tales().BT_Toggle(2);
    EXPECT_EQ(game.clicks(), before + 1);
}

TEST_F(TaleScreen, TheStripFollowsTheFingerAndTurnsOnlyPastTheThreshold) {
    game.ShowTales();
    // The pixel distances below are turned into strip units with this factor, so a different one
    // would make the later checks meaningless.
    ASSERT_FLOAT_EQ(tales().coefScreen, 1.35f);
    game.Press({540, 360});
    // The finger goes from 540 to 240, which is 300 px to the left, and the strip has to follow
    // the whole way before the release.
    for (float x : {500.f, 400.f, 300.f, 240.f}) game.MoveTo({x, 360});
    EXPECT_NEAR(StripX(), -300 / 1.35f, 0.01f) << "300 px are 222 strip units";
    EXPECT_FALSE(tales().canClickButton);
    EXPECT_FLOAT_EQ(tales().time, 0.625f) << "the longer the drag, the shorter the tween";
    game.Release({240, 360});
    EXPECT_EQ(tales().curToggle, 0) << "300 px is short of 800 / 2.5 = 320 px";
    game.RunFor(0.7);
    EXPECT_NEAR(StripX(), 0, 0.01f) << "snapped back";

    // Ten pixels past the 320 px threshold, where the drag before fell twenty short.
    game.Drag({540, 360}, {210, 360});
    EXPECT_EQ(tales().curToggle, 1) << "330 px turns the page";
    game.RunFor(0.7);
    EXPECT_NEAR(StripX(), -800, 0.01f);
    EXPECT_TRUE(tales().canClickButton);
}

TEST_F(TaleScreen, DraggingBeyondTheFirstPageIsDamped) {
    game.ShowTales();
    game.Press({300, 360});
    game.MoveTo({400, 360});
    game.MoveTo({500, 360});
    // 200 px would be 148.1 units at the normal rate; past the edge the strip gives only 200 /
    // 1.35 / 1.35 × 0.5 = 54.9.
    EXPECT_NEAR(StripX(), 200 / 1.35f / 1.35f * 0.5f, 0.01f);
    game.Release({500, 360});
    game.RunFor(1.05);
    EXPECT_EQ(tales().curToggle, 0);
    EXPECT_NEAR(StripX(), 0, 0.01f);
}

TEST_F(TaleScreen, RightAfterPagingASecondSwipeEndIsIgnoredAndTheStripStaysPut) {
    game.ShowTales();
    tales().coef = 0.4f;  // short tweens, so the second drag comes after the first tween
    game.Drag({540, 360}, {200, 360}, 3);
    ASSERT_EQ(tales().curToggle, 1);
    // Long enough for the shortened tween to finish, yet still inside the 0.5 s guard that began
    // with it.
    game.RunFor(0.25);
    ASSERT_NEAR(StripX(), -800, 0.01f);
    game.Drag({540, 360}, {200, 360}, 3);  // within the 0.5 s guard
    EXPECT_EQ(tales().curToggle, 1);
    // 340 px are 251.9 units, so the strip is left at about -1051.9, between two pages.
    const float left = -800 - 340 / 1.35f;
    EXPECT_NEAR(StripX(), left, 0.01f);
    game.RunFor(1.0);
    EXPECT_NEAR(StripX(), left, 0.01f) << "no snap: the strip rests where the finger left it";
    // BT_Return brings the strip back to the current page, which the ignored swipe end did not do.
    tales().BT_Return();
    game.RunFor(1.0);
    EXPECT_NEAR(StripX(), -800, 0.01f);
}

TEST_F(TaleScreen, ADragLocksTheButtonsUntilTheNextTweenHasRunHalfASecond) {
    game.ShowTales();
    game.Press({540, 360});
    game.MoveTo({500, 360});
    game.MoveTo({480, 360});
    ASSERT_FALSE(tales().canClickButton);
    // Three kinds of button are tried while the finger is still down: paging, choosing a tale and
    // going back.
    tales().BT_Right();
    tales().BT_Stage(1);
    tales().BT_Back();
    EXPECT_EQ(tales().curToggle, 0);
    EXPECT_TRUE(tales().onScene) << "neither the tale nor the back button acted";
    game.Release({480, 360});  // snaps back: the click guard starts with that tween
    // 0.4 s is short of the guard's half second; the further 0.15 s makes 0.55 s, and then the
    // same button works.
    game.RunFor(0.4);
    tales().BT_Right();
    EXPECT_EQ(tales().curToggle, 0);
    game.RunFor(0.15);
    tales().BT_Right();
    EXPECT_EQ(tales().curToggle, 1);
}

TEST_F(TaleScreen, ATaleWithOnlyItsFirstLevelOpenPlaysItsCartoonEveryTime) {
    game.ShowTales();
    // Nothing is played or saved between the rounds, so tale 1 still has only its first level open
    // and the second choice has to start the cartoon again.
    for (int time = 0; time < 2; ++time) {
        tales().BT_Stage(1);
        EXPECT_EQ(game.manager().currentStage, 1);
        EXPECT_EQ(game.music(), "") << "the music stops for the cartoon";
        game.RunFor(0.6);  // the curtain closes, then the cartoon starts
        ASSERT_TRUE(game.game.runtime.scenes().GetSceneByName("Cartoon_1")) << "choice " << time;
        EXPECT_TRUE(game.cartoonMenu().onScene);
        EXPECT_FALSE(tales().onScene);
        EXPECT_FALSE(game.menus().HUDMenu->onScene);
        EXPECT_TRUE(game.manager().inLevel);
        // Back to the tale screen without playing, as a later exit would.
        game.game.runtime.scenes().UnloadSceneAsync("Cartoon_1");
        game.cartoonMenu().Hide();
        game.ShowTales();
        game.RunFor(0.6);
    }
}

TEST_F(TaleScreen, ATaleWithTwoLevelsOpenShowsItsLevelList) {
    // The saved result for level 1 leaves two levels open, and that alone switches the choice from
    // the cartoon to the level list.
    Progress::SaveLevel(1, 1, 1, {1, 1, 0}, 0, 0);
    game.ShowTales();
    tales().BT_Stage(1);
    game.RunFor(0.6);
    EXPECT_FALSE(game.game.runtime.scenes().GetSceneByName("Cartoon_1"));
    EXPECT_TRUE(game.levels(1).onScene);
    EXPECT_FALSE(tales().onScene);
    game.RunFor(0.8);
    EXPECT_TRUE(game.curtainOpen()) << "the level list opens the curtain";
}

TEST_F(TaleScreen, TheBackButtonReturnsToTheMainMenuBehindTheCurtain) {
    game.ShowTales();
    tales().BT_Back();
    EXPECT_FALSE(tales().canSwipe) << "the swipe guard";
    EXPECT_TRUE(tales().onScene) << "until the curtain has closed";
    // The screens change only once the curtain is shut, so they are compared after the time it
    // takes to close.
    game.RunFor(0.6);
    EXPECT_FALSE(tales().onScene);
    EXPECT_FALSE(game.menus().HUDMenu->onScene);
    EXPECT_TRUE(game.menus().mainMenu->onScene);
}

TEST_F(TaleScreen, TheEndOfATaleTurnsToTheNextTaleAndOpensItsLock) {
    game.ShowTales();
    // GoToNextStage works from the current tale, so it is set as if tale 1 had just ended.
    game.manager().currentStage = 1;
    tales().Hide();
    game.menus().GoToNextStage();
    game.RunFor(2.6);
    EXPECT_TRUE(tales().onScene);
    EXPECT_EQ(tales().curToggle, 1) << "turned by its right arrow";
    // The argument is the page index, so this is the lock of tale 2. Its state is set first; the
    // "open" clip is looked for after a further 1.5 s.
    Animator* lock = tales().LockerAnimator(1);
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->GetInteger("state"), 1);
    game.RunFor(1.5);
    EXPECT_EQ(lock->currentClip(), "open");
}

}  // namespace
}  // namespace wr
