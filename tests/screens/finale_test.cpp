/*
 * Plays the last level of tale 5 to a win inside the running main scene and checks what follows:
 * the finale on a first completion, its closing card, then the end-of-tale sequence that hands
 * over to the tale screen. The fixture does the winning and holds the shared check of that
 * sequence, so the tests built on it vary one condition each: whether the finale was seen, whether
 * its scene builds, how it is left. The last test comes in the other way, through the replay
 * button on the level list. Each assertion belongs to the moment reached by the waits before it,
 * so changing a wait changes what is being tested.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "flow/MainSceneFixture.h"
#include "flow/TaleContent.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"
#include "progress/Progress.h"
#include "screens/FinaleMenu.h"
#include "screens/StageMenu.h"
#include "screens/Typewriter.h"
#include "support/StandInLevels.h"

namespace wr {
namespace {

/// The real main scene with tale 5 complete (stand-in levels, so "Level_5_30" exists) and
/// level 1-10 open, so the tale screen has the page after tale 5. `WinTheLastLevel` plays
/// 5-30 as its level list does and records a three-star win as the win screen does.
class FinaleRoad : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int tale = 2; tale <= TaleContent::kTales; ++tale)
            test::StandInMissingLevels(game.game.runtime.scenes(), tale);
        game.StartMainScene();
        Progress::SaveLevel(1, 9, 1, {1, 0, 0}, 0, 0);  // opens 1-10
        game.RunFor(0.8);
    }

    void WinTheLastLevel() {
        GameManager& gm = game.manager();
        gm.currentStage = TaleContent::kTales;
        // Pages count from zero: tale 5 sits at index 4 and the page after it at index 5, which
        // equals kTales and is what the end-of-tale check expects.
        tales().curToggle = TaleContent::kTales - 1;  // the player came by tale 5's page
        // The level is loaded from the curtain's callback, not by this call, so the run that
        // follows must be long enough for the callback and the load.
        game.curtain().Show([&gm] { gm.LoadLevel(TaleContent::LevelCount(TaleContent::kTales)); },
                            0);
        game.RunFor(0.6);
        // A failed ASSERT returns from this helper only; the calling test carries on with its next
        // line.
        ASSERT_TRUE(Loaded("Level_5_30"));
        Progress::SaveLevel(5, 30, 1, {1, 1, 1}, 0, 0);
        game.menus().winMenu->Show();
        gm.ads_Next();
        game.RunFor(0.55);  // the curtain has closed
    }

    bool Loaded(const std::string& scene) {
        return game.game.runtime.scenes().GetSceneByName(scene) != nullptr;
    }
    // These accessors need the main scene that SetUp starts; before that there is no menu to find.
    FinaleMenu& finale() { return *FinaleMenu::Find(); }
    StageMenu& tales() { return *dynamic_cast<StageMenu*>(game.menus().stageMenu); }
    // The card's active flag separates story from ending: it is off while the shots play and on
    // once the story has ended, was skipped or could not be built.
    GameObject* Card() { return finale().card; }

    /// The end-of-tale sequence after tale 5: its level list, then the tale screen turned to
    /// the page after tale 5.
    void ExpectTheEndOfTaleSequence() {
        // Call this when the way to the level list has just been taken. The list is up after 0.1
        // s, and a further 2.6 s covers its stay and the change to the tale screen.
        game.RunFor(0.1);
        EXPECT_TRUE(game.menus().levels5Menu->onScene);
        EXPECT_FALSE(finale().onScene);
        EXPECT_EQ(game.Music(), "musicMenu");
        game.RunFor(2.6);
        EXPECT_TRUE(tales().onScene);
        EXPECT_FALSE(game.menus().levels5Menu->onScene);
        EXPECT_EQ(tales().curToggle, TaleContent::kTales) << "the page after tale 5";
        EXPECT_FALSE(Loaded(FinaleMenu::kSceneName));
        EXPECT_FALSE(Loaded("Level_5_30"));
    }

    test::MainSceneGame game;
};

TEST_F(FinaleRoad, TheFirstCompletionPlaysTheFinaleThenTheEndOfTaleSequence) {
    WinTheLastLevel();
    ASSERT_TRUE(finale().onScene);
    EXPECT_FALSE(game.menus().winMenu->onScene);
    EXPECT_FALSE(game.menus().HUDMenu->onScene);
    EXPECT_FALSE(game.menus().levels5Menu->onScene) << "the sequence waits for the finale";
    // The finale counts as seen from the moment it starts, not from its end: no shot has been
    // watched yet.
    EXPECT_TRUE(Progress::FinaleSeen());
    EXPECT_EQ(game.Music(), "musicGame");
    game.RunFor(0.7);
    ASSERT_TRUE(Loaded(FinaleMenu::kSceneName));
    EXPECT_FALSE(Loaded("Level_5_30"));
    EXPECT_TRUE(game.CurtainOpen()) << "the finale opens the curtain";
    EXPECT_EQ(game.game.runtime.scenes().activeScene()->name(), FinaleMenu::kSceneName);

    // The story: its shots and every caption typed to its end, then the closing card.
    GameObject* root = game.Find("Finale");
    ASSERT_TRUE(root);
    const Animator* director = root->GetComponent<Animator>();
    std::set<std::string> shots;
    std::map<std::string, int> typed, length;
    // The bound is 40 s at 60 frames a second, 2400 frames, so a story that never reaches its card
    // ends the loop instead of hanging the test.
    for (int frame = 0; frame < 40 * 60 && !Card()->activeSelf(); ++frame) {
        game.Frames(1);
        for (const auto& shot : root->FindChild("Shots")->children())
            if (shot->activeSelf()) shots.insert(shot->name);
        for (const auto& o : root->FindChild("Canvas")->children()) {
            // Captions are the canvas children with a typewriter. Hidden ones are skipped, so each
            // entry keeps what the caption showed while it was visible.
            if (!o->GetComponent<Typewriter>() || !o->activeInHierarchy()) continue;
            const Text* text = o->GetComponent<Text>();
            // The largest count is kept, so a later reset cannot lower it. The first lookup
            // creates the entry at 0, which means a caption that never types is still recorded and
            // fails the comparison below.
            typed[o->name] = std::max(typed[o->name], text->maxVisibleCharacters);
            length[o->name] = text->CharacterCount();
        }
    }
    EXPECT_GE(director->time(), 20);
    EXPECT_LE(director->time(), 30);
    EXPECT_EQ(shots.size(), 5u);
    // The loop below visits only captions that appeared, so the number of them is checked first;
    // one that never came up would otherwise go unnoticed.
    ASSERT_EQ(typed.size(), 6u);
    for (const auto& [name, count] : typed) {
        // Without this an empty caption would pass the next check as 0 equal to 0.
        EXPECT_GT(length[name], 0) << name;
        EXPECT_EQ(count, length[name]) << name << " is typed to its end before it is held";
    }
    EXPECT_FALSE(finale().skipButton->activeSelf());
    // The 4 is 1 + 3 stars. The 405 is three stars for each of 135 levels, which fits 15 levels in
    // tale 1 and 30 in each of the four others.
    EXPECT_EQ(finale().starsText->text, "4/405") << "1-9 with one star, 5-30 with three";
    EXPECT_EQ(finale().candiesText->text, std::to_string(Progress::Coins()));

    game.RunFor(0.4);  // the card has popped in
    ASSERT_TRUE(game.Tap("Canvas/finaleMenu/Card/Panel/GoOnButton"));
    game.RunFor(0.6);
    ExpectTheEndOfTaleSequence();
}

TEST_F(FinaleRoad, ALaterWinGoesStraightToTheEndOfTaleSequence) {
    // This has to come before the win, because the choice between finale and sequence is already
    // made when WinTheLastLevel returns.
    Progress::SetFinaleSeen(true);
    WinTheLastLevel();
    EXPECT_FALSE(finale().onScene);
    EXPECT_FALSE(Loaded(FinaleMenu::kSceneName));
    ExpectTheEndOfTaleSequence();
}

TEST_F(FinaleRoad, AFinaleThatCannotBeBuiltShowsItsCardAtOnce) {
    // The throwing builder is registered before the win so that the finale's own load runs into
    // it. The card then takes the place of the story, and its button still leads to the same
    // end-of-tale sequence.
    game.game.runtime.scenes().RegisterBuilder(
        FinaleMenu::kSceneName, [](Scene&) { throw std::runtime_error("broken story"); });
    WinTheLastLevel();
    EXPECT_TRUE(Card()->activeSelf());
    game.RunFor(0.6);
    EXPECT_TRUE(game.CurtainOpen()) << "nobody waits behind a closed curtain";
    ASSERT_TRUE(game.Tap("Canvas/finaleMenu/Card/Panel/GoOnButton"));
    game.RunFor(0.6);
    ExpectTheEndOfTaleSequence();
}

/// Skipping: the skip button or the back key shows the card at once; the back key on the card
/// goes on.
class FinaleSkip : public FinaleRoad, public ::testing::WithParamInterface<bool> {
  protected:
    void Skip() {
        if (GetParam()) {
            ASSERT_TRUE(game.Tap("Canvas/finaleMenu/SkipButton"));
        } else {
            game.PressEscape();
        }
    }
};

// The parameter changes only the first step, how the story is skipped. Leaving the card is done
// with the back key in both runs.
TEST_P(FinaleSkip, ShowsTheCardAtOnceAndTheBackKeyGoesOn) {
    WinTheLastLevel();
    // The story lasts at least 20 s, so 3 s after the win it is still playing and there is
    // something to skip.
    game.RunFor(3.0);
    ASSERT_TRUE(game.CurtainOpen());
    Skip();
    EXPECT_TRUE(Card()->activeSelf());
    EXPECT_FALSE(finale().skipButton->activeSelf());
    game.RunFor(0.4);
    game.PressEscape();
    game.RunFor(0.6);
    ExpectTheEndOfTaleSequence();
}

INSTANTIATE_TEST_SUITE_P(Finale, FinaleSkip, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Button" : "BackKey"; });

TEST_F(FinaleRoad, TheTaleFiveListReplaysItOnceTheGameIsCompleteAndReturnsToTheList) {
    game.manager().currentStage = TaleContent::kTales;
    Menu& list = *game.menus().levels5Menu;
    GameObject* replay = game.Find("Canvas/levels5Menu/FinaleButton/Button");
    ASSERT_TRUE(replay);
    list.Show();
    game.RunFor(0.8);
    EXPECT_FALSE(replay->activeInHierarchy()) << "the ending stays unseen until it has played";
    // The flag changes while the list is down, so it is the next showing that has to bring the
    // button up.
    list.Hide();
    Progress::SetFinaleSeen(true);
    list.Show();
    game.RunFor(0.8);
    ASSERT_TRUE(game.Tap(replay));
    game.RunFor(0.6);
    EXPECT_TRUE(finale().onScene);
    EXPECT_FALSE(list.onScene);
    game.RunFor(0.7);
    EXPECT_TRUE(Loaded(FinaleMenu::kSceneName));
    // The first press skips the story to its card, the second leaves the card. Which list or
    // screen comes next depends on how the finale was entered.
    game.PressEscape();
    game.RunFor(0.4);
    game.PressEscape();
    game.RunFor(0.7);
    EXPECT_TRUE(list.onScene);
    EXPECT_FALSE(tales().onScene) << "no end-of-tale sequence after a replay";
    game.RunFor(0.6);
    EXPECT_FALSE(Loaded(FinaleMenu::kSceneName));
    EXPECT_TRUE(game.CurtainOpen());
}

}  // namespace
}  // namespace wr
