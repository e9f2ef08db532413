// The developer tools of the main scene: the developer menu, the display panel, the
// screenshot maker and the press trigger.

#include <gtest/gtest.h>

#include <filesystem>

#include "devtools/DebugMenu.h"
#include "devtools/PressHandler.h"
#include "devtools/Screenshoter.h"
#include "devtools/SettingsMenu.h"
#include "flow/GameManager.h"
#include "flow/MainSceneFixture.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/render/RecordedResolution.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/Progress.h"
#include "support/TempDir.h"

namespace wr {
namespace {

// Scenes name components by type, so the tools have to be found in the same registry as the game's
// own types.
TEST(DeveloperTools, JoinTheGamesCatalog) {
    RegisterGameTypes();
    for (const char* type :
         {"DebugMenu", "SettingsMenu", "Screenshoter", "PressHandler", "FrameRateCounter"})
        EXPECT_TRUE(ComponentRegistry::Global().Find(type)) << type;
}

// Starts the real main scene on a recorded display of 1920x1080 and takes the two menus from it.
class DeveloperScreens : public ::testing::Test {
  protected:
    void SetUp() override {
        // Added before the scene starts, so the scene runs with this display from its first frame.
        // It keeps requests in a list, which the tests read.
        display = game.game.runtime.AddSystem<RecordedResolution>(Vec2{1920, 1080}, nullptr);
        game.StartMainScene();
        game.RunFor(0.8);
        debug = dynamic_cast<DebugMenu*>(game.menus().debugMenu);
        panel = dynamic_cast<SettingsMenu*>(game.menus().settingsMenu);
        // The casts give null if the scene holds another menu type; stopping here keeps the tests
        // from using such a pointer.
        ASSERT_TRUE(debug && panel);
    }

    // The row must name a child of the panel that has a Slider: neither lookup is checked.
    Slider& SliderOf(const char* row) {
        return *game.Find(std::string("Canvas/settingsMenu/Panel/") + row + "/Slider")
                    ->GetComponent<Slider>();
    }

    // Owns the scene and the runtime; the pointers below only borrow from it and are valid as long
    // as it lives.
    test::MainSceneGame game;
    RecordedResolution* display = nullptr;
    DebugMenu* debug = nullptr;
    SettingsMenu* panel = nullptr;
};

TEST_F(DeveloperScreens, TheScaleSliderCutsToWholePercentBeforeDividing) {
    panel->Show();
    // 75.9 is cut to 75 and gives 0.75, where rounding would give 0.76. Dividing first would keep
    // the fraction, 0.759.
    for (const auto& [value, scale] : {std::pair{75.0f, 0.75f}, {75.9f, 0.75f}, {40.2f, 0.4f}}) {
        // The field is written directly, so the panel's handler is called by hand on the next
        // line.
        SliderOf("Scale").value = value;  // the panel's own slider keeps to whole numbers
        panel->SL_SizeOfScreen();
        EXPECT_FLOAT_EQ(panel->scale, scale) << value;
    }
    EXPECT_EQ(panel->scaleText->text, "Scale 40% of screen");
}

TEST_F(DeveloperScreens, ClosingThePanelAppliesEverythingAtOnceAndReopeningShowsIt) {
    panel->Show();
    game.RunFor(0.4);
    EXPECT_EQ(panel->scaleText->text, "Scale 75% of screen");
    SliderOf("Scale").SetValue(50);
    SliderOf("Fps").SetValue(30);
    SliderOf("Quality").SetValue(2);
    // Moving the sliders must not touch the display yet; the single request comes from closing the
    // panel.
    ASSERT_TRUE(display->requests.empty());
    ASSERT_TRUE(game.Tap("Canvas/settingsMenu/Panel/CloseButton"));
    ASSERT_EQ(display->requests.size(), 1u);
    // Half of 1920x1080.
    EXPECT_EQ(display->requests[0], (RecordedResolution::Request{960, 540, true}))
        << "full screen is asked for; the window's display decides";
    EXPECT_EQ(game.game.runtime.targetFrameRate, 30);
    EXPECT_EQ(game.game.runtime.qualityLevel, 2);
    EXPECT_FLOAT_EQ(game.manager().scaleOfScreen, 0.5f);
    game.RunFor(0.5);
    EXPECT_FALSE(panel->onScene);

    // Shown again, the panel has to take its texts and sliders from the applied settings, not from
    // its starting values.
    panel->Show();
    game.Frames(1);
    EXPECT_EQ(panel->fpsText->text, "FPS: 30");
    EXPECT_EQ(panel->qualityText->text, "Quality: 2");
    EXPECT_EQ(panel->scaleText->text, "Scale 50% of screen");
    EXPECT_FLOAT_EQ(SliderOf("Scale").value, 50);
}

TEST_F(DeveloperScreens, TheDeveloperMenuTogglesTheCounterFadesTheHudAndOpensTheLevels) {
    debug->Show();
    ASSERT_TRUE(debug->fps);
    EXPECT_FALSE(debug->fps->activeSelf());
    ASSERT_TRUE(game.Tap("Canvas/debugMenu/Panel/FpsButton"));
    EXPECT_TRUE(debug->fps->activeSelf());
    // The counter needs some running time before it has a rate to show.
    game.RunFor(0.6);
    EXPECT_EQ(debug->fps->GetComponent<Text>()->text, "FPS: 60");
    ASSERT_TRUE(game.Tap("Canvas/debugMenu/Panel/FpsButton"));
    EXPECT_FALSE(debug->fps->activeSelf());

    ASSERT_TRUE(game.Tap("Canvas/debugMenu/Panel/HudButton"));
    // The HUD is hidden by its alpha, so its object stays in place.
    EXPECT_EQ(game.menus().gameMenu->gameObject().GetComponent<CanvasGroup>()->alpha, 0);
    ASSERT_TRUE(game.Tap("Canvas/debugMenu/Panel/OpenLevelsButton"));
    EXPECT_EQ(Progress::LoadLevel(5, 30, "open"), 1);
    ASSERT_TRUE(game.Tap("Canvas/debugMenu/Panel/DisplayButton"));
    EXPECT_FALSE(debug->onScene);
    EXPECT_TRUE(panel->onScene);
}

TEST_F(DeveloperScreens, AScreenshotShowsTheHudAfterwardsEvenWhenItWasHidden) {
    testing::TempDir dir;
    // The screenshot needs a renderer to draw with, and this one works without a window.
    RenderSystem::AddHeadless(game.game.runtime, 320, 180);
    auto* shooter = game.Find("Screenshoter")->GetComponent<Screenshoter>();
    shooter->folder = dir.Path().string();
    Menu& hud = *game.menus().gameMenu;
    ASSERT_FALSE(hud.onScene);
    // A scale other than 0 and 1, so that the pause and the value set afterwards can both be told
    // from it.
    game.game.runtime.SetTimeScale(0.5f);
    shooter->MakeScreenshot();
    // The game stands still from the moment of the shot. The wait below must therefore run on
    // unscaled time, or the HUD would never return.
    EXPECT_EQ(game.game.runtime.timeScale(), 0);
    // The file takes the count as it was before the shot, 0, and the count then moves on to 1.
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.Path() / "Screenshot_0.png"));
    EXPECT_EQ(shooter->count, 1);
    game.RunFor(0.9);
    // Still hidden after 0.9 s and shown after 1.1 s, so the delay is about one second.
    EXPECT_FALSE(hud.onScene);
    game.RunFor(0.2);
    EXPECT_TRUE(hud.onScene);
    // Time goes on at 1, not at the 0.5 that was set before the shot.
    EXPECT_EQ(game.game.runtime.timeScale(), 1);
}

TEST_F(DeveloperScreens, ThePressTriggerFiresOnPointerDown) {
    GameObject* object = game.main->CreateObject("Trigger", game.menus().canvas);
    auto* trigger = object->AddComponent<PressHandler>();
    int presses = 0;
    trigger->OnPress.Add([&] { presses += 1; });
    trigger->OnPointerDown({});
    EXPECT_EQ(presses, 1);
    // A full press also sends these two events, and neither may count as a second press.
    trigger->OnPointerUp({});
    trigger->OnPointerClick({});
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace wr
