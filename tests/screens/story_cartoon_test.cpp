/*
 * Follows the story cartoons from the typing of a caption to the first level of a tale. The first
 * tests take the parts alone: the typewriter's pace, the loading of the animation controllers, and
 * a cartoon scene without a game manager. The rest start from the tale screen, choose a tale, wait
 * for the curtain to close and open again, and may then leave by the skip or the play control.
 * Both exits go through one shared check, which reads what changes at once before it runs any
 * frames, and the swapped scenes afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "flow/MenuManager.h"
#include "flow/ScreensFixture.h"
#include "flow/Shutter.h"
#include "game/GameCatalog.h"
#include "platform/anim/AnimController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/Progress.h"
#include "screens/Cartoon.h"
#include "screens/SelectionFixture.h"
#include "screens/Typewriter.h"

namespace wr {
namespace {

class TypewriterTiming : public ::testing::Test {
  protected:
    void SetUp() override {
        game.runtime.scenes().CreateScene("Test");
        GameObject* o = game.runtime.CreateObject("Caption");
        caption = o->AddComponent<Text>();
        caption->text = "Junior rolls to Senior!!!";  // 25 characters
        o->AddComponent<Typewriter>();
    }
    int Shown() const { return caption->maxVisibleCharacters; }

    test::TestRuntime game;
    Text* caption = nullptr;
};

TEST_F(TypewriterTiming, TypesTenCharactersASecondAndStartsOverJustAfterTheEnd) {
    ASSERT_EQ(caption->CharacterCount(), 25);
    // At 60 frames a second, 30 frames are 0.5 s and 5 characters. After 158 frames the count
    // would be 26, one past the 25 characters, which is what starts the caption over.
    game.Frames(30);  // 0.5 s
    EXPECT_EQ(Shown(), 5);
    game.Frames(116);  // 2.433 s
    EXPECT_EQ(Shown(), 24);
    game.Frames(5);  // 2.517 s
    EXPECT_EQ(Shown(), 25) << "complete 2.5 s after it started";
    game.Frames(4);  // 2.583 s: still whole
    EXPECT_EQ(Shown(), 25);
    game.Frames(3);  // 2.633 s: the count would pass the caption, so it starts over
    EXPECT_LE(Shown(), 1);
    // The exact frame of the restart is left open, so half a second later 4 to 6 characters pass.
    game.Frames(30);
    EXPECT_GE(Shown(), 4);
    EXPECT_LE(Shown(), 6);
}

TEST_F(TypewriterTiming, StandsStillWhileTheGameIsFrozen) {
    game.Frames(30);
    ASSERT_EQ(Shown(), 5);
    game.runtime.SetTimeScale(0);
    game.Frames(120);
    EXPECT_EQ(Shown(), 5);
    game.runtime.SetTimeScale(1);
    // 30 + 33 frames are 1.05 s, which gives 10 characters; the 120 frozen frames, 2 s, must add
    // none. Three frames beyond the full second keep rounding from deciding the result.
    game.Frames(33);
    EXPECT_EQ(Shown(), 10) << "1.05 s of game time in all";
}

TEST(CartoonAnimations, EveryControllerOfTheCartoonsTheFinaleAndTheTaleLockLoads) {
    test::TestRuntime game;
    std::vector<std::string> names{"tale_locker", "cartoon_senior_breathing"};
    // Each tale's director and the clips of its shots.
    const std::vector<std::vector<const char*>> shots{
        {"story", "nap", "plans", "monsters", "pop", "wake"},
        {"story", "back", "tease", "plan", "even", "wake"},
        {"story", "orchard", "build", "machines", "ride", "wake"},
        {"story", "snow", "another", "twins", "ice", "wake"},
        {"story", "night", "army", "ready", "challenge", "wake"}};
    // Builds names such as cartoon_1_nap. Tales count from 1 and the table from 0, hence tale - 1.
    for (size_t tale = 1; tale <= shots.size(); ++tale)
        for (const char* part : shots[tale - 1])
            names.push_back("cartoon_" + std::to_string(tale) + "_" + part);
    // The finale's director, its shots and its closing card.
    for (const char* part : {"story", "home", "wake", "jenny", "monsters", "party", "card"})
        names.push_back(std::string("finale_") + part);
    // EXPECT rather than ASSERT lets the loop go on, so one run names each controller that fails
    // to load.
    for (const std::string& name : names) {
        std::shared_ptr<const AnimController> controller;
        EXPECT_NO_THROW(controller = AnimController::Load(game.resources, name)) << name;
        EXPECT_TRUE(controller) << name;
    }
}

TEST(CartoonAlone, WithoutTheMainSceneTheCartoonLeavesTheCurtainAlone) {
    RegisterGameTypes();
    test::ScreensGame screens;
    Shutter& curtain = screens.Curtain();
    GameObject* menus = screens.game.runtime.CreateObject("MenuManager");
    menus->SetActive(false);
    menus->AddComponent<MenuManager>()->shutter = &curtain;
    menus->SetActive(true);
    ASSERT_FALSE(GameManager::instance);
    Scene* cartoon = screens.game.runtime.scenes().LoadScene("Cartoon_1");
    ASSERT_TRUE(cartoon) << screens.game.runtime.scenes().lastError();
    // Without a game manager the loaded scene must stay passive: a second later the curtain is
    // still shut and the cartoon is not the active scene.
    screens.game.RunFor(1.0);
    EXPECT_TRUE(curtain.gameObject().activeSelf());
    EXPECT_EQ(curtain.opacity(), 1);
    EXPECT_NE(screens.game.runtime.scenes().activeScene(), cartoon);
}

/// The road from the tale screen through a cartoon into the tale's first level.
class CartoonRoad : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.Load()) << game.game.runtime.scenes().lastError();
        // Empty scenes stand in for the first levels, so leaving a cartoon has something to load
        // without building a real level.
        for (int tale = 1; tale <= 5; ++tale)
            game.game.runtime.scenes().RegisterBuilder(GameManager::LevelSceneName(tale, 1),
                                                       [](Scene&) {});
    }

    /// Chooses tale `tale` on the tale screen and waits until its cartoon is on screen.
    Scene* Watch(int tale) {
        game.ShowTales();
        game.tales().curToggle = tale - 1;
        game.tales().BT_Stage(tale);
        // The curtain closes and the cartoon loads within this first 0.6 s. The lookup that
        // follows may find nothing, so callers check the returned scene before going on.
        game.RunFor(0.6);
        Scene* cartoon =
            game.game.runtime.scenes().GetSceneByName("Cartoon_" + std::to_string(tale));
        game.RunFor(0.6);  // its first frame opens the curtain
        return cartoon;
    }
    // Call this straight after the button, before any frame runs. The level number and the music
    // change at once, while the scenes are swapped behind the curtain during the next 0.8 s.
    void ExpectLevelOneOf(int tale) {
        EXPECT_EQ(game.manager().currentLevel, 1);
        EXPECT_EQ(game.music(), "musicGame");
        EXPECT_FALSE(game.curtainOpen()) << "the curtain closes first";
        game.RunFor(0.8);
        EXPECT_FALSE(game.game.runtime.scenes().GetSceneByName("Cartoon_" + std::to_string(tale)));
        EXPECT_TRUE(
            game.game.runtime.scenes().GetSceneByName(GameManager::LevelSceneName(tale, 1)));
        EXPECT_TRUE(game.menus().gameMenu->onScene);
        EXPECT_FALSE(game.cartoonMenu().onScene);
    }
    Text& Title() { return *game.cartoonMenu().tileName; }

    test::SelectionGame game;
};

TEST_F(CartoonRoad, TheCartoonTakesOverTheSceneAndAsksForTheTitle) {
    Scene* cartoon = Watch(1);
    ASSERT_TRUE(cartoon);
    EXPECT_EQ(game.game.runtime.scenes().activeScene(), cartoon);
    EXPECT_TRUE(game.curtainOpen());
    EXPECT_FALSE(Title().gameObject().activeSelf()) << "hidden until the cartoon shows it";
    game.RunFor(0.5);  // the cartoon's animation asks for it 1 s into the story
    EXPECT_TRUE(Title().gameObject().activeSelf());
    EXPECT_EQ(Title().text, "Tale 1. The Big Nap");
}

TEST_F(CartoonRoad, SkippingLeavesForLevelOneWithTheGameMusic) {
    ASSERT_TRUE(Watch(1));
    game.cartoonMenu().BT_Skip();
    ExpectLevelOneOf(1);
}

TEST_F(CartoonRoad, SkippingTheTaleThreeCartoonStartsLevelOneOfTaleThree) {
    // The saved tale is moved on before Watch, so that tale 3 can be chosen; tale 1 needs no such
    // step.
    Progress::SetTale(3);
    ASSERT_TRUE(Watch(3));
    EXPECT_EQ(game.manager().currentStage, 3);
    game.cartoonMenu().BT_Skip();
    ExpectLevelOneOf(3);
}

/// A tale whose cartoon tells its part of the story, and what it is made of.
struct Story {
    int tale;
    // How many different shots must have come on by the end; the next field is the same for
    // captions.
    size_t shots;
    size_t captions;
    const char* title;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of Story.
void PrintTo(const Story& story, std::ostream* os) {
    *os << "Cartoon_" << story.tale;
}

class CartoonStory : public CartoonRoad, public ::testing::WithParamInterface<Story> {};

TEST_P(CartoonStory, RunsItsShotsTypesEveryCaptionAndEndsInItsCloseControl) {
    const int tale = GetParam().tale;
    if (tale > 1) Progress::SetTale(tale);
    Scene* cartoon = Watch(tale);
    ASSERT_TRUE(cartoon);
    GameObject* root = cartoon->Find("Cartoon");
    ASSERT_TRUE(root);
    const Animator* director = root->GetComponent<Animator>();
    ASSERT_TRUE(director && director->controllerData());
    // Which shots and captions came on, and how far each caption got while it was typed.
    std::set<std::string> shots;
    std::map<std::string, int> typed, length;
    double seconds = 0;
    GameObject* play = root->FindPath("Canvas/PlayButton");
    ASSERT_TRUE(play);
    // Looks at every frame, since a shot or caption may be on for only part of the story. The 40 s
    // limit keeps a cartoon that never shows its play button from running forever.
    while (!play->activeInHierarchy() && seconds < 40) {
        game.Frames(1);
        seconds += 1.0 / 60;
        for (const auto& shot : root->FindChild("Shots")->children())
            if (shot->activeSelf()) shots.insert(shot->name);
        for (const auto& o : root->FindChild("Canvas")->children()) {
            auto* writer = o->GetComponent<Typewriter>();
            if (!writer || !o->activeInHierarchy()) continue;
            const Text* text = o->GetComponent<Text>();
            // The largest count is kept because the typewriter starts over: a 25 character caption
            // reaches 25 and may then drop to 1 or less.
            typed[o->name] = std::max(typed[o->name], text->maxVisibleCharacters);
            length[o->name] = text->CharacterCount();
        }
    }
    EXPECT_GE(director->time(), 15) << "a short story, but a story";
    EXPECT_LE(director->time(), 30);
    EXPECT_EQ(shots.size(), GetParam().shots);
    ASSERT_EQ(typed.size(), GetParam().captions);
    for (const auto& [name, count] : typed) {
        // Without this an empty caption would pass the next check as 0 of 0.
        EXPECT_GT(length[name], 0) << name << " has its text";
        EXPECT_EQ(count, length[name]) << name << " is typed to its end before it is held";
    }
    EXPECT_TRUE(Title().gameObject().activeSelf());
    EXPECT_EQ(Title().text, GetParam().title);
    play->GetComponent<Button>()->Click();
    // Leaving unloads the cartoon, so nothing found in its scene may be used after this.
    ExpectLevelOneOf(tale);
}

// The last argument names each case, as in Tale3; GoogleTest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(Tales, CartoonStory,
                         ::testing::Values(Story{1, 5, 5, "Tale 1. The Big Nap"},
                                           Story{2, 5, 5, "Tale 2. Junior Revenge"},
                                           Story{3, 5, 5, "Tale 3. Junior Returns"},
                                           Story{4, 5, 5, "Tale 4. One more Junior"},
                                           Story{5, 5, 5, "Tale 5. Challenge"}),
                         [](const auto& info) { return "Tale" + std::to_string(info.param.tale); });

}  // namespace
}  // namespace wr
