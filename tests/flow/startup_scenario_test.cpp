/*
 * Plays the start of the game from the scene "Preloader" on an empty store up to the first tap in
 * the main menu. The main scene is loaded on top of the preloader, the curtain opens, the music
 * begins, and the splash fades and takes its scene away with it. The tests move along one time
 * line with Until, whose times count from the start and so have to rise.
 */
#include <gtest/gtest.h>

#include "flow/MainMenu.h"
#include "flow/MainSceneFixture.h"
#include "flow/Preloader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progress/Progress.h"

namespace wr {
namespace {

/// The game as a player starts it: the scene "Preloader" on an empty store.
class StartUpScenario : public ::testing::Test {
  protected:
    void SetUp() override {
        preloader = game.game.runtime.scenes().LoadScene("Preloader");
        ASSERT_TRUE(preloader) << game.game.runtime.scenes().lastError();
    }
    bool Loaded(const std::string& name) {
        return game.game.runtime.scenes().GetSceneByName(name) != nullptr;
    }
    /// Runs frames until `seconds` of real time have passed since the start.
    void Until(double seconds) {
        while (game.realTime() < seconds - 1e-9) game.Frames(1);
    }

    test::MainSceneGame game;
    Scene* preloader = nullptr;
};

TEST_F(StartUpScenario, FromThePreloaderToTheMainMenuWithTheCurtainOpenAndTheMenuMusic) {
    Until(0.05);
    EXPECT_FALSE(Loaded("Game"));
    Text* legal = game.Find("Preloader/Legal")->GetComponent<Text>();
    // Finding the text at position 0 makes this a test of the beginning only; the closing year
    // depends on the clock and is left open.
    EXPECT_EQ(legal->text.rfind("\u00A9 2010\u2013", 0), 0u) << legal->text;

    Until(0.2);
    ASSERT_TRUE(Loaded("Game")) << "loaded on top of the preloader after 0.1 s";
    EXPECT_EQ(game.game.store.GetInt("started"), 1) << "the empty store was seeded";
    EXPECT_EQ(Progress::Coins(), 0);
    ASSERT_TRUE(GameManager::instance);
    EXPECT_EQ(game.manager().version, "0.0.1");
    EXPECT_EQ(game.manager().coefCamera, 0) << "this desktop build counts as a phone";
    EXPECT_TRUE(game.menus().mainMenu->onScene);
    EXPECT_TRUE(game.curtain().gameObject().activeSelf()) << "the curtain still opens";
    EXPECT_GT(game.Find("Preloader")->GetComponent<Canvas>()->sortingOrder,
              game.Find("Canvas")->GetComponent<Canvas>()->sortingOrder)
        << "the splash covers the main scene until it fades";

    Until(0.8);
    EXPECT_TRUE(game.CurtainOpen());
    // The main scene came up after 0.1 s, so its two seconds end at about 2.1 s, between this
    // check and the next.
    Until(2.0);
    EXPECT_EQ(game.Music(), "");
    Until(2.3);
    EXPECT_EQ(game.Music(), "musicMenu") << "two seconds after the main scene started";
    EXPECT_TRUE(Loaded("Preloader"));

    Until(2.8);
    EXPECT_FALSE(Loaded("Preloader")) << "the splash unloaded its scene when it had faded";
    // With the preloader gone, the main scene must have become the active one.
    EXPECT_EQ(game.game.runtime.scenes().activeScene(),
              game.game.runtime.scenes().GetSceneByName("Game"));
    EXPECT_TRUE(game.menus().mainMenu->onScene);
    EXPECT_TRUE(game.Tap("Canvas/MainMenu/PlayButton")) << "the main menu takes taps";
    EXPECT_FALSE(game.menus().mainMenu->onScene);
}

TEST_F(StartUpScenario, TheSplashTakesTapsUntilItIsGone) {
    Until(1.0);
    EXPECT_TRUE(game.CurtainOpen());
    // The curtain is already open here, so it cannot be what stops the tap. The same tap succeeds
    // once the splash scene is unloaded.
    EXPECT_FALSE(game.Tap("Canvas/MainMenu/PlayButton")) << "covered by the splash";
    Until(2.8);
    EXPECT_TRUE(game.Tap("Canvas/MainMenu/PlayButton"));
}

}  // namespace
}  // namespace wr
