// A level that comes to rest undecided offers its restart: the HUD's restart control pulses.
#include <gtest/gtest.h>

#include "devtools/LevelFixtures.h"
#include "devtools/LevelRunner.h"
#include "flow/Menu.h"
#include "flow/MenuManager.h"
#include "level/Universe.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "progress/Progress.h"
#include "screens/GameMenu.h"
#include "support/TempDir.h"

namespace wr {
namespace {

class RestartOffer : public ::testing::Test {
  protected:
    void SetUp() override {
        test::EnsureLevelTypes();
        // Played as tale 1's first level, so the game manager's restart reloads this one.
        const auto file = dir.Path() / "Level_1_1.json";
        std::filesystem::copy_file(test::FixtureLevel("rests_undecided"), file);
        ASSERT_TRUE(runner.Load(LevelSource::FromReference(file.string()))) << runner.error();
        hud = MenuManager::instance ? dynamic_cast<GameMenu*>(MenuManager::instance->gameMenu)
                                    : nullptr;
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(hud->restartButton, nullptr);
        hud->Show();  // as the level list does when it starts a level
    }
    static LevelRunOptions Options() {
        LevelRunOptions options;
        options.withMainScene = true;
        options.timeLimit = 120;
        return options;
    }
    bool Offered() const { return Universe::instance && Universe::instance->restOffered(); }
    float Scale() const { return hud->restartButton->local.scale.x; }
    /// Frames for `seconds` of game time; the largest scale the restart control took.
    float RunFor(double seconds) {
        float largest = Scale();
        const double until = runner.seconds() + seconds;
        while (runner.seconds() < until) {
            runner.StepFrame();
            largest = std::max(largest, Scale());
        }
        return largest;
    }
    /// A tap on the level now, on `object` or, without one, on empty ground.
    void Tap(const std::string& object) {
        runner.AddTap({runner.steps(), object,
                       object.empty() ? std::optional<Vec2>(Vec2{-5, 3}) : std::nullopt});
    }

    testing::TempDir dir;
    LevelRunner runner{Options()};
    GameMenu* hud = nullptr;
};

TEST_F(RestartOffer, AnUndecidedRestPulsesTheRestartControlUntilATapOrARestart) {
    // Untouched, the level rests from its start, but nobody has played it yet.
    EXPECT_EQ(RunFor(5), 1);
    EXPECT_FALSE(Offered());

    // The pop drops Junior on the ground beside Senior, where he stays.
    Tap("Monster_1");
    const double popped = runner.seconds();
    EXPECT_EQ(RunFor(3), 1) << "nothing has rested for 3 s yet";
    while (!Offered() && runner.seconds() < popped + 10) runner.StepFrame();
    ASSERT_TRUE(Offered()) << "the level never came to rest";
    EXPECT_EQ(runner.Result().outcome, LevelOutcome::Undecided);
    EXPECT_GT(RunFor(1), 1 + GameMenu::kPulseGrowth / 2) << "the restart control pulses";

    // A tap anywhere on the level stops it; a further 3 s of rest offer the restart again.
    Tap("");
    runner.StepFrame();
    runner.StepFrame();
    EXPECT_FALSE(Offered());
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(RunFor(2.8), 1);
    RunFor(0.4);
    EXPECT_TRUE(Offered());

    // The control restarts the level behind the curtain; the new attempt offers nothing.
    const Universe* before = Universe::instance;
    hud->BT_Restart();
    for (int frame = 0; frame < 600 && Universe::instance == before; ++frame) runner.StepFrame();
    ASSERT_NE(Universe::instance, before) << "the level did not restart";
    EXPECT_FALSE(Offered());
    runner.StepFrame();  // the HUD's first look at the new attempt
    EXPECT_EQ(RunFor(1), 1);
}

TEST_F(RestartOffer, TheFirstUndecidedRestIntroducesTheBoosterOnceWithTheTapsStopped) {
    Menu* introduction = MenuManager::instance->newBoostersMenu;
    ASSERT_NE(introduction, nullptr);
    RunFor(5);
    EXPECT_FALSE(introduction->onScene) << "not before the player is stuck";

    Tap("Monster_1");
    const double popped = runner.seconds();
    while (!Offered() && runner.seconds() < popped + 10) runner.StepFrame();
    ASSERT_TRUE(Offered());
    runner.StepFrame();
    EXPECT_TRUE(introduction->onScene);
    EXPECT_FALSE(Universe::instance->canTap);

    introduction->CallOperation("BT_Ok", OperationArg::None());
    EXPECT_TRUE(Progress::IsAlarmyAvailable());
    EXPECT_TRUE(Universe::instance->canTap);
    RunFor(1);
    EXPECT_FALSE(introduction->onScene);

    // Stuck again: the booster has been introduced.
    Tap("");
    RunFor(3.5);
    EXPECT_TRUE(Offered());
    EXPECT_FALSE(introduction->onScene);
}

}  // namespace
}  // namespace wr
