#pragma once

#include <gtest/gtest.h>

#include <string>

#include "economy/EnergyTimer.h"
#include "economy/SavedStart.h"
#include "economy/TimerCoins.h"
#include "economy/TimerVideo.h"
#include "flow/MainSceneFixture.h"
#include "level/Universe.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/Progress.h"
#include "screens/AddItemsMenu.h"
#include "screens/BoostersMenu.h"
#include "screens/EnergyMenu.h"
#include "screens/ShopMenu.h"
#include "screens/UnlockTaleMenu.h"

namespace wr::test {

/// The main scene as the game loads it, with its economy screens, on the virtual clock at
/// noon on Christmas Day 2026; the curtain open after the start.
class EconomyScreensTest : public ::testing::Test {
  public:
    void SetUp() override {
        game.game.clock.SetNow(kNoon);
        game.StartMainScene();
        game.RunFor(0.8);
    }

    MenuManager& menus() { return game.menus(); }
    GameManager& manager() { return game.manager(); }
    template <class T>
    T& Screen(Menu* MenuManager::*slot) {
        return *dynamic_cast<T*>(menus().*slot);
    }
    BoostersMenu& boosters() { return Screen<BoostersMenu>(&MenuManager::boostersMenu); }
    EnergyMenu& energy() { return Screen<EnergyMenu>(&MenuManager::energyMenu); }
    ShopMenu& shop() { return Screen<ShopMenu>(&MenuManager::shopMenu); }
    AddItemsMenu& added() { return Screen<AddItemsMenu>(&MenuManager::addItemsMenu); }
    UnlockTaleMenu& unlock(int tale) {
        return *dynamic_cast<UnlockTaleMenu*>(
            menus().GetScreen("unblockTale" + std::to_string(tale) + "Menu"));
    }
    /// The wall clock at `now`, one frame run.
    void At(WallTime now) {
        game.game.clock.SetNow(now);
        game.Frames(1);
    }
    static bool Interactable(const GameObject* button) {
        const Button* b = button ? button->GetComponent<Button>() : nullptr;
        return b && b->interactable;
    }
    /// A level of the game loaded as the level list does (curtain closed, LoadLevel), running
    /// with the curtain open.
    void Play(int stage, int level) {
        manager().currentStage = stage;
        game.curtain().Show([this, level] { manager().LoadLevel(level); }, 0);
        game.RunFor(1.5);
        ASSERT_TRUE(Universe::instance) << "the level is loaded";
        ASSERT_TRUE(game.CurtainOpen());
    }

    static constexpr WallTime kNoon{std::chrono::sys_days{std::chrono::year{2026} / 12 / 25} +
                                    std::chrono::hours{12}};

    MainSceneGame game;
};

}  // namespace wr::test
