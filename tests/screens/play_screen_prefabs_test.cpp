/*
 * Instantiates the screens' prefabs under the canvas and checks that the references their code
 * relies on are linked. A shared loader creates the object, finds the screen component and checks
 * its animator; each test then looks at the fields particular to its screen.
 */
#include <gtest/gtest.h>

#include "PlayScreensFixture.h"
#include "audio/SoundButton.h"
#include "screens/FeedbackMenu.h"

namespace wr {
namespace {

/// Each screen's prefab builds under the canvas with every reference the screen needs.
class PlayScreenPrefabs : public ::testing::Test {
  protected:
    // T must be a screen type with an ani member.
    template <class T>
    T& Load(const std::string& prefab) {
        GameObject* object = game.game.runtime.Instantiate("screens/" + prefab, game.canvas);
        EXPECT_NE(object, nullptr) << prefab;
        T* screen = object ? object->GetComponent<T>() : nullptr;
        // A reference cannot be empty, so a missing object or component ends the test by
        // exception. The expectation above has by then reported a prefab that did not instantiate.
        if (!screen) throw std::runtime_error(prefab + " has no screen");
        EXPECT_NE(screen->ani, nullptr) << prefab;
        return *screen;
    }
    test::PlayScreensGame game;
};

TEST_F(PlayScreenPrefabs, GameMenu) {
    auto& hud = Load<GameMenu>("GameMenu");
    // The object's own name differs from the prefab's, here in its first letter.
    EXPECT_EQ(hud.gameObject().name, "gameMenu");
    for (GameObject* o : {hud.iconTap, hud.iconCookie, hud.iconCookieUp, hud.iconCookieDown,
                          hud.skipButton, hud.skipText, hud.restartButton})
        EXPECT_NE(o, nullptr);
    for (Text* t : {hud.levelText, hud.iconTapText, hud.countOfBoosters}) EXPECT_NE(t, nullptr);
    EXPECT_EQ(hud.cookies.size(), 5u);
}

TEST_F(PlayScreenPrefabs, PauseMenu) {
    auto& pause = Load<PauseMenu>("PauseMenu");
    EXPECT_EQ(pause.gameObject().name, "pauseMenu");
    // Asserted, not just expected, because the next line reads through the pointer.
    ASSERT_NE(pause.soundButton, nullptr);
    EXPECT_NE(pause.soundButton->iconMute, nullptr);
    EXPECT_NE(pause.currentLevel, nullptr);
}

TEST_F(PlayScreenPrefabs, SkipLevelMenu) {
    auto& skip = Load<SkipLevelMenu>("SkipLevelMenu");
    EXPECT_EQ(skip.gameObject().name, "skipLevelMenu");
    EXPECT_NE(skip.description, nullptr);
    EXPECT_NE(skip.buttonOk, nullptr);
    EXPECT_NE(skip.buttonCancel, nullptr);
}

TEST_F(PlayScreenPrefabs, HUDMenu) {
    auto& bar = Load<HUDMenu>("HUDMenu");
    EXPECT_EQ(bar.gameObject().name, "HUDMenu");
    for (Text* t : {bar.countOfEnergy, bar.timerOfEnergy, bar.countOfStars, bar.countOfCoins})
        EXPECT_NE(t, nullptr);
}

TEST_F(PlayScreenPrefabs, Prompts) {
    auto& rate = Load<RateMenu>("RateMenu");
    EXPECT_EQ(rate.gameObject().name, "rateMenu");
    // This value comes with the prefab; a test that wants the prompt at once has to set it to 0
    // itself.
    EXPECT_EQ(rate.minutesBeforeAutoShow, 3);
    auto& feedback = Load<FeedbackMenu>("FeedbackMenu");
    EXPECT_EQ(feedback.gameObject().name, "feedbackMenu");
    EXPECT_NE(feedback.question, nullptr);
}

}  // namespace
}  // namespace wr
