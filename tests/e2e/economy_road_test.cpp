// A player with 160 candies: buys a locked tale on the tale screen, uses the Alarmy boosters
// until none is left, finds the booster dialog and the shop behind it, and opens the energy
// screen from the status bar.
#include <gtest/gtest.h>

#include "devtools/GameDriver.h"
#include "flow/GameManager.h"
#include "flow/Menu.h"
#include "flow/MenuManager.h"
#include "flow/Shutter.h"
#include "game/GameHost.h"
#include "level/Universe.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"
#include "progress/Progress.h"
#include "screens/BoostersMenu.h"
#include "screens/EnergyMenu.h"
#include "screens/Stage.h"
#include "screens/StageMenu.h"
#include "support/StandInLevels.h"

namespace wr {
namespace {

class EconomyRoad : public ::testing::Test {
  protected:
    void SetUp() override {
        game.host().store().SetInt("coins", 160);
        // Tale 2's levels are still to come: stand-ins make it a tale a player can buy.
        test::StandInMissingLevels(game.runtime().scenes(), 2);
        ASSERT_TRUE(game.Start());
        ASSERT_TRUE(game.RunUntil(
            [&] {
                return !game.runtime().scenes().GetSceneByName("Preloader") &&
                       MenuManager::instance && menus().mainMenu->onScene && CurtainOpen();
            },
            5));
    }

    MenuManager& menus() { return *MenuManager::instance; }
    bool CurtainOpen() { return !menus().shutter->gameObject().activeSelf(); }
    /// Taps `path` as soon as a finger can reach it, within `limit` seconds.
    bool TapWhenReachable(const std::string& path, double limit = 6) {
        return game.RunUntil([&] { return game.Tap(path); }, limit);
    }
    /// Taps `path` and runs until the curtain it closes has opened again.
    void Through(const std::string& path) {
        ASSERT_TRUE(TapWhenReachable(path)) << path;
        game.RunUntil([&] { return !CurtainOpen(); }, 2);
        ASSERT_TRUE(game.RunUntil([&] { return CurtainOpen(); }, 6)) << "after " << path;
    }
    bool Playing() { return Universe::instance && Universe::instance->canTap && CurtainOpen(); }
    float TimeScale() { return game.runtime().time().timeScale; }

    GameDriver game;
};

TEST_F(EconomyRoad, ATaleForCandiesTheBoostersUsedUpTheShopAndTheEnergyScreen) {
    Through("Canvas/MainMenu/PlayButton");
    auto& tales = *dynamic_cast<StageMenu*>(menus().stageMenu);
    const Stage& tale2 = *tales.stages.at(1)->GetComponent<Stage>();
    ASSERT_TRUE(TapWhenReachable("Canvas/stageMenu/RightArrow"));
    game.RunFor(1.2);
    EXPECT_TRUE(tale2.locker->activeSelf()) << "no stars yet";
    EXPECT_EQ(tale2.unlockPrice->text, "150");

    // Tale 2 for 150 of the 160 candies.
    ASSERT_TRUE(TapWhenReachable("Canvas/stageMenu/Strip/Tale2/Unlock"));
    Menu* unlock = menus().GetScreen("unblockTale2Menu");
    ASSERT_TRUE(unlock && unlock->onScene);
    ASSERT_TRUE(TapWhenReachable("Canvas/unblockTale2Menu/Panel/Pay/Buy"));
    EXPECT_EQ(Progress::Coins(), 10);
    EXPECT_TRUE(Progress::GetTale(2));
    EXPECT_FALSE(tale2.locker->activeSelf());
    game.RunFor(0.6);
    EXPECT_FALSE(unlock->onScene);

    // Into level 1 of tale 1, past its cartoon.
    ASSERT_TRUE(TapWhenReachable("Canvas/stageMenu/LeftArrow"));
    game.RunFor(1.2);
    Through("Canvas/stageMenu/Strip/Tale1");
    Through("Canvas/cartoonMenu/SkipButton");
    ASSERT_TRUE(game.RunUntil([&] { return Playing(); }, 6));

    // Each Alarmy wins the level without stars; replay and use the next.
    const int boosters = Progress::Alarmy();
    ASSERT_GT(boosters, 0);
    for (int used = 1; used <= boosters; ++used) {
        ASSERT_TRUE(TapWhenReachable("Canvas/gameMenu/AlarmyButton"));
        EXPECT_EQ(Progress::Alarmy(), boosters - used);
        ASSERT_TRUE(game.RunUntil([&] { return menus().winMenu->onScene; }, 8));
        Through("Canvas/winMenu/Buttons/RestartButton");
        ASSERT_TRUE(game.RunUntil([&] { return Playing(); }, 6));
    }

    // None left: the control opens the booster dialog over the frozen level, not a free win.
    ASSERT_TRUE(TapWhenReachable("Canvas/gameMenu/AlarmyButton"));
    game.RunFor(0.6);
    auto& dialog = *dynamic_cast<BoostersMenu*>(menus().boostersMenu);
    EXPECT_TRUE(dialog.onScene);
    EXPECT_FALSE(Universe::instance->isAlarmy);
    EXPECT_FALSE(Universe::instance->canTap);
    EXPECT_EQ(TimeScale(), 0);

    // Pack 1 with 10 candies: the shop; closing it returns to the dialog unchanged.
    ASSERT_TRUE(TapWhenReachable("Canvas/boostersMenu/Panel/Pack1/Buy"));
    game.RunFor(0.6);
    EXPECT_TRUE(menus().shopMenu->onScene);
    ASSERT_TRUE(TapWhenReachable("Canvas/shopMenu/Panel/CloseButton"));
    game.RunFor(0.6);
    EXPECT_FALSE(menus().shopMenu->onScene);
    EXPECT_TRUE(dialog.onScene);
    EXPECT_EQ(dialog.ani->GetInteger("state"), 0);
    EXPECT_EQ(TimeScale(), 0) << "the level is still frozen under the dialog";
    EXPECT_EQ(Progress::Coins(), 10);
    EXPECT_EQ(Progress::Alarmy(), 0);

    // Closing the dialog gives the level back.
    ASSERT_TRUE(TapWhenReachable("Canvas/boostersMenu/Panel/CloseButton"));
    game.RunFor(0.6);
    EXPECT_FALSE(dialog.onScene);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(TimeScale(), 1);

    // Out to the level list, where the status bar's energy button opens the energy screen.
    ASSERT_TRUE(TapWhenReachable("Canvas/gameMenu/PauseButton"));
    Through("Canvas/pauseMenu/ExitButton");
    ASSERT_TRUE(menus().HUDMenu->onScene);
    ASSERT_TRUE(TapWhenReachable("Canvas/HUDMenu/AddEnergy"));
    game.RunFor(0.6);
    auto& energy = *dynamic_cast<EnergyMenu*>(menus().energyMenu);
    EXPECT_TRUE(energy.onScene);
    EXPECT_EQ(energy.typeOfMenu, 0);
}

}  // namespace
}  // namespace wr
