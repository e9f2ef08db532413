#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/MainMenu.h"
#include "flow/MainSceneFixture.h"
#include "flow/Menu.h"
#include "flow/QuitMenu.h"
#include "flow/ResetMenu.h"
#include "i18n/LocalisationManager.h"
#include "progress/Progress.h"
#include "services/LinksManager.h"
#include "services/SocialManager.h"

namespace wr {
namespace {

/// A screen the main menu opens that the game does not build here: it only shows and hides.
/// Its back button counts its presses, for the back key.
class ProbeScreen : public Menu {
  public:
    int backPresses = 0;
    void BT_Back() { backPresses += 1; }
};

// The registry is shared by the whole process while SetUp() calls this for each test, so call_once
// keeps the type from being added twice. BT_Back is registered as an operation because the back
// key finds it by name.
void RegisterProbeScreen() {
    static std::once_flag once;
    std::call_once(once, [] {
        ComponentRegistry& registry = ComponentRegistry::Global();
        registry.Add<ProbeScreen>("FlowTestProbeScreen")
            .Inherits<Menu>()
            .Op("BT_Back", &ProbeScreen::BT_Back);
    });
}

class MainMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.StartMainScene();
        RegisterProbeScreen();
        // The manager stores a plain Menu pointer and static_cast does no check at run time. The
        // assertion below catches only a null pointer, not a wrong type.
        menu = static_cast<MainMenu*>(game.menus().mainMenu);
        ASSERT_TRUE(menu);
    }

    /// A screen under the main canvas, switched off, as MenuManager leaves every screen.
    ProbeScreen* Probe(const std::string& name) {
        GameObject* o = game.main->CreateObject(name, game.menus().canvas);
        // The component is added while the object is off, then the object goes on and off once.
        // The screen has thus been active before a test shows it, yet starts hidden.
        o->SetActive(false);
        auto* screen = o->AddComponent<ProbeScreen>();
        o->SetActive(true);
        o->SetActive(false);
        return screen;
    }

    // A running count of the sounds on this channel. Tests compare it before and after a tap
    // instead of expecting a fixed number.
    size_t Clicks() const { return SoundManager::instance->soundClips_ch3.size(); }
    /// Runs until the curtain has opened after the start.
    void Settle() { game.RunFor(0.8); }

    test::MainSceneGame game;
    MainMenu* menu = nullptr;
};

TEST_F(MainMenuTest, TheMainSceneCreatesItsManagersFirstInTheStartUpOrder) {
    std::vector<std::string> roots;
    for (const auto& root : game.main->roots()) roots.push_back(root->name);
    const std::vector<std::string> managers{
        "GameManager",   "MenuManager",         "SoundManager",
        "AdsManager",    "RemoteConfigManager", "AppEventsManager",
        "SocialManager", "LocalisationManager", "LinksManager"};
    // Must stop the test if it fails, because the next line steps nine places from begin() and
    // would run past the end of a shorter list.
    ASSERT_GE(roots.size(), managers.size());
    EXPECT_EQ(std::vector<std::string>(roots.begin(), roots.begin() + managers.size()), managers);
    EXPECT_TRUE(SocialManager::instance);
    EXPECT_TRUE(LocalisationManager::instance);
    EXPECT_TRUE(LinksManager::instance);
    EXPECT_EQ(game.manager().mainCanvas, game.Find("Canvas")->GetComponent<CanvasScaler>());
}

TEST_F(MainMenuTest, AtStartTheMenuShowsTheCurtainOpensAndTheMenuMusicFollowsTwoSecondsLater) {
    EXPECT_TRUE(menu->onScene);
    EXPECT_FALSE(game.curtain().isShowLogo) << "later closings show no logo";
    for (const auto& [name, screen] : game.menus().screens) {
        if (screen == menu) continue;
        EXPECT_FALSE(screen->onScene) << name;
    }
    game.RunFor(0.45);
    EXPECT_FALSE(game.CurtainOpen()) << "the curtain fades for 0.5 s of real time";
    game.RunFor(0.1);
    EXPECT_TRUE(game.CurtainOpen());
    // The total is now 1.85 s and the music is still silent. The next 0.2 s brings it to 2.05 s,
    // just past the two second mark.
    game.RunFor(1.3);
    EXPECT_EQ(game.Music(), "");
    game.RunFor(0.2);
    EXPECT_EQ(game.Music(), "musicMenu");
}

// One button of the menu, the manager's slot whose screen it must show, and whether pressing it
// plays the click sound.
struct ScreenButton {
    const char* button;
    // A pointer to member, so that a single test body can replace and check a different slot of
    // the manager for each case.
    Menu* MenuManager::*screen;
    bool click;
};

class MainMenuButtons : public MainMenuTest, public ::testing::WithParamInterface<ScreenButton> {};

TEST_P(MainMenuButtons, EachButtonShowsItsScreen) {
    ProbeScreen* screen = Probe("Probe");
    // The probe takes the slot before the tap, so the button's handler finds it in place of the
    // real screen.
    game.menus().*GetParam().screen = screen;
    Settle();
    const size_t clicks = Clicks();
    // The second path is tried only when the tap on the first one fails, which lets a button lie
    // in the bottom bar or directly on the menu.
    ASSERT_TRUE(game.Tap(std::string("Canvas/MainMenu/BottomBar/") + GetParam().button) ||
                game.Tap(std::string("Canvas/MainMenu/") + GetParam().button))
        << GetParam().button << " cannot be tapped";
    EXPECT_TRUE(screen->onScene);
    // Compares two booleans, so a button listed without a click, such as Credits, fails if it does
    // make a sound.
    EXPECT_EQ(Clicks() > clicks, GetParam().click);
}

INSTANTIATE_TEST_SUITE_P(
    MainMenu, MainMenuButtons,
    ::testing::Values(ScreenButton{"Awards", &MenuManager::awardsMenu, true},
                      ScreenButton{"RateMe", &MenuManager::rateMenu, true},
                      ScreenButton{"Settings", &MenuManager::gameSettingsMenu, true},
                      ScreenButton{"Credits", &MenuManager::creditsMenu, false}),
    [](const auto& info) { return std::string(info.param.button); });

TEST_F(MainMenuTest, PlayHidesTheMenuAtOnceAndShowsTheTaleScreenBehindTheClosedCurtain) {
    ProbeScreen* tales = Probe("Tales");
    game.menus().stageMenu = tales;
    Settle();
    const size_t clicks = Clicks();
    ASSERT_TRUE(game.Tap("Canvas/MainMenu/PlayButton"));
    EXPECT_FALSE(menu->onScene);
    EXPECT_FALSE(menu->gameObject().activeSelf()) << "hidden without its animation";
    EXPECT_GT(Clicks(), clicks);
    EXPECT_TRUE(game.curtain().gameObject().activeSelf());
    EXPECT_FALSE(game.curtain().logo->activeSelf()) << "no logo after the start";
    // The closing fade takes 0.5 s. At 0.45 s the tale screen must still be off, and at 0.55 s the
    // curtain is shut and the screen is on behind it.
    game.RunFor(0.45);
    EXPECT_FALSE(tales->onScene);
    game.RunFor(0.1);
    EXPECT_TRUE(game.CurtainClosed());
    EXPECT_TRUE(tales->onScene);
}

TEST_F(MainMenuTest, LinksOpenTheSocialPageAndTheMakersGames) {
    Settle();
    size_t clicks = Clicks();
    ASSERT_TRUE(game.Tap("Canvas/MainMenu/BottomBar/MoreGames"));
    EXPECT_EQ(Clicks(), clicks) << "no click sound";
    ASSERT_TRUE(game.Tap("Canvas/MainMenu/BottomBar/SocialPage"));
    EXPECT_GT(Clicks(), clicks);
    // Addresses are recorded in the order they were asked for, so the one from MoreGames comes
    // first.
    EXPECT_EQ(game.links->requested,
              (std::vector<std::string>{"market://search?q=pub:Tessorin%20Games",
                                        LinksManager::instance->urlFirstSocialPage}));
    EXPECT_EQ(game.links->opened.size(), 2u) << "both addresses are accepted";
    // Following the page earns "Follower" two seconds of game time later.
    ASSERT_TRUE(SocialManager::instance);
    // Read straight after the tap, so the 1 found after 2.1 s can only have been stored during the
    // wait.
    EXPECT_EQ(game.game.store.GetInt("Follower"), 0);
    game.RunFor(2.1);
    EXPECT_EQ(game.game.store.GetInt("Follower"), 1);
    // The baseline is taken again, since the click of the social page already raised the count and
    // would make the next check pass by itself.
    clicks = Clicks();
    ASSERT_TRUE(game.Tap("Canvas/MainMenu/BottomBar/Leaderboard"));
    EXPECT_GT(Clicks(), clicks);
    // The leaderboard button clicks but asks for no address, so the count stays at the two from
    // before.
    EXPECT_EQ(game.links->requested.size(), 2u);
}

TEST_F(MainMenuTest, EveryButtonOfTheMenuLiesOnTopWhereItIsDrawn) {
    Settle();
    for (const char* path :
         {"Canvas/MainMenu/PlayButton", "Canvas/MainMenu/Logo", "Canvas/MainMenu/TrickArea",
          "Canvas/MainMenu/QuitButton", "Canvas/MainMenu/BottomBar/Settings",
          "Canvas/MainMenu/BottomBar/Leaderboard", "Canvas/MainMenu/BottomBar/Awards",
          "Canvas/MainMenu/BottomBar/Sound", "Canvas/MainMenu/BottomBar/RateMe",
          "Canvas/MainMenu/BottomBar/SocialPage", "Canvas/MainMenu/BottomBar/MoreGames",
          "Canvas/MainMenu/BottomBar/Credits"}) {
        // Adds the path to each failure message, which otherwise would not tell which button of
        // the loop failed.
        SCOPED_TRACE(path);
        // The lines below dereference the result of Find(), so a missing object has to end the
        // test here.
        ASSERT_TRUE(game.Find(path));
        EXPECT_TRUE(UiLayout::TapPoint(game.game.runtime, {900, 600}, *game.Find(path)))
            << "a tap at its centre reaches its own button";
        const auto nodes = UiLayout::Build(game.game.runtime, {900, 600});
        const UiNode* node = UiLayout::Find(nodes, game.Find(path));
        ASSERT_TRUE(node);
        // Inside the canvas, 24 units from its edges.
        const Vec2 low = node->toScreen.Apply(node->rectMin);
        // The transform to the screen may flip an axis, so neither corner is sure to be the lower
        // one. The checks below therefore take the minimum and maximum of both.
        const Vec2 high = node->toScreen.Apply(node->rectMin + node->rectSize);
        EXPECT_GE(std::min(low.x, high.x), 24);
        EXPECT_LE(std::max(low.x, high.x), 900 - 24);
        EXPECT_GE(std::min(low.y, high.y), 24);
        EXPECT_LE(std::max(low.y, high.y), 600 - 24);
    }
}

// --- Hidden gesture ------------------------------------------------------------------------------

/// 'T' taps the first area (BT_Trick), 'P' the second (PressTrick).
struct Gesture {
    const char* name;
    std::string taps;
    bool reveals;
};

class HiddenGesture : public MainMenuTest, public ::testing::WithParamInterface<Gesture> {};

TEST_P(HiddenGesture, RevealsTheDeveloperButtonOnlyAfterTheExactSeries) {
    // The tap strings below are written for three taps a series and two series. With other
    // constants they would test something else, so the test stops here.
    ASSERT_EQ(MainMenu::kTrickTaps, 3);
    ASSERT_EQ(MainMenu::kTrickSeries, 2);
    // Calls the handlers directly instead of tapping the areas. A letter other than 'T' counts as
    // the second area.
    for (char tap : GetParam().taps) tap == 'T' ? menu->BT_Trick() : menu->PressTrick();
    EXPECT_EQ(menu->trickButton->activeSelf(), GetParam().reveals);
}

// "TTTPTTTPT" is three taps and a press, twice, then one more tap that reveals the button. Without
// that last tap it stays hidden. A series that is too short or too long is not forgiven: the two
// strings that go on with a correct "TTTPTTTPT" after it still expect nothing.
INSTANTIATE_TEST_SUITE_P(
    MainMenu, HiddenGesture,
    ::testing::Values(Gesture{"TwoSeriesThenOneTap", "TTTPTTTPT", true},
                      Gesture{"TwoSeriesWithoutTheLastTap", "TTTPTTTP", false},
                      Gesture{"OneSeriesOnly", "TTTPT", false},
                      Gesture{"ShortSeriesCountsNothing", "TTPTTPTTTPTTTPT", false},
                      Gesture{"OneTapTooManySpoilsItForGood", "TTTTPTTTPTTTPT", false},
                      Gesture{"SecondAreaAloneDoesNothing", "PPPPT", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuTest, TheRevealedButtonOpensTheDeveloperMenu) {
    ProbeScreen* debug = Probe("Debug");
    game.menus().debugMenu = debug;
    Settle();
    EXPECT_FALSE(game.Tap("Canvas/MainMenu/TrickButton")) << "hidden until the gesture is made";
    // The same string as the revealing case above, so the tap that failed a moment ago must now
    // succeed.
    for (char tap : std::string("TTTPTTTPT")) tap == 'T' ? menu->BT_Trick() : menu->PressTrick();
    ASSERT_TRUE(game.Tap("Canvas/MainMenu/TrickButton"));
    EXPECT_TRUE(debug->onScene);
}

// --- Quit and reset ------------------------------------------------------------------------------

TEST_F(MainMenuTest, TheQuitDialogClosesWithItsAnimationOrQuitsTheApp) {
    Settle();
    ASSERT_TRUE(game.Tap("Canvas/MainMenu/QuitButton"));
    Menu* quit = game.menus().quitMenu;
    EXPECT_TRUE(quit->onScene);
    game.RunFor(0.4);
    EXPECT_FALSE(game.Tap("Canvas/MainMenu/PlayButton")) << "the dialog takes every tap";
    // Stopping the time first shows that Cancel sets the scale back to 1, since it would read 1
    // anyway otherwise.
    game.game.runtime.SetTimeScale(0);
    ASSERT_TRUE(game.Tap("Canvas/QuitMenu/Panel/CancelButton"));
    EXPECT_EQ(game.game.runtime.timeScale(), 1);
    EXPECT_TRUE(quit->onScene) << "still on while its closing animation plays";
    game.RunFor(0.3);
    EXPECT_FALSE(quit->onScene);
    // Checked before the second half, so that the quit request seen at the end can only come from
    // OkButton.
    EXPECT_FALSE(game.game.runtime.quitRequested());

    // Cancel has closed the dialog, so it is shown again, directly this time, to try its other
    // button.
    quit->Show();
    game.RunFor(0.4);
    ASSERT_TRUE(game.Tap("Canvas/QuitMenu/Panel/OkButton"));
    EXPECT_TRUE(game.game.runtime.quitRequested());
}

struct SoundSwitches {
    int music;
    int sfx;
};

class ResetDialog : public MainMenuTest, public ::testing::WithParamInterface<SoundSwitches> {};

// Fills the store with values that must go and values that must stay, confirms the reset through
// the dialog's own button and then checks each of them.
TEST_P(ResetDialog, WipesTheProgressButKeepsTheSoundSwitchesAndTheTaleFlags) {
    Store& store = game.game.store;
    store.SetInt("music", GetParam().music);
    store.SetInt("sfx", GetParam().sfx);
    Progress::SetCoins(120);
    Progress::SetTale(3);
    Progress::SaveLevel(1, 1, 1, {1, 1, 0}, 0, 0);
    // Saving (1, 1) is what opens (1, 2). Asserting it here makes the 0 after the reset
    // meaningful.
    ASSERT_EQ(Progress::LoadLevel(1, 2, "open"), 1);
    store.SetString("lang", "FR");
    store.SetString("rateTime", "2024-01-01 10:00:00");
    Settle();
    game.menus().resetMenu->Show();
    game.RunFor(0.4);
    ASSERT_TRUE(game.Tap("Canvas/ResetMenu/Panel/OkButton"));
    EXPECT_EQ(store.GetInt("music"), GetParam().music);
    EXPECT_EQ(store.GetInt("sfx"), GetParam().sfx);
    EXPECT_EQ(Progress::Coins(), 0);
    EXPECT_TRUE(Progress::GetTale(3));
    // Tale 2 was never opened here, so this shows that the reset keeps the flags as they were and
    // does not open tales by itself.
    EXPECT_FALSE(Progress::GetTale(2));
    EXPECT_EQ(Progress::LoadLevel(1, 2, "open"), 0);
    // (1, 1) is still open after the wipe while (1, 2) is closed again, so the player has a level
    // to start from.
    EXPECT_EQ(Progress::LoadLevel(1, 1, "open"), 1);
    EXPECT_EQ(store.GetString("lang"), "");
    EXPECT_EQ(store.GetString("rateTime"), "");
    game.RunFor(0.3);
    EXPECT_FALSE(game.menus().resetMenu->onScene);
}

// All four combinations, so a reset that wrote fixed defaults or swapped the two switches would
// fail at least one case.
INSTANTIATE_TEST_SUITE_P(MainMenu, ResetDialog,
                         ::testing::Values(SoundSwitches{1, 0}, SoundSwitches{0, 1},
                                           SoundSwitches{1, 1}, SoundSwitches{0, 0}));

// --- Back key ------------------------------------------------------------------------------------

TEST_F(MainMenuTest, EscapeOnTheMainMenuOpensTheQuitDialogAndAgainClosesIt) {
    // Needed before the key press, because Escape does nothing until the curtain is gone.
    Settle();
    game.PressEscape();
    Menu* quit = game.menus().quitMenu;
    ASSERT_TRUE(quit->onScene);
    EXPECT_EQ(BackKey::TopScreen(), quit);
    game.RunFor(0.4);
    // With the dialog on top the same key closes it. The checks below make sure that it neither
    // quits the app nor hides the main menu.
    game.PressEscape();
    game.RunFor(0.3);
    EXPECT_FALSE(quit->onScene);
    EXPECT_TRUE(menu->onScene);
    EXPECT_FALSE(game.game.runtime.quitRequested());
}

TEST_F(MainMenuTest, EscapePressesTheBackButtonOfTheScreenOnTopOnly) {
    ProbeScreen* lower = Probe("Lower");
    ProbeScreen* upper = Probe("Upper");
    Settle();
    // With the main menu off, the two probes are the screens left for the back key to choose from.
    menu->Hide();
    lower->Show();
    upper->Show();
    game.PressEscape();
    EXPECT_EQ(upper->backPresses, 1);
    EXPECT_EQ(lower->backPresses, 0);
    // Hiding the upper screen makes the lower one the top, so the next press must reach it.
    upper->Hide();
    game.PressEscape();
    EXPECT_EQ(lower->backPresses, 1);
    EXPECT_FALSE(game.menus().quitMenu->onScene);
}

TEST_F(MainMenuTest, EscapeDoesNothingWhileTheCurtainIsOn) {
    // Settle() is left out on purpose, since this part needs the curtain of the start to be still
    // there.
    EXPECT_TRUE(game.curtain().gameObject().activeSelf()) << "still opening";
    game.PressEscape();
    EXPECT_FALSE(game.menus().quitMenu->onScene);
    Settle();
    // Brings the curtain back after it has opened, so the second press covers a later closing as
    // well as the start.
    game.curtain().Show(nullptr, 0);
    game.PressEscape();
    EXPECT_FALSE(game.menus().quitMenu->onScene);
}

// A stored 1 means switched off: {0, 0} shows "AllOn" and {1, 1} shows "AllOff".
struct StoredSound {
    int music, sfx;
    const char* icon;  ///< the one icon of the menu's sound button that shows
};

// Not derived from MainMenuTest, whose SetUp() starts the scene before the test body could fill
// the store.
class MainMenuSoundButton : public ::testing::TestWithParam<StoredSound> {};

// The manager reads the stored switches on its first frame, after the menu came up; the
// button must not show its defaults meanwhile.
TEST_P(MainMenuSoundButton, ShowsTheStoredSwitchesFromTheFirstFrame) {
    test::MainSceneGame game;
    game.game.runtime.store().SetInt("music", GetParam().music);
    game.game.runtime.store().SetInt("sfx", GetParam().sfx);
    game.StartMainScene();
    // Collects the names of the active icons, joined by "+". Two icons at once would read
    // "AllOn+MusicOff" and fail, and so would none at all.
    std::string shown;
    for (const char* icon : {"AllOn", "MusicOff", "AllOff"})
        if (game.Find(std::string("Canvas/MainMenu/BottomBar/Sound/") + icon)->activeSelf())
            shown += (shown.empty() ? "" : "+") + std::string(icon);
    EXPECT_EQ(shown, GetParam().icon);
}

INSTANTIATE_TEST_SUITE_P(Stored, MainMenuSoundButton,
                         ::testing::Values(StoredSound{0, 0, "AllOn"},
                                           StoredSound{1, 0, "MusicOff"},
                                           StoredSound{1, 1, "AllOff"}));

}  // namespace
}  // namespace wr
