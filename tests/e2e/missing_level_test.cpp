// A level whose scene is missing or broken, chosen from the level list: the player reads a
// message over the list and goes on choosing; the curtain never stays closed and the HUD
// never comes up over an empty scene.
#include <gtest/gtest.h>

#include <fstream>

#include "e2e/RoadFixture.h"
#include "i18n/LocalisedText.h"
#include "progress/Progress.h"
#include "screens/LevelButton.h"
#include "support/TempDir.h"

namespace wr {
namespace {

using Screens = std::set<std::string>;

struct Broken {
    const char* name;
    bool fileExists;  ///< a file that does not build, or no file at all
};

class MissingLevel : public test::RoadTest, public ::testing::WithParamInterface<Broken> {};

TEST_P(MissingLevel, LeavesThePlayerOnTheLevelListWithAMessage) {
    // Level 2 of tale 1 open, so the tale opens on its list.
    Progress::SaveLevel(1, 1, 1, {1, 0, 0}, 0, 0);
    Progress::SaveLevel(1, 2, 1, {0, 0, 0}, 0, 0);
    wr::testing::TempDir dir;
    const std::filesystem::path file = dir.Path() / "Level_1_2.json";
    if (GetParam().fileExists) std::ofstream(file) << "{\"format\": 1, \"objects\": [";

    TapBehindTheCurtain("Canvas/MainMenu/PlayButton");
    TapBehindTheCurtain("Canvas/stageMenu/Strip/Tale1");
    ASSERT_TRUE(menus().levels1Menu->onScene) << ::testing::PrintToString(ScreensUp());
    // Gone after the tale screen saw every level of the tale.
    game.runtime().scenes().SetSceneFile("Level_1_2", file);

    ASSERT_TRUE(game.Tap("Canvas/levels1Menu/Strip/Page1/2"));
    game.RunFor(2);
    EXPECT_TRUE(CurtainOpen());
    EXPECT_FALSE(Loaded("Level_1_2"));
    EXPECT_FALSE(manager().inLevel);
    EXPECT_EQ(ScreensUp(), (Screens{"levels1Menu", "HUDMenu", "InformMenu"}))
        << "the list and its status bar, the message over them, no in-level HUD";
    const GameObject* message =
        game.runtime().scenes().GetSceneByName("Game")->Find("Canvas/InformMenu/Panel/Message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetComponent<LocalisedText>()->ID, LevelButton::kLevelMissingText);

    // The message goes; the list still takes taps, and level 1 plays.
    ASSERT_TRUE(game.Tap("Canvas/InformMenu/Panel/OkButton"));
    game.RunFor(1);
    EXPECT_EQ(ScreensUp(), (Screens{"levels1Menu", "HUDMenu"}));
    TapBehindTheCurtain("Canvas/levels1Menu/Strip/Page1/1");
    EXPECT_TRUE(Loaded("Level_1_1"));
    EXPECT_EQ(ScreensUp(), (Screens{"gameMenu"}));
}

INSTANTIATE_TEST_SUITE_P(Road, MissingLevel,
                         ::testing::Values(Broken{"NoFile", false},
                                           Broken{"FileThatDoesNotBuild", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wr
