/*
 * Checks how MenuManager registers and switches off the screens of a loaded scene, picks the level
 * list for the current stage and plays the steps at the end of a tale. Load() builds a scene
 * through a callback, so the pointers a test captures are filled in once it returns. Probe screens
 * and a manager subclass write each button press and lock request, with its game time, into the
 * fixture's log through the `presses` pointer. The end of tale tests then compare that log with
 * the expected order and delays.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "flow/GameManager.h"
#include "flow/Menu.h"
#include "flow/MenuManager.h"
#include "flow/ScreensFixture.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneManager.h"
#include "progress/Progress.h"
#include "support/LogCapture.h"

namespace wr {
namespace {

/// A level list and a tale screen that note when their buttons are pressed by name.
struct Presses {
    std::vector<std::string> names;
    // Can be one longer than `names`, because a request for a lock adds its time here but no name.
    std::vector<double> gameTimes;
};
// Components are created by the scene and have no link to the fixture, so they reach its log
// through this pointer. SetUp() sets it and TearDown() clears it. The probe buttons do not test it
// for null, so they may be pressed only while a test runs, and on its own thread.
thread_local Presses* presses = nullptr;

class ProbeLevels : public Menu {
  public:
    void BT_Back() {
        // The object's name is added so that a test can tell which list was pressed, for example
        // "BT_Back:Levels2".
        presses->names.push_back("BT_Back:" + gameObject().name);
        presses->gameTimes.push_back(runtime().time().gameTime);
    }
};

class ProbeStage : public Menu {
  public:
    void BT_Right() {
        presses->names.push_back("BT_Right:" + gameObject().name);
        presses->gameTimes.push_back(runtime().time().gameTime);
    }
};

/// Answers the lock of the tale screen's entries with one animator and notes the entry asked.
class LockerManager : public MenuManager {
  public:
    // Set by the test while the scene is built. The manager then changes its "state", which the
    // test reads back.
    Animator* locker = nullptr;
    std::vector<int> entries;

  protected:
    // Replaces the manager's own lookup, so the test needs no real tale screen. The time noted
    // here is the third one in the log when a lock opens.
    Animator* TaleLocker(int entry) override {
        entries.push_back(entry);
        if (presses) presses->gameTimes.push_back(runtime().time().gameTime);
        return locker;
    }
};

// Types go into a registry shared by the whole process, hence call_once. The operation names
// matter, since the manager presses BT_Back and BT_Right by name.
void RegisterProbes() {
    static std::once_flag once;
    std::call_once(once, [] {
        ComponentRegistry& registry = ComponentRegistry::Global();
        registry.Add<ProbeLevels>("Test.ProbeLevels")
            .Inherits<Menu>()
            .Op("BT_Back", &ProbeLevels::BT_Back);
        registry.Add<ProbeStage>("Test.ProbeStage")
            .Inherits<Menu>()
            .Op("BT_Right", &ProbeStage::BT_Right);
    });
}

class MenuManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterProbes();
        presses = &log;
    }
    void TearDown() override {
        presses = nullptr;
        // The instance may point at the fixture's own gameManager, which is gone after the test,
        // so the static pointer has to be cleared.
        GameManager::instance = nullptr;
    }

    /// Loads a scene built by `build` the way a scene file is loaded: everything is made first,
    /// then created in order.
    void Load(const std::function<void(Scene&)>& build) {
        screens.game.runtime.scenes().RegisterBuilder("Screens", build);
        // A failed ASSERT in a helper leaves only the helper. The test itself would go on, with
        // the pointers it expected from the scene still null.
        ASSERT_TRUE(screens.game.runtime.scenes().LoadScene("Screens"));
    }
    template <class T = Menu>
    static T* Screen(Scene& scene, const std::string& name, GameObject* parent = nullptr) {
        return scene.CreateObject(name, parent)->AddComponent<T>();
    }
    void StageIs(int stage) {
        // Until a test calls this there is no GameManager instance, which some tests rely on.
        gameManager.currentStage = stage;
        GameManager::instance = &gameManager;
    }

    test::ScreensGame screens;
    Presses log;
    // Stands in for the main scene's game manager: only its currentStage is read here.
    GameManager gameManager;
};

TEST_F(MenuManagerTest, CreationRegistersEveryActiveScreenByNameAndSwitchesItOff) {
    MenuManager* manager = nullptr;
    Shutter* curtain = nullptr;
    Menu *main = nullptr, *firstDup = nullptr, *laterDup = nullptr, *nested = nullptr,
         *inactive = nullptr;
    Load([&](Scene& s) {
        manager = s.CreateObject("MenuManager")->AddComponent<MenuManager>();
        GameObject* canvas = s.CreateObject("Canvas");
        GameObject* curtainObject = s.CreateObject("Shutter", canvas);
        // The curtain starts switched off, so finding it active and opaque later proves that the
        // manager did that.
        curtainObject->SetActive(false);
        curtainObject->AddComponent<CanvasGroup>();
        curtain = curtainObject->AddComponent<Shutter>();
        main = Screen(s, "MainMenu", canvas);
        nested = Screen(s, "Nested", &main->gameObject());
        firstDup = Screen(s, "Dup", canvas);
        GameObject* group = s.CreateObject("Group", canvas);
        // Same name as the screen above but deeper in the tree and later in the scene. Only one of
        // the two can stay in the map, yet both must be switched off.
        laterDup = Screen(s, "Dup", group);
        inactive = Screen(s, "Inactive", canvas);
        // Switched off before creation, so the manager does not register it, and asking for it by
        // name later gives null and one error line.
        inactive->gameObject().SetActive(false);
        // Assigned at the end of the builder but still before the scene's creation steps run, so
        // the manager finds these fields filled when it is created.
        manager->canvas = canvas;
        manager->shutter = curtain;
        manager->mainMenu = main;
    });
    EXPECT_EQ(MenuManager::instance, manager);
    std::vector<std::string> names;
    for (const auto& [name, menu] : manager->screens) names.push_back(name);
    // In order of name, not of the scene. "Dup" appears once and "Inactive" is missing.
    EXPECT_EQ(names, (std::vector<std::string>{"Dup", "MainMenu", "Nested"}));
    EXPECT_EQ(manager->screens.at("Dup"), laterDup) << "the one found later wins";
    EXPECT_EQ(manager->screens.at("Nested"), nested);
    for (Menu* menu : {main, nested, firstDup, laterDup, inactive}) {
        EXPECT_FALSE(menu->gameObject().activeSelf()) << menu->gameObject().Path();
        EXPECT_FALSE(menu->onScene);
    }
    EXPECT_TRUE(curtain->gameObject().activeSelf()) << "the curtain covers the screen";
    EXPECT_EQ(curtain->opacity(), 1);

    EXPECT_EQ(manager->GetScreen("MainMenu"), main);
    // Inside namespace wr this means wr::testing, which is why the names of the test library are
    // written with a leading "::". The capture starts here so that it counts only the line logged
    // by the next call.
    testing::LogCapture capture;
    EXPECT_EQ(manager->GetScreen("Inactive"), nullptr);
    EXPECT_EQ(capture.Lines("error").size(), 1u);

    manager->ShowMainMenu();
    EXPECT_TRUE(main->onScene);
    EXPECT_TRUE(main->gameObject().activeInHierarchy());
    EXPECT_FALSE(nested->gameObject().activeInHierarchy()) << "a screen inside stays off";
    main->Hide();
    EXPECT_FALSE(main->onScene);
    EXPECT_FALSE(main->gameObject().activeSelf());
}

TEST_F(MenuManagerTest, TheInstanceGoesWithItsScene) {
    Load([&](Scene& s) { s.CreateObject("MenuManager")->AddComponent<MenuManager>(); });
    ASSERT_TRUE(MenuManager::instance);
    screens.game.runtime.scenes().UnloadSceneAsync("Screens");
    // The unload is asynchronous, so frames have to run before the scene and its manager are gone.
    screens.Frames(2);
    EXPECT_EQ(MenuManager::instance, nullptr);
}

TEST_F(MenuManagerTest, GetLevelMenuFallsBackToTheFirstTale) {
    MenuManager* manager = nullptr;
    std::vector<Menu*> lists;
    Load([&](Scene& s) {
        manager = s.CreateObject("MenuManager")->AddComponent<MenuManager>();
        for (int tale = 1; tale <= 5; ++tale)
            lists.push_back(Screen(s, "Levels" + std::to_string(tale)));
        manager->levels1Menu = lists[0];
        manager->levels2Menu = lists[1];
        manager->levels3Menu = lists[2];
        manager->levels4Menu = lists[3];
        manager->levels5Menu = lists[4];
    });
    // No stage has been set yet, so the instance is null and the first list is the answer.
    EXPECT_EQ(manager->GetLevelMenu(), lists[0]) << "without a game manager";
    // Pairs of stage and expected tale. 1 to 5 map to themselves, while 0, 6 and -1 lie outside
    // the range and give tale 1.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3},
                                         {4, 4}, {5, 5}, {6, 1}, {-1, 1}};
    for (auto [stage, tale] : cases) {
        StageIs(stage);
        // Tales count from 1 and the vector from 0, so stage 3 expects lists[2].
        EXPECT_EQ(manager->GetLevelMenu(), lists[tale - 1]) << "stage " << stage;
    }
}

struct TaleEnd {
    bool finishedTaleBought;
    bool nextTaleHasLevels;
    const char* name;
};

class EndOfTale : public MenuManagerTest, public ::testing::WithParamInterface<TaleEnd> {};

TEST_P(EndOfTale, ShowsTheListReturnsToTheTalesTurnsRightAndOpensTheNextLock) {
    const bool finishedTaleBought = GetParam().finishedTaleBought;
    // The lock opens only if both conditions hold: the finished tale was not bought and the next
    // one has levels to play.
    const bool lockOpens = !finishedTaleBought && GetParam().nextTaleHasLevels;
    // Tale 3's levels as the case has them, whatever the shipped assets hold.
    for (int level = 1; level <= 30; ++level) {
        // Each of the 30 scene names is overridden either way: with an empty builder, so that the
        // level exists, or with a file that does not, so that it cannot be found.
        const std::string name = GameManager::LevelSceneName(3, level);
        if (GetParam().nextTaleHasLevels)
            screens.game.runtime.scenes().RegisterBuilder(name, [](Scene&) {});
        else
            screens.game.runtime.scenes().SetSceneFile(name, "no-such-level.json");
    }
    LockerManager* manager = nullptr;
    ProbeLevels* levels2 = nullptr;
    Load([&](Scene& s) {
        manager = s.CreateObject("MenuManager")->AddComponent<LockerManager>();
        manager->levels1Menu = Screen<ProbeLevels>(s, "Levels1");
        manager->levels2Menu = levels2 = Screen<ProbeLevels>(s, "Levels2");
        manager->stageMenu = Screen<ProbeStage>(s, "StageMenu");
        manager->locker = s.CreateObject("locker")->AddComponent<Animator>();
    });
    StageIs(2);
    if (finishedTaleBought) Progress::SetTale(2);
    screens.Frames(1);
    // The frame before this gets the scene running. All delays below are measured from this game
    // time, not from zero.
    const double start = screens.game.runtime.time().gameTime;

    manager->GoToNextStage();
    EXPECT_TRUE(levels2->onScene) << "the finished tale's list shows at once";
    EXPECT_TRUE(log.names.empty());
    // Two seconds of frames pass with the time stopped. A wait counted in real time would already
    // have pressed the first button by the end of them.
    screens.game.runtime.SetTimeScale(0);
    screens.Frames(120);
    EXPECT_TRUE(log.names.empty()) << "the waits are game time";
    screens.game.runtime.SetTimeScale(1);
    // 160 frames are about 2.67 s of game time. The last step is due at 2.5 s and may come up to
    // three frames late, at 2.55 s, so all of them fit.
    screens.Frames(160);

    EXPECT_EQ(log.names, (std::vector<std::string>{"BT_Back:Levels2", "BT_Right:StageMenu"}));
    if (!lockOpens) {
        // When the lock stays shut the manager must not even ask for it, and the animator keeps
        // its initial state.
        EXPECT_TRUE(manager->entries.empty());
        EXPECT_EQ(manager->locker->GetInteger("state"), 0);
        // Stops the test on a wrong count. The loop below uses the same index for `due`, which has
        // three entries.
        ASSERT_EQ(log.gameTimes.size(), 2u);
    } else {
        EXPECT_EQ(manager->entries, std::vector<int>{2}) << "entry 2 is tale 3, the next one";
        EXPECT_EQ(manager->locker->GetInteger("state"), 1);
        ASSERT_EQ(log.gameTimes.size(), 3u);
    }
    // Each wait starts in the frame the previous one ended, so each may add up to a frame.
    const double due[] = {1.0, 2.0, 2.5};
    for (size_t i = 0; i < log.gameTimes.size(); ++i) {
        EXPECT_GE(log.gameTimes[i] - start, due[i] - 1e-9) << i;
        // The allowance grows by one frame with each step. The third entry, with i = 2, may lie
        // between 2.5 s and 2.5 + 3/60 = 2.55 s. The 1e-9 absorbs rounding in the sums.
        EXPECT_LE(log.gameTimes[i] - start, due[i] + (i + 1) / 60.0 + 1e-9) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(MenuManager, EndOfTale,
                         ::testing::Values(TaleEnd{false, true, "NextTaleOpens"},
                                           TaleEnd{true, true, "FinishedTaleBought"},
                                           TaleEnd{false, false, "NextTaleStillToCome"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuManagerTest, EndOfTaleWithoutTheScreensButtonsGoesOn) {
    MenuManager* manager = nullptr;
    Menu* levels = nullptr;
    Load([&](Scene& s) {
        manager = s.CreateObject("MenuManager")->AddComponent<MenuManager>();
        // A plain Menu has no BT_Back operation, and the stage screen below has no BT_Right. With
        // no GameManager set, the first list is the one shown.
        manager->levels1Menu = levels = Screen(s, "Levels1");
        manager->stageMenu = Screen(s, "StageMenu");
    });
    testing::LogCapture capture;
    manager->GoToNextStage();
    // 200 frames are about 3.3 s, well past the 2 s at which the second button is due. Both
    // warnings show that the first missing button did not stop the sequence.
    screens.Frames(200);
    EXPECT_TRUE(levels->onScene);
    EXPECT_EQ(capture.Lines("warning").size(), 2u) << "one for each button the screens lack";
}

// Scene files refer to fields, types and operations by these strings, so renaming one in the
// registry without changing the scenes has to fail here.
TEST_F(MenuManagerTest, ScenesWireTheManagersFieldsByName) {
    const ComponentTypeInfo* info = ComponentRegistry::Global().Find("MenuManager");
    ASSERT_TRUE(info);
    const char* fields[] = {
        "canvas",         "mainMenu",         "settingsMenu",     "gameSettingsMenu",
        "creditsMenu",    "winMenu",          "stageMenu",        "quitMenu",
        "resetMenu",      "levels1Menu",      "levels2Menu",      "levels3Menu",
        "levels4Menu",    "levels5Menu",      "shopMenu",         "informMenu",
        "HUDMenu",        "energyMenu",       "boostersMenu",     "newBoostersMenu",
        "gameMenu",       "cartoonMenu",      "pauseMenu",        "rateMenu",
        "awardsMenu",     "feedbackMenu",     "notificationMenu", "askMenu",
        "debugMenu",      "deductEnergyMenu", "addItemsMenu",     "unblockTaleMenu",
        "processingMenu", "skipLevelMenu",    "shutter",          "awardGUI"};
    for (const char* field : fields) EXPECT_TRUE(info->FindField(field)) << field;
    // Together with the loop above this makes the list exact. A field newly registered on the
    // manager fails the test until it is added to the list.
    EXPECT_EQ(info->fields.size(), std::size(fields));
    for (const char* type : {"Menu", "Shutter", "InformMenu", "ProcessingMenu"})
        EXPECT_TRUE(ComponentRegistry::Global().Find(type)) << type;
    for (const char* op : {"Show", "Hide", "BT_Close", "A_Hide"})
        EXPECT_TRUE(ComponentRegistry::Global().Find("InformMenu")->FindOperation(op)) << op;
    for (const char* op : {"Show", "Hide", "ManualUpdate", "A_Hide"})
        EXPECT_TRUE(ComponentRegistry::Global().Find("ProcessingMenu")->FindOperation(op)) << op;
}

}  // namespace
}  // namespace wr
