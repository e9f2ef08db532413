// Which tales can be played: every level scene present, then stars or candies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/TaleContentCheck.h"
#include "flow/GameManager.h"
#include "flow/TaleContent.h"
#include "platform/core/SceneManager.h"
#include "progress/Progress.h"
#include "support/TempDir.h"
#include "support/TestRuntime.h"

namespace wr {
namespace {

/// A game on an empty assets folder: a scene exists only as it is given here.
class TaleContentTest : public ::testing::Test {
  protected:
    SceneManager& scenes() { return game.runtime.scenes(); }
    /// Builders for levels `first`..`last` of `tale`.
    void AddLevels(int tale, int first, int last) {
        // Both ends are included, so (2, 1, 29) leaves just level 30 of tale 2 out. The builders
        // are empty because these tests need a scene to be known, not to hold anything.
        for (int level = first; level <= last; ++level)
            scenes().RegisterBuilder(GameManager::LevelSceneName(tale, level), [](Scene&) {});
    }
    /// Every level of every tale.
    void AddEveryLevel() {
        for (int tale = 1; tale <= TaleContent::kTales; ++tale)
            AddLevels(tale, 1, TaleContent::LevelCount(tale));
    }

    // Declared before `game` because members are built in order and the runtime takes this
    // folder's path. They are destroyed in reverse, so the folder outlives the game.
    wr::testing::TempDir assets;
    test::TestRuntime game{assets.Path()};
};

TEST_F(TaleContentTest, TaleOneHoldsFifteenLevelsTheOthersThirty) {
    // Numbers outside 1 to 5 count zero levels instead of failing, which the check for tale 6
    // further down relies on.
    const std::pair<int, int> counts[] = {{0, 0}, {1, 15}, {2, 30}, {5, 30}, {6, 0}, {-1, 0}};
    for (auto [tale, levels] : counts) EXPECT_EQ(TaleContent::LevelCount(tale), levels) << tale;
    EXPECT_TRUE(GameManager::IsLastLevelOfTale(1, 15));
    EXPECT_TRUE(GameManager::IsLastLevelOfTale(3, 30));
    // Level 15 ends tale 1 only; in tale 2 it is the middle, so the length has to be looked up per
    // tale.
    EXPECT_FALSE(GameManager::IsLastLevelOfTale(2, 15));
}

TEST_F(TaleContentTest, ATaleIsPresentOnlyWithEveryOneOfItsLevels) {
    EXPECT_FALSE(TaleContent::LevelsPresent(scenes(), 2)) << "no level at all";
    AddLevels(2, 1, 29);
    EXPECT_EQ(TaleContent::MissingLevels(scenes(), 2), std::vector<std::string>{"Level_2_30"});
    EXPECT_FALSE(TaleContent::LevelsPresent(scenes(), 2));
    // A level given a file of its own that is not there is missing too.
    scenes().SetSceneFile("Level_2_30", assets.Path() / "nowhere.json");
    EXPECT_FALSE(TaleContent::LevelsPresent(scenes(), 2));
    // The builder makes the level present although its scene file still points at nothing.
    AddLevels(2, 30, 30);
    EXPECT_TRUE(TaleContent::LevelsPresent(scenes(), 2));
    EXPECT_FALSE(TaleContent::LevelsPresent(scenes(), 6)) << "there is no tale 6";
}

TEST_F(TaleContentTest, ATaleWithoutItsLevelsStaysShutWhateverThePlayerHolds) {
    struct Case {
        int tale, stars, needed;
        bool open;
    };
    // Tales 1 and 3 have their levels; 2 and 4 do not; 3 and 4 were bought with candies.
    AddLevels(1, 1, 15);
    AddLevels(3, 1, 30);
    Progress::SetTale(3);
    Progress::SetTale(4);
    // Tale 3 opens with 0 of 90 stars because it was bought. Tale 4 was bought too and needs no
    // stars, yet stays shut without its scenes, as does tale 2 with 999 of 30.
    const Case cases[] = {
        {1, 0, 0, true},    {2, 999, 30, false}, {3, 0, 90, true},
        {4, 999, 0, false}, {2, 0, 30, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TaleContent::IsOpen(scenes(), c.tale, c.stars, c.needed), c.open)
            << "tale " << c.tale << " with " << c.stars << " stars";
    // Tale 2 was not bought, so once its scenes exist the stars alone decide: 30 of 30 opens it
    // and 29 does not.
    AddLevels(2, 1, 30);
    EXPECT_TRUE(TaleContent::IsOpen(scenes(), 2, 30, 30)) << "enough stars";
    EXPECT_FALSE(TaleContent::IsOpen(scenes(), 2, 29, 30));
}

TEST_F(TaleContentTest, TheCheckNamesTheTalesStillToComeInOneLine) {
    AddLevels(1, 1, 15);
    TaleContentFindings findings = CheckTaleContent(scenes());
    EXPECT_TRUE(findings.problems.empty());
    EXPECT_EQ(findings.comingSoon, "tales 2-5: coming soon (no levels yet)");

    AddLevels(3, 1, 30);
    // Twelve of 30 levels leave tale 5 incomplete, which turns the reason for the whole line into
    // "levels missing" although tales 2 and 4 have none. The unbroken run 2-5 above is written as
    // a range, while 2, 4, 5 is listed number by number.
    AddLevels(5, 1, 12);
    findings = CheckTaleContent(scenes());
    EXPECT_TRUE(findings.problems.empty());
    EXPECT_EQ(findings.comingSoon, "tales 2, 4, 5: coming soon (levels missing)");

    AddEveryLevel();
    findings = CheckTaleContent(scenes());
    EXPECT_TRUE(findings.problems.empty());
    EXPECT_EQ(findings.comingSoon, "");
}

TEST_F(TaleContentTest, TheCheckFailsWhenTaleOneWhereThePlayBeginsLacksALevel) {
    AddLevels(1, 1, 14);
    const TaleContentFindings findings = CheckTaleContent(scenes());
    // Stops the test here if the list is empty, since the next check reads its first element.
    ASSERT_EQ(findings.problems.size(), 1u);
    EXPECT_EQ(findings.problems[0],
              "tale 1 can be played but lacks 1 of its 15 levels: Level_1_15");
}

}  // namespace
}  // namespace wr
