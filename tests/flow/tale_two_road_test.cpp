// Tale 2 as a player reaches it in the whole game: locked one star short of its requirement,
// open at it; its story cartoon first, then its first level won with every star by the level's
// stored solution, inside the main scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "devtools/Replay.h"
#include "e2e/RoadFixture.h"
#include "level/Universe.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "progress/Progress.h"
#include "screens/Stage.h"
#include "screens/StageMenu.h"
#include "screens/WinMenu.h"

namespace wr {
namespace {

namespace fs = std::filesystem;

/// Tale 2's first level and its stored solution, as the game ships them.
const fs::path kLevels = DefaultAssetsDir() / "levels";

class TaleTwoRoad : public test::RoadTest {
  protected:
    StageMenu& tales() { return *dynamic_cast<StageMenu*>(menus().stageMenu); }
    const Stage& taleTwo() { return *tales().stages.at(1)->GetComponent<Stage>(); }
    WinMenu& win() { return *dynamic_cast<WinMenu*>(menus().winMenu); }
    bool Playing() { return Universe::instance && Universe::instance->canTap && CurtainOpen(); }

    /// Tale 1's levels won with `stars` stars in all, three to a level while they last.
    static void EarnStars(int stars) {
        for (int level = 1; stars > 0; ++level, stars -= 3) {
            const int earned = std::min(stars, 3);
            Progress::SaveLevel(1, level, 1, {1, earned >= 2 ? 1 : 0, earned >= 3 ? 1 : 0}, 0, 0);
        }
    }
    /// The tale screen from the main menu, turned to tale 2's page.
    void ToTaleTwo() {
        TapBehindTheCurtain("Canvas/MainMenu/PlayButton");
        if (tales().curToggle == 0) {
            ASSERT_TRUE(game.Tap("Canvas/stageMenu/RightArrow"));
        }
        game.RunFor(1.2);
    }
};

TEST_F(TaleTwoRoad, OpensAtItsStarsAndItsFirstLevelIsWonWithEveryStarByItsSolution) {
    const int needed = manager().starsForOpenStage.at(1);
    ASSERT_EQ(needed, 30);

    EarnStars(needed - 1);
    ToTaleTwo();
    EXPECT_FALSE(taleTwo().comingSoon->activeSelf()) << "all its levels are there";
    EXPECT_TRUE(taleTwo().locker->activeSelf()) << "one star short";
    TapBehindTheCurtain("Canvas/stageMenu/BackButton");

    EarnStars(needed);
    ToTaleTwo();
    ASSERT_FALSE(taleTwo().locker->activeSelf()) << "open at exactly its requirement";

    // Only its first level open: the tale's story comes first.
    TapBehindTheCurtain("Canvas/stageMenu/Strip/Tale2");
    EXPECT_TRUE(Loaded("Cartoon_2"));
    EXPECT_EQ(manager().currentStage, 2);
    TapBehindTheCurtain("Canvas/cartoonMenu/SkipButton");
    ASSERT_TRUE(Loaded("Level_2_1"));
    ASSERT_TRUE(game.RunUntil([&] { return Playing(); }, 5));

    const Replay replay = Replay::Load(kLevels / "solutions" / "Level_2_1.json");
    EXPECT_EQ(replay.level, "Level_2_1");
    game.PlayTaps(replay.taps);
    ASSERT_TRUE(game.RunUntil([&] { return win().onScene; }, 20)) << "the level is won";
    EXPECT_TRUE(game.tapWarnings().empty());
    EXPECT_EQ(win().countOfStars, 3);

    game.RunFor(4);  // the stars light one by one and are saved
    EXPECT_EQ(Progress::LoadLevel(2, 1, "star1") + Progress::LoadLevel(2, 1, "star2") +
                  Progress::LoadLevel(2, 1, "star3"),
              3);
    EXPECT_EQ(Progress::LoadLevel(2, 2, "open"), 1) << "level 2 of tale 2 opens";
}

}  // namespace
}  // namespace wr
