#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "devtools/GameDriver.h"
#include "flow/GameManager.h"
#include "flow/Menu.h"
#include "flow/MenuManager.h"
#include "flow/Shutter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace wr::test {

/// The whole game as a player starts it: the scene "Preloader" on an empty store, run until
/// the splash has gone and the main menu takes taps.
class RoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        ASSERT_TRUE(game.RunUntil(
            [&] {
                return !Loaded("Preloader") && MenuManager::instance && menus().mainMenu->onScene &&
                       CurtainOpen();
            },
            5))
            << "the main menu is up once the splash has gone";
    }

    bool Loaded(const std::string& scene) {
        return game.runtime().scenes().GetSceneByName(scene) != nullptr;
    }
    MenuManager& menus() { return *MenuManager::instance; }
    GameManager& manager() { return *GameManager::instance; }
    Shutter& curtain() { return *menus().shutter; }
    bool CurtainOpen() { return !curtain().gameObject().activeSelf(); }
    bool CurtainClosed() {
        return curtain().gameObject().activeSelf() && curtain().opacity() >= 1.0f;
    }

    /// The names of the screens on scene under the main canvas.
    std::set<std::string> ScreensUp() {
        std::set<std::string> up;
        for (const auto& child : menus().canvas->children())
            if (const Menu* menu = child->GetComponent<Menu>(); menu && menu->onScene)
                up.insert(child->name);
        return up;
    }

    /// When the curtain closed and opened again, in real seconds after a change of view began.
    struct CurtainTimes {
        double closed = -1;
        double open = -1;
    };
    /// Taps `path` and follows the curtain it closes until it is open again.
    CurtainTimes TapBehindTheCurtain(const std::string& path) {
        CurtainTimes times;
        const double start = game.realTime();
        if (!game.Tap(path)) {
            ADD_FAILURE() << "could not tap " << path;
            return times;
        }
        if (game.RunUntil([&] { return CurtainClosed(); }, 3))
            times.closed = game.realTime() - start;
        if (game.RunUntil([&] { return CurtainOpen(); }, 5)) times.open = game.realTime() - start;
        return times;
    }

    GameDriver game;
};

}  // namespace wr::test
