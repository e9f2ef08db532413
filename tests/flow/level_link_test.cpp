#include <gtest/gtest.h>

#include "flow/MenuManager.h"
#include "level/Universe.h"
#include "screens/PlayScreensFixture.h"

namespace wr {
namespace {

// The menu system's dialogs reach the live level's tap gate through MenuManager::level, which
// the level holds for as long as it is the live one.
TEST(LevelLink, TheDialogsSetTheLiveLevelsTapGateUntilTheLevelGoes) {
    test::PlayScreensGame game;
    EXPECT_EQ(game.menus->level.taps, nullptr) << "no level yet";
    Universe& level = game.StartLevel();
    ASSERT_TRUE(level.canTap);
    MenuManager::SetLevelTaps(false);
    EXPECT_FALSE(level.canTap);
    MenuManager::SetLevelTaps(true);
    EXPECT_TRUE(level.canTap);

    game.game.runtime.scenes().UnloadSceneAsync("Level_1_1");
    game.Frames(2);
    ASSERT_EQ(Universe::instance, nullptr);
    EXPECT_EQ(game.menus->level.taps, nullptr);
    MenuManager::SetLevelTaps(false);  // nothing to set
}

}  // namespace
}  // namespace wr
