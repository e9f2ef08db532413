// Stored values of the wrong kind or out of their key's range: each reads as the key's safe
// value with one warning, and none brings a new seeding over a started store.

#include <gtest/gtest.h>

#include <string>

#include "progress/ProgressFixture.h"
#include "support/LogCapture.h"

namespace wr::test {
namespace {

using KeyTypes = ProgressTest;

TEST_F(KeyTypes, AStartedStoreWithAStartedFlagOfTheWrongKindKeepsItsStars) {
    Progress::Init(start);
    Win(2, 4, {1, 1, 1}, 12);
    for (const char* wrong : {"text", "other number"}) {
        SCOPED_TRACE(wrong);
        if (std::string(wrong) == "text") {
            store.SetString("started", "1");  // once read as 0, and every star was wiped
        } else {
            store.SetInt("started", 7);
        }
        testing::LogCapture log;
        ResetClassState();
        Progress::Init(start);
        EXPECT_EQ(ReadLevel(2, 4), (LevelRecord{0, 1, 1, 1, 0, 12}));
        EXPECT_EQ(Progress::LoadLevel(2, 5, "open"), 1);
        EXPECT_EQ(Progress::TotalStars(2), 3);
        ASSERT_EQ(log.Lines("warning").size(), 1u) << log.All();
        EXPECT_NE(log.Lines("warning").front().find("'started'"), std::string::npos);
    }
}

TEST_F(KeyTypes, ValuesOutsideTheirKeysRangeOrKindReadAsTheSafeValueWithOneWarning) {
    Progress::Init(start);
    struct Case {
        const char* key;
        std::function<void(Store&)> put;
        std::function<std::string()> read;
        const char* safe;
    };
    const Case cases[] = {
        {"coins", [](Store& s) { s.SetInt("coins", -40); },  // once negative for ever
         [] { return std::to_string(Progress::Coins()); }, "0"},
        // What the database store makes of a number past 32 bits or an infinity.
        {"energy", [](Store& s) { s.SetString("energy", "5000000000"); },
         [] { return std::to_string(Progress::Energy()); }, "0"},
        {"alarmy", [](Store& s) { s.SetString("alarmy", "-Inf"); },
         [] { return std::to_string(Progress::Alarmy()); }, "0"},
        {"rated", [](Store& s) { s.SetInt("rated", 2); },
         [] { return std::to_string(Progress::Rated()); }, "0"},
        {"time", [](Store& s) { s.SetInt("time", 5); }, [] { return Progress::Time(); }, ""},
        {"stage_1_star2Level3", [](Store& s) { s.SetInt("stage_1_star2Level3", 1000); },
         [] {
             Progress::CalculateStars(1);
             return std::to_string(Progress::LoadLevel(1, 3, "star2")) + " " +
                    std::to_string(Progress::TotalStars(1));
         },
         "0 0"},
        {"stage_1_bestScoreLevel2", [](Store& s) { s.SetInt("stage_1_bestScoreLevel2", -1); },
         [] { return std::to_string(Progress::LoadLevel(1, 2, "score")); }, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        c.put(store);
        testing::LogCapture log;
        EXPECT_EQ(c.read(), c.safe);
        EXPECT_EQ(c.read(), c.safe);
        ASSERT_EQ(log.Lines("warning").size(), 1u) << log.All();
        EXPECT_NE(log.Lines("warning").front().find(std::string("'") + c.key + "'"),
                  std::string::npos)
            << log.All();
    }
    // A safe value is written back as soon as the game saves the key again.
    Progress::SetCoins(Progress::Coins() + 5);
    EXPECT_EQ(Progress::Coins(), 5);
}

}  // namespace
}  // namespace wr::test
