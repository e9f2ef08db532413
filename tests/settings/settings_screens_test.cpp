// The player's settings, the credits with the developer menu's hidden way in, and the version
// label, on the main scene.

#include <gtest/gtest.h>

#include <string>

#include "flow/GameManager.h"
#include "flow/MainMenu.h"
#include "flow/MainSceneFixture.h"
#include "flow/Menu.h"
#include "i18n/LocalisationManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "screens/CreditsMenu.h"
#include "screens/CurrentVersion.h"
#include "screens/GameSettingsMenu.h"
#include "services/LinksManager.h"

namespace wr {
namespace {

// Runs the whole main scene, so the tests press real buttons by their object paths and then look
// at the screens' onScene flags and label texts.
class SettingsScreens : public ::testing::Test {
  protected:
    void SetUp() override {
        game.StartMainScene();
        game.RunFor(0.8);  // the curtain is open
        // The cast gives null when the menu is absent or of another type. A failed ASSERT in SetUp
        // keeps the test body from running, so the tests can use these pointers without checking
        // them.
        settings = dynamic_cast<GameSettingsMenu*>(game.menus().gameSettingsMenu);
        credits = dynamic_cast<CreditsMenu*>(game.menus().creditsMenu);
        ASSERT_TRUE(settings && credits && game.menus().debugMenu && game.menus().resetMenu);
    }

    /// Shows the credits, taps the logo `taps` times and closes them with their button.
    void VisitCredits(int taps) {
        // The waits give the opening and closing animations time to run. An ASSERT in a helper
        // leaves only the helper, which must return void for it, and the test body goes on after a
        // failure.
        credits->Show();
        game.RunFor(0.4);
        for (int i = 0; i < taps; ++i) ASSERT_TRUE(game.Tap("Canvas/creditsMenu/Panel/Logo"));
        ASSERT_TRUE(game.Tap("Canvas/creditsMenu/Panel/CloseButton"));
        game.RunFor(0.5);
        ASSERT_FALSE(credits->onScene) << "the closing animation ends in A_Hide";
    }

    // A wrong path yields a readable message instead of a null access, so the failing comparison
    // names the object that was not found.
    std::string Shown(const std::string& path) {
        GameObject* object = game.Find(path);
        const Text* text = object ? object->GetComponent<Text>() : nullptr;
        return text ? text->text : "<no text at " + path + ">";
    }

    test::MainSceneGame game;
    GameSettingsMenu* settings = nullptr;
    CreditsMenu* credits = nullptr;
};

class CreditsTaps : public SettingsScreens, public ::testing::WithParamInterface<int> {};

TEST_P(CreditsTaps, OnlyTheExactCountOfLogoTapsOpensTheDeveloperMenu) {
    // The parameter is an offset from the needed count. One tap too many must fail just like one
    // too few, so the count is compared for equality and not as a threshold.
    const int taps = CreditsMenu::kDeveloperTaps + GetParam();
    VisitCredits(taps);
    EXPECT_EQ(game.menus().debugMenu->onScene, GetParam() == 0) << taps << " taps";
}

// GoogleTest allows only letters, digits and underscores in these suffixes, so an offset such as
// -1 has to be turned into a word.
INSTANTIATE_TEST_SUITE_P(Settings, CreditsTaps, ::testing::Values(-1, 0, 1), [](const auto& info) {
    return info.param < 0   ? std::string("OneLess")
           : info.param > 0 ? std::string("OneMore")
                            : std::string("Exact");
});

TEST_F(SettingsScreens, LogoTapsOfAnEarlierVisitDoNotCarryOver) {
    // The two visits add up to exactly kDeveloperTaps, so a counter kept between visits would open
    // the developer menu on the second one.
    VisitCredits(CreditsMenu::kDeveloperTaps - 2);
    VisitCredits(2);
    EXPECT_FALSE(game.menus().debugMenu->onScene);
}

TEST_F(SettingsScreens, TheMainMenuLeadsToSettingsCreditsAndThroughItsGestureToTheDeveloperMenu) {
    ASSERT_TRUE(game.Tap("Canvas/MainMenu/BottomBar/Settings"));
    EXPECT_TRUE(settings->onScene);
    // The qualified name calls Menu's own Hide, whatever the derived screen defines, and the next
    // button is tapped without any time passing.
    settings->Menu::Hide();
    ASSERT_TRUE(game.Tap("Canvas/MainMenu/BottomBar/Credits"));
    EXPECT_TRUE(credits->onScene);
    credits->Menu::Hide();

    // The gesture is kTrickSeries rounds of kTrickTaps logo taps, each closed by one tap on the
    // trick area, then a single logo tap and the trick button.
    for (int series = 0; series < MainMenu::kTrickSeries; ++series) {
        for (int tap = 0; tap < MainMenu::kTrickTaps; ++tap)
            ASSERT_TRUE(game.Tap("Canvas/MainMenu/Logo"));
        ASSERT_TRUE(game.Tap("Canvas/MainMenu/TrickArea"));
    }
    ASSERT_TRUE(game.Tap("Canvas/MainMenu/Logo"));
    ASSERT_TRUE(game.Tap("Canvas/MainMenu/TrickButton"));
    EXPECT_TRUE(game.menus().debugMenu->onScene);
}

TEST_F(SettingsScreens, TheResetButtonPressedTwiceShowsTheDialogOnce) {
    settings->Show();
    game.RunFor(0.4);
    ASSERT_TRUE(game.Tap("Canvas/gameSettingsMenu/Panel/Buttons/ResetButton"));
    Menu& reset = *game.menus().resetMenu;
    ASSERT_TRUE(reset.onScene);
    // Halfway through its closing animation the dialog is still on screen: a second Show would
    // start it over and keep it up.
    reset.CallOperation("BT_Close", OperationArg::None());
    game.RunFor(0.1);
    // The second press comes 0.1 s into the closing animation. The 0.5 s after it let that
    // animation finish, so a dialog still on scene would mean that the press had shown it again.
    settings->BT_ClearProgress();
    game.RunFor(0.5);
    EXPECT_FALSE(reset.onScene) << "the closing animation ran to its end";
}

TEST_F(SettingsScreens, TheLanguageButtonsStepThroughEveryOfferedLanguageAndTheTextsFollow) {
    ASSERT_EQ(LocalisationManager::instance->usedLang.size(), 12u);
    // A fixed starting language makes the neighbours known: one step on from EN is FR, and two
    // steps back from there pass EN and reach KO. The frame after the taps lets the labels take up
    // the new texts.
    LocalisationManager::SetLanguage("EN");
    settings->Show();
    game.RunFor(0.4);
    const std::string title = "Canvas/gameSettingsMenu/Panel/Ribbon/Label";
    EXPECT_EQ(Shown(title), "Settings");
    ASSERT_TRUE(game.Tap("Canvas/gameSettingsMenu/Panel/Language/NextButton"));
    game.Frames(1);
    EXPECT_EQ(Shown("Canvas/gameSettingsMenu/Panel/Language/Code"), "FR");
    EXPECT_EQ(Shown(title), "Réglages");
    EXPECT_EQ(game.game.runtime.store().GetString("lang"), "FR");
    ASSERT_TRUE(game.Tap("Canvas/gameSettingsMenu/Panel/Language/PrevButton"));
    ASSERT_TRUE(game.Tap("Canvas/gameSettingsMenu/Panel/Language/PrevButton"));
    game.Frames(1);
    EXPECT_EQ(Shown("Canvas/gameSettingsMenu/Panel/Language/Code"), "KO");
    EXPECT_EQ(Shown(title), "설정");
}

TEST_F(SettingsScreens, CreditsReplaceTheSettingsAtOnceAndPrivacyOpensThePolicyPage) {
    settings->Show();
    game.RunFor(0.4);
    ASSERT_TRUE(game.Tap("Canvas/gameSettingsMenu/Panel/Buttons/PrivacyButton"))
        << "the privacy row shows once the screen exists";
    // The links object records the addresses it was asked to open, so the page can be checked by
    // the end of its address.
    ASSERT_FALSE(game.links->opened.empty());
    EXPECT_NE(game.links->opened.back().find("/PrivacyPolicy.html"), std::string::npos);
    ASSERT_TRUE(game.Tap("Canvas/gameSettingsMenu/Panel/Buttons/CreditsButton"));
    EXPECT_FALSE(settings->onScene);
    EXPECT_FALSE(settings->gameObject().activeSelf()) << "hidden without its animation";
    EXPECT_TRUE(credits->onScene);
}

TEST_F(SettingsScreens, TheVersionLabelFollowsAChangeOfTheVersionOnTheNextFrame) {
    settings->Show();
    game.RunFor(0.4);
    const std::string label = "Canvas/gameSettingsMenu/Panel/Version";
    // This compares the label with the output of the same function that words the notice, so it
    // cannot catch wrong wording. The literal in the next check pins the years and the symbol.
    EXPECT_EQ(Shown(label), CurrentVersion::Notice(2026, "0.0.1"));
    EXPECT_NE(Shown(label).find("\u00A9 2010\u20132026 Tessorin Games"), std::string::npos);
    game.manager().version = "0.0.1.C";
    game.Frames(1);
    EXPECT_NE(Shown(label).find("Ver. 0.0.1.C"), std::string::npos) << Shown(label);
}

}  // namespace
}  // namespace wr
