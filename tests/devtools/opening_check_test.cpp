// The opening rule: with no tap, nothing harms a hero in the first seconds after the curtain
// opens.
#include <gtest/gtest.h>

#include "devtools/LevelFixtures.h"
#include "devtools/OpeningCheck.h"

namespace wr {
namespace {

struct OpeningCase {
    const char* fixture;
    /// The harm expected within the watch; empty for a level that keeps the rule.
    const char* harm;
};

void PrintTo(const OpeningCase& c, std::ostream* os) {
    *os << c.fixture;
}

class OpeningCheckTest : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(OpeningCheckTest, ReportsTheFirstHarmTimedFromTheCurtain) {
    test::EnsureLevelTypes();
    const OpeningCase& c = GetParam();
    const OpeningResult result = OpeningCheck::Watch(test::FixtureSource(c.fixture), {});
    EXPECT_EQ(result.level, c.fixture);
    // The curtain starts opening on the level's first frame and takes half a second.
    EXPECT_GE(result.curtainOpen, 0.5);
    EXPECT_LT(result.curtainOpen, 0.6);
    EXPECT_EQ(result.harm, c.harm);
    const std::string line = result.Describe();
    EXPECT_NE(line.find(c.fixture), std::string::npos) << line;
    if (*c.harm == '\0') {
        EXPECT_TRUE(result.kept());
    } else {
        EXPECT_FALSE(result.kept());
        EXPECT_GT(result.harmAt, 0);
        EXPECT_LT(result.harmAt, result.curtainOpen + OpeningCheck::kGraceSeconds);
        EXPECT_NE(line.find(c.harm), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, OpeningCheckTest,
                         ::testing::Values(OpeningCase{"monster_drop", ""},
                                           OpeningCase{"elevator_spike", "Junior meets a spike"},
                                           OpeningCase{"free_fall",
                                                       "Junior crosses the dead line"}),
                         [](const auto& info) { return std::string(info.param.fixture); });

}  // namespace
}  // namespace wr
