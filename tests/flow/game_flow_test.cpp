/*
 * Runs the shipped main scene through its transitions: restart, next level, exit, the end of a
 * tale and the cartoon before a tale. The screens are replaced by stubs and the level and cartoon
 * scenes by a single probe object, so a test sees which screens are on and which scenes were
 * loaded, and when. A transition closes the curtain in about 0.5 s, changes screens and scenes
 * behind it and opens it again. The waits are chosen around those moments, so a change to the
 * curtain's timing shifts many of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/MainSceneFixture.h"
#include "flow/Menu.h"
#include "platform/core/ComponentRegistry.h"
#include "progress/Progress.h"
#include "services/AdsManager.h"

namespace wr {
namespace {

/// Stands in for a screen the main scene does not hold yet (HUD, win, pause, level lists, tale
/// screen, cartoon screen); counts the buttons the end-of-tale sequence presses.
class StubScreen : public Menu {
  public:
    int backPresses = 0;
    int rightPresses = 0;
    void BT_Back() { backPresses += 1; }
    void BT_Right() { rightPresses += 1; }
};

/// The one object of a stand-in level or cartoon scene. Like a level controller it makes its
/// scene the active one and opens the curtain when it starts.
class SceneProbe : public Component {
  public:
    // Static because the scene builders create probes without knowing the fixture. Null outside a
    // test, and then Awake records nothing.
    static thread_local std::vector<std::pair<std::string, double>>* loads;
    void Awake() override {
        if (loads) loads->push_back({gameObject().scene().name(), runtime().time().realTime});
    }
    void Start() override {
        GameManager::instance->SetActiveScene();
        MenuManager::instance->shutter->Hide(0, nullptr, 0);
    }
};
thread_local std::vector<std::pair<std::string, double>>* SceneProbe::loads = nullptr;

void RegisterStubs() {
    // The registry is global while SetUp runs for each test, so the stubs are added once per
    // process.
    static std::once_flag once;
    std::call_once(once, [] {
        ComponentRegistry& registry = ComponentRegistry::Global();
        registry.Add<StubScreen>("FlowTestStubScreen")
            .Inherits<Menu>()
            .Op("BT_Back", &StubScreen::BT_Back)
            .Op("BT_Right", &StubScreen::BT_Right);
        registry.Add<SceneProbe>("FlowTestSceneProbe");
    });
}

class GameFlowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterStubs();
        SceneProbe::loads = &loads;
        game.StartMainScene();
        MenuManager& m = game.menus();
        // Puts a stub into each of these fields of the MenuManager, so that the flow opens and
        // closes screens the tests can watch.
        for (auto [field, name] : std::vector<std::pair<Menu * MenuManager::*, const char*>>{
                 {&MenuManager::HUDMenu, "HUDMenu"},
                 {&MenuManager::winMenu, "winMenu"},
                 {&MenuManager::pauseMenu, "pauseMenu"},
                 {&MenuManager::gameMenu, "gameMenu"},
                 {&MenuManager::stageMenu, "stageMenu"},
                 {&MenuManager::cartoonMenu, "cartoon"},
                 {&MenuManager::levels1Menu, "levels1"},
                 {&MenuManager::levels2Menu, "levels2"},
                 {&MenuManager::levels3Menu, "levels3"},
                 {&MenuManager::levels4Menu, "levels4"},
                 {&MenuManager::levels5Menu, "levels5"}}) {
            m.*field = Stub(name);
        }
        // Tale 1 gets 30 levels too, although it ends at 15: a wrong step on to level 16 would
        // then show up in `loads`.
        for (int stage = 1; stage <= 5; ++stage) {
            AddScene(GameManager::CartoonSceneName(stage));
            for (int level = 1; level <= 30; ++level)
                AddScene(GameManager::LevelSceneName(stage, level));
        }
        game.RunFor(0.8);  // the curtain has opened after the start
    }
    // `loads` goes away with the fixture, so the probes must not keep pointing to it.
    void TearDown() override { SceneProbe::loads = nullptr; }

    StubScreen* Stub(const std::string& name) {
        GameObject* o = game.main->CreateObject(name, game.menus().canvas);
        // The object goes on once with its screen and then off again, so a stub has been active
        // before but starts closed.
        o->SetActive(false);
        auto* screen = o->AddComponent<StubScreen>();
        o->SetActive(true);
        o->SetActive(false);
        return screen;
    }
    StubScreen& Screen(Menu* MenuManager::*field) {
        // The cast is unchecked: use it only for the fields SetUp has filled with stubs, not for
        // the scene's own screens such as processingMenu.
        return *static_cast<StubScreen*>(game.menus().*field);
    }
    void AddScene(const std::string& name) {
        game.game.runtime.scenes().RegisterBuilder(
            name, [](Scene& scene) { scene.CreateObject("Probe")->AddComponent<SceneProbe>(); });
    }
    bool Loaded(const std::string& name) {
        // A scene whose unload is still under way counts as loaded.
        return game.game.runtime.scenes().GetSceneByName(name) != nullptr;
    }
    /// Plays level `level` of tale `stage` as the level list does: curtain closed, LoadLevel.
    void Play(int stage, int level) {
        GameManager& gm = game.manager();
        // LoadLevel takes only the level number, so the tale has to be set first. The first wait
        // covers the closing curtain and the load, the second its opening.
        gm.currentStage = stage;
        game.curtain().Show([&gm, level] { gm.LoadLevel(level); }, 0);
        game.RunFor(0.6);
        ASSERT_TRUE(Loaded(GameManager::LevelSceneName(stage, level)));
        game.RunFor(0.6);
        ASSERT_TRUE(game.CurtainOpen());
        // Drops the entry of this load, so a test finds only the loads it causes itself.
        loads.clear();
    }

    test::MainSceneGame game;
    std::vector<std::pair<std::string, double>> loads;
};

TEST_F(GameFlowTest, TwoRestartsInARowRaiseTheCountFromZeroToFour) {
    Play(1, 3);
    GameManager& gm = game.manager();
    ASSERT_EQ(gm.countOfRestarts, 0);
    // Each restart adds 2, counted once the curtain is closed: the waits of 0.45 s and 0.1 s lie
    // on either side of its 0.5 s.
    for (int expected : {2, 4}) {
        Screen(&MenuManager::winMenu).Show();
        Screen(&MenuManager::pauseMenu).Show();
        gm.ads_Restart();
        game.RunFor(0.45);
        EXPECT_EQ(gm.countOfRestarts, expected - 2) << "nothing happens before the curtain closes";
        game.RunFor(0.1);
        EXPECT_EQ(gm.countOfRestarts, expected);
        EXPECT_FALSE(Screen(&MenuManager::winMenu).onScene);
        EXPECT_FALSE(Screen(&MenuManager::pauseMenu).onScene);
        EXPECT_FALSE(Screen(&MenuManager::HUDMenu).onScene);
        EXPECT_TRUE(Screen(&MenuManager::gameMenu).onScene);
        game.RunFor(0.7);
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads.back().first, "Level_1_3");
        EXPECT_TRUE(game.CurtainOpen());
        EXPECT_TRUE(gm.inLevel);
        loads.clear();
    }
    EXPECT_EQ(gm.countOfRestarts, 4) << "the HUD offers the skip from 3 on";
}

TEST_F(GameFlowTest, GoingOnExitingAndSkippingSetTheCountBackToZero) {
    GameManager& gm = game.manager();
    Play(1, 3);
    gm.countOfRestarts = 4;
    // No frame runs before the check, so the count is set back at once. The two ways below do it
    // in the course of their transition.
    gm.SkipLevel();
    EXPECT_EQ(gm.countOfRestarts, 0);
    gm.countOfRestarts = 4;
    gm.ads_Next();
    game.RunFor(1.2);
    EXPECT_EQ(gm.countOfRestarts, 0);
    // Level 3 has become 4: SkipLevel and ads_Next together move on by one level.
    EXPECT_EQ(gm.currentLevel, 4);
    gm.countOfRestarts = 4;
    gm.ads_Exit();
    game.RunFor(1.2);
    EXPECT_EQ(gm.countOfRestarts, 0);
}

TEST_F(GameFlowTest, TheUnloadWatchLooksEveryTenthOfASecondOfRealTime) {
    Play(1, 1);
    GameManager& gm = game.manager();
    // Lies between the looks at 0.3 s and 0.4 s, so the load time tells whether the watch really
    // waits for its next look.
    game.game.runtime.scenes().unloadDelay = 0.35;
    game.curtain().Show(nullptr, 0);
    game.RunFor(0.6);
    const double start = game.realTime();
    gm.RestartLevel();
    game.game.runtime.SetTimeScale(0);  // the watch is on real time: a frozen game reloads too
    game.RunFor(0.3);
    EXPECT_TRUE(Loaded("Level_1_1")) << "the old level is still on its way out";
    EXPECT_TRUE(loads.empty());
    EXPECT_TRUE(game.CurtainClosed());
    game.RunFor(0.3);
    ASSERT_EQ(loads.size(), 1u);
    // Looks at 0.1, 0.2, 0.3 find the unload under way; the look at about 0.4 loads the level.
    const double loaded = loads.back().second;
    // A reload right at the end of the unload would come at 0.35 s. The upper bound leaves a few
    // frames of slack and stays below the look at 0.5 s.
    EXPECT_GE(loaded - start, 0.4);
    EXPECT_LT(loaded - start, 0.48) << "the first look after the unload";
    // The curtain starts opening 0.03 s after the load and is open 0.5 s after that.
    while (game.realTime() < loaded + 0.45) game.Frames(1);
    // The curtain is open about 0.53 s after the load: still on at 0.45 s, off at 0.6 s.
    EXPECT_FALSE(game.CurtainOpen());
    game.RunFor(0.15);
    EXPECT_TRUE(game.CurtainOpen());
}

TEST_F(GameFlowTest, TheActiveSceneIsForgottenOnceItsUnloadIsAsked) {
    Play(2, 5);
    GameManager& gm = game.manager();
    ASSERT_TRUE(gm.activeScene);
    EXPECT_EQ(game.game.runtime.scenes().activeScene(), gm.activeScene);
    gm.RestartLevel();
    // Cleared before any frame runs, so nothing can use the old scene while it is on its way out.
    // The new level's probe sets it again when it starts.
    EXPECT_EQ(gm.activeScene, nullptr);
    gm.SetActiveScene();  // harmless while the level is away
    game.RunFor(0.3);
    ASSERT_TRUE(gm.activeScene);
    EXPECT_EQ(gm.activeScene->name(), "Level_2_5");
}

struct NextCase {
    int stage;
    int level;
    bool endOfTale;
};

class NextLevel : public GameFlowTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextLevel, TheLastLevelOfATaleGoesBackToTheTaleScreen) {
    const auto [stage, level, endOfTale] = GetParam();
    // Later wins: the finale of the game's first completion is finale_test's.
    Progress::SetFinaleSeen(true);
    Play(stage, level);
    GameManager& gm = game.manager();
    gm.countOfRestarts = 3;
    Screen(&MenuManager::winMenu).Show();
    gm.ads_Next();
    game.RunFor(0.55);
    EXPECT_TRUE(game.CurtainClosed());
    EXPECT_FALSE(Screen(&MenuManager::winMenu).onScene);
    EXPECT_EQ(gm.countOfRestarts, 0);
    game.RunFor(0.6);
    // GetLevelMenu gives the level list of the current tale, one of the five stubs made in SetUp.
    StubScreen& levels = static_cast<StubScreen&>(*game.menus().GetLevelMenu());
    if (endOfTale) {
        EXPECT_TRUE(loads.empty()) << "no next level is loaded";
        EXPECT_FALSE(gm.inLevel);
        EXPECT_FALSE(Loaded(GameManager::LevelSceneName(stage, level)));
        EXPECT_EQ(gm.currentLevel, level);
        EXPECT_EQ(game.Music(), "musicMenu");
        EXPECT_TRUE(levels.onScene);
        // The end of a tale presses two buttons in turn: back on the level list, then right on the
        // tale screen, which leads on to the next tale.
        game.RunFor(1.0);
        EXPECT_EQ(levels.backPresses, 1);
        game.RunFor(1.0);
        EXPECT_EQ(Screen(&MenuManager::stageMenu).rightPresses, 1);
    } else {
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads.back().first, GameManager::LevelSceneName(stage, level + 1));
        EXPECT_EQ(gm.currentLevel, level + 1);
        EXPECT_TRUE(gm.inLevel);
        EXPECT_FALSE(levels.onScene);
        EXPECT_TRUE(Screen(&MenuManager::gameMenu).onScene);
        EXPECT_TRUE(game.CurtainOpen());
    }
}

// Tale 1 ends at level 15, the others at 30. Level 15 of tale 2 shows that the shorter end holds
// for tale 1 alone, and levels 14 and 29 are the last ones that still lead on.
INSTANTIATE_TEST_SUITE_P(GameFlow, NextLevel,
                         ::testing::Values(NextCase{1, 14, false}, NextCase{1, 15, true},
                                           NextCase{2, 15, false}, NextCase{2, 29, false},
                                           NextCase{2, 30, true}, NextCase{3, 30, true},
                                           NextCase{4, 30, true}, NextCase{5, 30, true}));

TEST_F(GameFlowTest, ExitLeavesTheLevelForTheLevelListOfItsTale) {
    Play(3, 7);
    GameManager& gm = game.manager();
    Screen(&MenuManager::pauseMenu).Show();
    gm.ads_Exit();
    // Just after the curtain has closed: the level list and the menu music are already on. The
    // level's scene is checked later, when its unload has had time to finish.
    game.RunFor(0.6);
    EXPECT_FALSE(gm.inLevel);
    EXPECT_TRUE(Screen(&MenuManager::levels3Menu).onScene);
    EXPECT_FALSE(Screen(&MenuManager::pauseMenu).onScene);
    EXPECT_EQ(game.Music(), "musicMenu");
    game.RunFor(0.6);
    EXPECT_FALSE(Loaded("Level_3_7"));
    EXPECT_TRUE(loads.empty());
}

TEST_F(GameFlowTest, TheCartoonIsFollowedByItsTalesFirstLevelBehindTheCurtain) {
    GameManager& gm = game.manager();
    gm.currentStage = 2;
    gm.LoadCartoon();
    // No frame has run since the call: the cartoon is loaded and active at once, without the
    // curtain.
    EXPECT_TRUE(gm.inLevel);
    ASSERT_TRUE(Loaded("Cartoon_2"));
    EXPECT_EQ(gm.activeScene->name(), "Cartoon_2");
    Screen(&MenuManager::cartoonMenu).Show();
    game.RunFor(0.2);
    loads.clear();

    // StartLevelAfterCartoon takes no level, so the number is set beforehand.
    gm.currentLevel = 1;
    gm.StartLevelAfterCartoon();
    game.RunFor(0.45);
    EXPECT_TRUE(Loaded("Cartoon_2"));
    game.RunFor(0.1);
    EXPECT_TRUE(Screen(&MenuManager::gameMenu).onScene);
    EXPECT_FALSE(Screen(&MenuManager::cartoonMenu).onScene);
    game.RunFor(0.2);
    EXPECT_FALSE(Loaded("Cartoon_2"));
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads.back().first, "Level_2_1");
    EXPECT_TRUE(gm.inLevel);
    game.RunFor(0.6);
    EXPECT_TRUE(game.CurtainOpen());
}

TEST_F(GameFlowTest, WithoutAnAdSdkEveryTransitionGoesOnAtOnce) {
    Play(1, 5);
    GameManager& gm = game.manager();
    AdsManager& ads = *AdsManager::instance;
    EXPECT_FALSE(ads.isAdsInited);
    Menu& processing = *game.menus().processingMenu;

    // With no SDK ready, no ad is waited for: the call stores the state and goes straight on to
    // its transition. The same path is then taken for Next, from level 5 to 6, and for Exit.
    ads.ShowInterstitial(StateAfterAd::Restart);
    EXPECT_EQ(ads.state, StateAfterAd::Restart);
    EXPECT_TRUE(processing.onScene) << "shown, and already playing its closing animation";
    EXPECT_TRUE(game.curtain().gameObject().activeSelf()) << "the restart started at once";
    game.RunFor(0.55);
    EXPECT_FALSE(processing.onScene);
    EXPECT_EQ(gm.countOfRestarts, 2);
    game.RunFor(0.7);

    ads.ShowInterstitial(StateAfterAd::Next);
    game.RunFor(1.2);
    EXPECT_EQ(gm.currentLevel, 6);
    ASSERT_FALSE(loads.empty());
    // The last entry is the one to check, since `loads` also holds the restart's level.
    EXPECT_EQ(loads.back().first, "Level_1_6");

    ads.ShowInterstitial(StateAfterAd::Exit);
    game.RunFor(0.6);
    EXPECT_FALSE(gm.inLevel);
    EXPECT_TRUE(Screen(&MenuManager::levels1Menu).onScene);
}

TEST_F(GameFlowTest, TheSkipGiftOfTheSceneWiredTableSetsTheRestartsBack) {
    GameManager& gm = game.manager();
    AdsManager& ads = *AdsManager::instance;
    ASSERT_EQ(ads.rewardedItem.size(), 4u)
        << "the skip, one-more-star, free-candies and free-energy videos";
    EXPECT_EQ(ads.rewardedItem[0].Name, "skip");
    EXPECT_EQ(ads.rewardedItem[1].Name, "star");
    EXPECT_EQ(ads.rewardedItem[2].Name, "coins");
    EXPECT_EQ(ads.rewardedItem[3].Name, "energy");
    gm.countOfRestarts = 4;
    // GetGift hands out the gift named here, so the name must match the table's entry.
    ads.currentGift = "skip";
    ads.GetGift();
    EXPECT_EQ(gm.countOfRestarts, 0);
}

TEST_F(GameFlowTest, LosingCostsNoEnergyAndNoVideoShowsTheInformationScreen) {
    GameManager& gm = game.manager();
    const int energy = Progress::Energy();
    gm.DeductEnergy();
    EXPECT_EQ(Progress::Energy(), energy);
    gm.NoVideo();
    EXPECT_TRUE(game.menus().informMenu->onScene);
    // The information screen also freezes the game by setting the time scale to 0.
    EXPECT_EQ(game.game.runtime.timeScale(), 0);
}

}  // namespace
}  // namespace wr
