// Hint cards are seen whole and off the HUD at each usual window size.
#include <gtest/gtest.h>

#include "devtools/HintCardCheck.h"
#include "devtools/LevelFixtures.h"

namespace wr {
namespace {

TEST(HintCardCheck, ACardOnTheHudOrOffTheScreenIsReportedAtEachWindowItFailsIn) {
    test::EnsureLevelTypes();
    const std::vector<std::string> problems =
        HintCardCheck::Problems(test::FixtureSource("hint_cards"), {});
    std::vector<std::string> high, wide;
    for (const std::string& line : problems) {
        EXPECT_EQ(line.rfind("hint_cards: at ", 0), 0u) << line;
        if (line.find("'High/text' meets the HUD: '") != std::string::npos) high.push_back(line);
        if (line.find("'Wide/text' leaves the screen") != std::string::npos) wide.push_back(line);
    }
    // Up at the level label at every size; past the edge of the 4:3 screen only.
    ASSERT_EQ(high.size(), 3u) << ::testing::PrintToString(problems);
    EXPECT_NE(high[0].find("at 1280x720 "), std::string::npos) << high[0];
    EXPECT_NE(high[1].find("at 1024x768 "), std::string::npos) << high[1];
    EXPECT_NE(high[2].find("at 1920x1080 "), std::string::npos) << high[2];
    ASSERT_EQ(wide.size(), 1u) << ::testing::PrintToString(problems);
    EXPECT_NE(wide[0].find("at 1024x768 "), std::string::npos) << wide[0];
    EXPECT_EQ(problems.size(), 4u) << ::testing::PrintToString(problems);
}

TEST(HintCardCheck, ALevelWithoutCardsHasNothingToSay) {
    test::EnsureLevelTypes();
    EXPECT_EQ(HintCardCheck::Problems(test::FixtureSource("monster_drop"), {}),
              std::vector<std::string>{});
}

}  // namespace
}  // namespace wr
