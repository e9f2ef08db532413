// Per-level results of Progress: recording wins, the star totals, the open levels and the
// developer operations that open everything.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/ProgressFixture.h"

namespace wr::test {
namespace {

// Builds the raw store key of one slot, so that tests can plant or look up values behind
// Progress's back: LevelKey(5, "star3", 31) gives "stage_5_star3Level31". The slot is the store's
// name, which can differ from the query of LoadLevel: the score is kept under "bestScore" but
// asked for as "score".
std::string LevelKey(int tale, const char* slot, int level) {
    return "stage_" + std::to_string(tale) + "_" + slot + "Level" + std::to_string(level);
}

class LevelResultsTest : public ProgressTest {
  protected:
    // The base constructor has already cleared the class-wide state and set up the runtime, so
    // Init seeds an empty store. Its writes land in the store's log too, so a test that inspects
    // the log has to call ForgetLog first.
    LevelResultsTest() { Progress::Init(start); }
};

TEST_F(LevelResultsTest, AFreshStoreHasTheFirstLevelOfEachTaleOpen) {
    EXPECT_EQ(Progress::LoadLevel(3, 1, "open"), 1);
    EXPECT_EQ(Progress::LoadLevel(3, 2, "open"), 0);
    EXPECT_EQ(Progress::LoadLevel(3, 0, "open"), 1) << "level 0 always counts as open";
    EXPECT_EQ(Progress::TotalStars(0), 0);
    EXPECT_EQ(Progress::AvailableLevel(3), 1);
    // Tale 1 is seeded with 30 records like the others; its levels 16..30 stay closed.
    for (int level = 16; level <= 30; ++level) {
        // Looks for the key itself, because LoadLevel answers 0 both for a seeded closed level and
        // for a record that was never written.
        EXPECT_TRUE(store.Entries().contains(LevelKey(1, "open", level))) << level;
    }
    EXPECT_FALSE(store.Entries().contains(LevelKey(1, "open", 31)));
    EXPECT_FALSE(store.Entries().contains(LevelKey(1, "coins", 1))) << "candy records not seeded";
}

TEST_F(LevelResultsTest, StarsAndRewardsOnlyImprove) {
    struct Step {
        const char* name;
        std::vector<int> stars;
        int reward;
        LevelRecord expected;
        int totalOfTale;
    };
    // The steps build on each other, since all of them win the same level: each expected record is
    // the best of everything so far. The fourth step brings only the third star, yet the total
    // becomes 3 because the first two are kept, and its reward of 4 does not replace the 6.
    const std::vector<Step> steps = {
        {"one star, reward 2", {1, 0, 0}, 2, {0, 1, 0, 0, 0, 2}, 1},
        {"no star, reward 0", {0, 0, 0}, 0, {0, 1, 0, 0, 0, 2}, 1},
        {"two stars, reward 6", {1, 1, 0}, 6, {0, 1, 1, 0, 0, 6}, 2},
        {"only the third star", {0, 0, 1}, 4, {0, 1, 1, 1, 0, 6}, 3},
        {"no star again", {0, 0, 0}, 1, {0, 1, 1, 1, 0, 6}, 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Win(1, 5, step.stars, step.reward);
        LevelRecord level5 = ReadLevel(1, 5);
        level5.open = 0;  // whether level 5 itself is open is not the point here
        EXPECT_EQ(level5, step.expected);
        // The open flag goes to the level after the one won, even when the win brings no star.
        EXPECT_EQ(Progress::LoadLevel(1, 6, "open"), 1);
        EXPECT_EQ(Progress::TotalStars(1), step.totalOfTale);
        EXPECT_EQ(Progress::TotalStars(0), step.totalOfTale);
    }
}

TEST_F(LevelResultsTest, AStarSlotNotAtOneTakesTheNewValue) {
    // Only a stored 1 is kept against a worse result. With a 2 planted here, a win without stars
    // overwrites the slot with 0.
    store.SetInt(LevelKey(2, "star2", 4), 2);
    Win(2, 4, {0, 0, 0}, 0);
    EXPECT_EQ(Progress::LoadLevel(2, 4, "star2"), 0);
    Win(2, 4, {0, 1, 0}, 0);
    EXPECT_EQ(Progress::LoadLevel(2, 4, "star2"), 1);
}

TEST_F(LevelResultsTest, BestScoreAndCandyRecordKeepTheHighest) {
    struct Case {
        int score;
        int reward;
        int expectedScore;
        int expectedReward;
    };
    // Run in order on one level, with score and reward compared separately: {12, 3} raises the
    // score from 10 to 12 while the reward ties at 3, and the negative pair changes neither.
    const std::vector<Case> cases = {{10, 3, 10, 3}, {5, 1, 10, 3},   {12, 3, 12, 3},
                                     {0, 0, 12, 3},  {-4, -2, 12, 3}, {13, 7, 13, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE("score " + std::to_string(c.score) + ", reward " + std::to_string(c.reward));
        Progress::SaveLevel(4, 9, 1, {0, 0, 0}, c.score, c.reward);
        EXPECT_EQ(Progress::LoadLevel(4, 9, "score"), c.expectedScore);
        EXPECT_EQ(Progress::LoadLevel(4, 9, "coins"), c.expectedReward);
    }
}

TEST_F(LevelResultsTest, TheNextLevelTakesTheOpenValueAsGiven) {
    Win(2, 6, {1, 0, 0}, 1);
    ASSERT_EQ(Progress::LoadLevel(2, 7, "open"), 1);
    // The third argument is written to level 7 as it is, so a 0 closes a level that was open.
    // Unlike the stars, the flag is not protected against getting worse.
    Progress::SaveLevel(2, 6, 0, {0, 0, 0}, 0, 0);
    EXPECT_EQ(Progress::LoadLevel(2, 7, "open"), 0);
    EXPECT_EQ(Progress::LoadLevel(2, 6, "star1"), 1);
}

TEST_F(LevelResultsTest, WinningTheLastLevelOpensTheOneAfterIt) {
    // Fifteen wins open levels 2 to 16; with the seeded level 1 that makes 16 open flags.
    for (int level = 1; level <= 15; ++level) Win(1, level, {1, 0, 0}, 2);
    EXPECT_EQ(Progress::LoadLevel(1, 16, "open"), 1);
    EXPECT_EQ(Progress::AvailableLevel(1), 16);

    Win(3, 30, {0, 0, 0}, 0);
    EXPECT_EQ(Progress::LoadLevel(3, 31, "open"), 1);
    // AvailableLevel is a count and not the highest open level: only levels 1 and 31 are open
    // here, so it gives 2.
    EXPECT_EQ(Progress::AvailableLevel(3), 2);
}

TEST_F(LevelResultsTest, StarsPastLevelThirtyNeverCount) {
    store.SetInt(LevelKey(1, "star1", 35), 1);
    store.SetInt(LevelKey(5, "star3", 31), 1);
    Win(5, 31, {1, 1, 1}, 6);
    Win(2, 30, {1, 0, 0}, 0);
    // The totals are indexed by tale minus one, so the single counted star, from level 30 of tale
    // 2, sits at index 1.
    EXPECT_EQ(Progress::totalStars, (std::vector<int>{0, 1, 0, 0, 0}));
    // Init refills the totals from the store, where the stars past level 30 are still present, so
    // this checks that the limit holds on that path as well.
    Progress::Init(start);
    EXPECT_EQ(Progress::totalStars, (std::vector<int>{0, 1, 0, 0, 0}));
}

TEST_F(LevelResultsTest, LoadLevelAnswersItsSixQueriesOnly) {
    store.SetInt(LevelKey(3, "open", 8), 1);
    store.SetInt(LevelKey(3, "star1", 8), 1);
    store.SetInt(LevelKey(3, "star2", 8), 0);
    store.SetInt(LevelKey(3, "star3", 8), 1);
    // Score and candies get values that differ from each other and from the flags, so a query
    // answered from the wrong slot would show.
    store.SetInt(LevelKey(3, "bestScore", 8), 7);
    store.SetInt(LevelKey(3, "coins", 8), 4);
    struct Case {
        const char* query;
        int expected;
    };
    // After the six valid queries come near misses: wrong case, a trailing space, shortened names
    // and the store's own slot name "bestScore". The match has to be exact, and anything else
    // reads 0.
    const std::vector<Case> cases = {
        {"open", 1},  {"star1", 1},     {"star2", 0}, {"star3", 1}, {"score", 7},
        {"coins", 4}, {"Open", 0},      {"STAR1", 0}, {"Score", 0}, {"", 0},
        {"coin", 0},  {"bestScore", 0}, {"open ", 0}, {"star4", 0}, {"star", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Progress::LoadLevel(3, 8, c.query), c.expected) << '"' << c.query << '"';
    }
    EXPECT_EQ(Progress::LoadLevel(3, 0, "star1"), 0) << "only the open query knows level 0";
    EXPECT_EQ(Progress::LoadLevel(3, 0, "Open"), 0);
}

TEST_F(LevelResultsTest, AvailableLevelCountsOpenFlagsOfLevelsOneToAHundred) {
    store.SetInt(LevelKey(5, "open", 2), 2);  // not exactly 1: closed
    store.SetInt(LevelKey(5, "open", 50), 1);
    store.SetInt(LevelKey(5, "open", 100), 1);
    store.SetInt(LevelKey(5, "open", 101), 1);  // past the scan
    store.SetInt(LevelKey(5, "open", 0), 1);    // level 0 is not scanned either
    // The three are the seeded level 1 and the planted levels 50 and 100; gaps between open levels
    // do not stop the count.
    EXPECT_EQ(Progress::AvailableLevel(5), 3);
}

TEST_F(LevelResultsTest, TotalsAddUpEveryTale) {
    Win(1, 1, {1, 1, 1}, 6);
    Win(2, 2, {1, 1, 0}, 4);
    Win(4, 30, {1, 0, 0}, 2);
    Win(5, 7, {0, 0, 1}, 2);
    EXPECT_EQ(Progress::TotalStars(1), 3);
    EXPECT_EQ(Progress::TotalStars(2), 2);
    EXPECT_EQ(Progress::TotalStars(3), 0);
    EXPECT_EQ(Progress::TotalStars(4), 1);
    EXPECT_EQ(Progress::TotalStars(5), 1);
    EXPECT_EQ(Progress::TotalStars(0), 7);
}

TEST_F(LevelResultsTest, TotalsFollowTheStoreOnlyWhenRecomputed) {
    store.SetInt(LevelKey(3, "star1", 3), 1);
    EXPECT_EQ(Progress::TotalStars(3), 0) << "the totals are a cache filled by Init and SaveLevel";
    Progress::CalculateStars(3);
    EXPECT_EQ(Progress::TotalStars(3), 1);
    EXPECT_EQ(Progress::TotalStars(0), 1);
}

TEST_F(LevelResultsTest, TotalsReadZeroBeforeInit) {
    // Puts the totals back to their state before Init, an empty vector, which TotalStars has to
    // cope with for a single tale as well as for the sum.
    Progress::totalStars.clear();
    EXPECT_EQ(Progress::TotalStars(0), 0);
    EXPECT_EQ(Progress::TotalStars(4), 0);
    Win(4, 2, {1, 1, 0}, 3);
    // One SaveLevel is enough to bring back all five entries, not just that of the tale won.
    EXPECT_EQ(Progress::totalStars, (std::vector<int>{0, 0, 0, 2, 0}));
}

TEST_F(LevelResultsTest, OpenStageWithNoLevelsWritesNothing) {
    for (int levels : {0, -3}) {
        // Drops the writes of Init and of the previous round, so that an empty log speaks for this
        // call alone.
        store.ForgetLog();
        Progress::OpenStage(2, levels);
        EXPECT_TRUE(store.Log().empty()) << levels << " levels";
    }
}

TEST_F(LevelResultsTest, OpenStageStarsTheLevelsButLeavesCandiesAndTotals) {
    Progress::SaveLevel(2, 3, 1, {1, 0, 0}, 9, 5);
    ASSERT_EQ(Progress::TotalStars(2), 1);
    Progress::OpenStage(2, 4);
    for (int level = 1; level <= 4; ++level) {
        // Level 3 had a best score of 9 before, and OpenStage sets it back to 0, while its candy
        // record of 5 stays.
        EXPECT_EQ(ReadLevel(2, level), (LevelRecord{1, 1, 1, 1, 0, level == 3 ? 5 : 0}))
            << "level " << level;
    }
    EXPECT_EQ(ReadLevel(2, 5), LevelRecord{}) << "levels past the count stay as they were";
    EXPECT_EQ(Progress::TotalStars(2), 1) << "not recomputed";
    Progress::CalculateStars(2);
    // Four levels with three stars each give 12; the star won earlier on level 3 is one of them
    // and is not added twice.
    EXPECT_EQ(Progress::TotalStars(2), 12);
}

TEST_F(LevelResultsTest, OpenAllProgressOpensEveryLevelWithEveryStar) {
    Progress::OpenAllProgress();
    // Tale 1 is opened only up to level 15, although it has 30 seeded records; the other tales are
    // opened in full.
    EXPECT_EQ(Progress::AvailableLevel(1), 15);
    for (int tale = 2; tale <= 5; ++tale) EXPECT_EQ(Progress::AvailableLevel(tale), 30);
    EXPECT_EQ(ReadLevel(1, 15), (LevelRecord{1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(ReadLevel(1, 16), LevelRecord{});
    // Opening the levels does not set the flags of bought tales, which are stored separately.
    for (int tale = 2; tale <= 5; ++tale) EXPECT_FALSE(Progress::GetTale(tale));

    Progress::Init(start);  // the next start brings the totals up to date
    // 15 levels with 3 stars make 45 and 30 levels make 90, so the sum is 45 + 4 * 90 = 405.
    EXPECT_EQ(Progress::totalStars, (std::vector<int>{45, 90, 90, 90, 90}));
    EXPECT_EQ(Progress::TotalStars(0), 405);
}

// The rule the tale screen and the tale-unlock screen apply to these values, with the game
// manager's starsForOpenStage.
bool TaleOpen(const std::vector<int>& starsForOpenStage, int tale) {
    // Tales count from 1, so the threshold is at tale - 1 and the vector needs an entry for each
    // tale asked about. Tale 1 has only its threshold; the flag is not read for it.
    return Progress::TotalStars(0) >= starsForOpenStage[tale - 1] ||
           (tale >= 2 && Progress::GetTale(tale));
}

TEST_F(LevelResultsTest, StarsOfEveryTaleCountTowardsEachThreshold) {
    const std::vector<int> starsForOpenStage = {0, 4, 8, 20, 40};
    Win(1, 1, {1, 1, 1}, 6);
    Win(1, 2, {1, 1, 0}, 4);
    Win(2, 1, {1, 1, 0}, 4);  // 7 stars: one below tale 3
    ASSERT_EQ(Progress::TotalStars(0), 7);
    EXPECT_TRUE(TaleOpen(starsForOpenStage, 1));
    EXPECT_TRUE(TaleOpen(starsForOpenStage, 2));
    EXPECT_FALSE(TaleOpen(starsForOpenStage, 3));

    Progress::SetTale(3);
    EXPECT_TRUE(TaleOpen(starsForOpenStage, 3)) << "bought with candies";
    // Takes the purchase back by writing the flag's key directly, so that the stars alone decide
    // again: 7 is still short of 8.
    store.SetInt("tale3", 0);
    EXPECT_FALSE(TaleOpen(starsForOpenStage, 3));

    // SaveLevel does not ask whether the tale is open. This eighth star meets tale 3's threshold
    // of 8 exactly, while tale 4 needs 20.
    Win(5, 1, {1, 0, 0}, 2);  // one more star, in a tale still closed
    EXPECT_TRUE(TaleOpen(starsForOpenStage, 3));
    EXPECT_FALSE(TaleOpen(starsForOpenStage, 4));
}

}  // namespace
}  // namespace wr::test
