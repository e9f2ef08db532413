/*
 * Checks the promotion rules that need no network: which game comes next, when a promotion counts
 * as switched on, how colours and dates are read, and when the banner hides. The rotation,
 * document and date rules are called directly with tables of cases. The banner tests build a
 * CrossPromo in a small scene and switch it on and off, since each enabling is a turn that picks a
 * game. Its choice carries over between enablings through the store.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "flow/GameManager.h"
#include "game/GameCatalog.h"
#include "platform/core/Scene.h"
#include "platform/services/RecordingLinkOpener.h"
#include "platform/store/MemoryStore.h"
#include "services/CrossPromo.h"
#include "services/CrossPromoManager.h"
#include "services/LinksManager.h"
#include "services/PromoDocument.h"
#include "services/PromoRotation.h"
#include "services/crosspromo_game.h"
#include "support/TestRuntime.h"

namespace wr {
namespace {

// One turn of the rotation: the stored position before, the length of the list, the position shown
// (none if there is nothing to show) and what the store holds afterwards.
struct RotationCase {
    int stored;
    int entries;
    std::optional<int> shown;
    int storedAfter;
};

class PromoRotationTest : public ::testing::TestWithParam<RotationCase> {};

TEST_P(PromoRotationTest, ShowsPositionsFromOneAndNeverZero) {
    MemoryStore store;
    // A case with 0 leaves the key unset, as on a first run.
    if (GetParam().stored) store.SetInt("big_promo_game_count", GetParam().stored);
    EXPECT_EQ(NextPromoPosition(store, "big_promo_game_count", GetParam().entries),
              GetParam().shown);
    EXPECT_EQ(store.GetInt("big_promo_game_count"), GetParam().storedAfter);
}

// The store keeps the position for the next turn. With 4 entries a stored 3 shows 3 and writes 4;
// 4 is then out of range, so the next turn shows 1 and writes 2. Negative values and values beyond
// a shortened list restart at 1 too. One entry leaves only position 0, so nothing is shown and the
// store stays untouched.
INSTANTIATE_TEST_SUITE_P(Table, PromoRotationTest,
                         ::testing::Values(RotationCase{0, 4, 1, 2},  // first run
                                           RotationCase{2, 4, 2, 3}, RotationCase{3, 4, 3, 4},
                                           RotationCase{4, 4, 1, 2},  // after the last entry
                                           RotationCase{9, 3, 1, 2},  // the list grew shorter
                                           RotationCase{-3, 3, 1, 2},
                                           RotationCase{0, 1, std::nullopt, 0},  // nothing to show
                                           RotationCase{5, 0, std::nullopt, 5}));

// Four entries give the three positions 1, 2 and 3, so seven turns make two full rounds and begin
// a third.
TEST(PromoRotationTest, RunsThroughEveryPositionButZeroInTurn) {
    MemoryStore store;
    std::vector<int> shown;
    for (int run = 0; run < 7; ++run) shown.push_back(*NextPromoPosition(store, "k", 4));
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
}

struct EnableCase {
    const char* json;
    bool on;
};

class PromoEnableTest : public ::testing::TestWithParam<EnableCase> {};

// At follows the path of members and Text turns the value found into text, so the number 1 and the
// text "1" both compare equal to "1". Missing members, and parents that are not objects, must end
// in a plain "off", not in an exception.
TEST_P(PromoEnableTest, IsOnOnlyForTheTextOne) {
    const Json j = Json::parse(GetParam().json);
    EXPECT_EQ(promo_document::Text(promo_document::At(j, {"g", "android", "enable"})) == "1",
              GetParam().on)
        << GetParam().json;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PromoEnableTest,
    ::testing::Values(EnableCase{R"({"g": {"android": {"enable": "1"}}})", true},
                      EnableCase{R"({"g": {"android": {"enable": 1}}})", true},
                      EnableCase{R"({"g": {"android": {"enable": "01"}}})", false},
                      EnableCase{R"({"g": {"android": {"enable": " 1"}}})", false},
                      EnableCase{R"({"g": {"android": {"enable": 1.0}}})", false},
                      EnableCase{R"({"g": {"android": {"enable": true}}})", false},
                      EnableCase{R"({"g": {"android": {"enable": "true"}}})", false},
                      EnableCase{R"({"g": {"android": {"enable": ["1"]}}})", false},
                      EnableCase{R"({"g": {"android": {}}})", false},
                      EnableCase{R"({"g": {"android": "1"}})", false},
                      EnableCase{R"({"g": 1})", false}));

TEST(PromoDocumentTest, ReadsTheDesktopMemberOnlyOnADesktopAndOnlyWhereItIsThere) {
    const Json both = Json::parse(R"({"g": {"android": {}, "desktop": {}}})");
    const Json android = Json::parse(R"({"g": {"android": {}}})");
    EXPECT_EQ(promo_document::DeviceKind(both, "g", true), "desktop");
    EXPECT_EQ(promo_document::DeviceKind(both, "g", false), "android");
    EXPECT_EQ(promo_document::DeviceKind(android, "g", true), "android");
}

// Three and four digits are short forms in which each digit is doubled: `#f008` has alpha 0x88,
// which is 136, while `#00ff0080` has 0x80, which is 128. The refused ones lack the `#`, hold a
// letter outside a to f, or have 0, 2, 5 or 7 digits.
TEST(PromoDocumentTest, ReadsHtmlColoursAndRefusesTheRest) {
    EXPECT_EQ(promo_document::HtmlColor("#ff0000"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(promo_document::HtmlColor("#00ff0080")->a, 128 / 255.0f);
    EXPECT_EQ(promo_document::HtmlColor("#f00"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(promo_document::HtmlColor("#f008")->a, 136 / 255.0f);
    for (const char* bad : {"#", "ff0000", "#ff000", "#gg0000", "#ff00000", "#12"})
        EXPECT_FALSE(promo_document::HtmlColor(bad)) << bad;
}

/// The banner on a scene of its own: four games, a GameManager at a level of tale 2.
class BannerTest : public ::testing::Test {
  protected:
    BannerTest() { manager = test::MakePromoGame(game); }

    // Builds a banner with the games a to d. `skip` is an index into that list counted from 0, so
    // 1 leaves out "b", and -1 leaves out none. The tests do the enabling themselves, after
    // setting the store or the level.
    CrossPromo& Make(TypeOfAds type, int skip) {
        GameObject* o = game.Build(
            "Banner",
            [&](GameObject& b) {
                CrossPromo* c = b.AddComponent<CrossPromo>();
                c->typeOfAds = type;
                c->skipGameID = skip;
                c->currentGameName = "wobbleroot";
                for (const char* id : {"a", "b", "c", "d"})
                    c->games.push_back({true, id, "", std::string("com.example.") + id, "", {}});
                promo = game.runtime.CreateObject("Promo", &b);
                c->crossPromo = promo;
            },
            nullptr, false);
        return *o->GetComponent<CrossPromo>();
    }

    /// Switches the banner on and off `times` times; the store ids it showed.
    std::vector<std::string> Enable(CrossPromo& banner, int times, double secondsBetween = 0) {
        std::vector<std::string> shown;
        for (int i = 0; i < times; ++i) {
            banner.gameObject().SetActive(true);
            // Cuts the common start off the store id, so "com.example.c" becomes "c". substr
            // throws if the link is shorter than that start, so an enabling that sets no link
            // fails the test.
            shown.push_back(banner.link.substr(std::string("com.example.").size()));
            banner.gameObject().SetActive(false);
            // Time passes while the banner is off, so the enablings fall at 0, 1, 2 and so on
            // times `secondsBetween`.
            game.RunFor(secondsBetween);
        }
        return shown;
    }

    test::TestRuntime game;
    GameManager* manager = nullptr;
    GameObject* promo = nullptr;
};

TEST_F(BannerTest, CountModeStepsOverTheSkippedGame) {
    EXPECT_EQ(Enable(Make(TypeOfAds::count, 1), 5),
              (std::vector<std::string>{"a", "c", "d", "a", "c"}));
}

// Position 3 is "d", the skipped game and the last one, so the step over it has to wrap to "a".
// Positions count from 0 here, unlike in NextPromoPosition, where 0 is left out.
TEST_F(BannerTest, ASkippedLastPositionWrapsToTheFirst) {
    game.store.SetInt("cross_promo_game", 3);
    EXPECT_EQ(Enable(Make(TypeOfAds::count, 3), 3), (std::vector<std::string>{"a", "b", "c"}));
}

// The enablings fall at 0, 11, 22, 33, 44 and 55 s. The one at 33 s still shows "a", and the
// change to "b" is seen from 44 s on.
TEST_F(BannerTest, TimeModeMovesOnAtTheFirstEnablingAfterThePeriod) {
    // Enablings 11 s apart: the 30-second period has run out at the fourth (33 s).
    EXPECT_EQ(Enable(Make(TypeOfAds::time, -1), 6, 11),
              (std::vector<std::string>{"a", "a", "a", "a", "b", "b"}));
}

struct LevelCase {
    int stage;
    int level;
    bool shown;
};

class BannerLevels : public BannerTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(BannerLevels, HidesInTaleOneUpToLevelSeven) {
    // The level is set before the banner is enabled, since enabling is when it decides whether to
    // show.
    manager->currentStage = GetParam().stage;
    manager->currentLevel = GetParam().level;
    CrossPromo& banner = Make(TypeOfAds::count, -1);
    banner.gameObject().SetActive(true);
    EXPECT_EQ(promo->activeSelf(), GetParam().shown);
}

// Both conditions must hold to hide it: level 7 of stage 1 is hidden and level 8 is not, while
// level 1 of stage 2 is shown however low its number.
INSTANTIATE_TEST_SUITE_P(Table, BannerLevels,
                         ::testing::Values(LevelCase{1, 1, false}, LevelCase{1, 7, false},
                                           LevelCase{1, 8, true}, LevelCase{2, 1, true},
                                           LevelCase{5, 30, true}));

TEST_F(BannerTest, ATapOpensTheStorePageWithTheCampaignTwice) {
    CrossPromo& banner = Make(TypeOfAds::count, -1);
    banner.gameObject().SetActive(true);
    banner.BT_Click();
    const auto& opened = game.runtime.GetSystem<RecordingLinkOpener>()->requested;
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0],
              "market://details?id=com.example.a&referrer=utm_source%3Dcross_promo"
              "%26utm_medium%3Dclick%26utm_campaign%3Dwobbleroot%26utm_campaign%3Dwin_menu");
}

// Writes a time as the window stores it, in local time and the manager's own format, so DaysSince
// gets a text it can read.
std::string Stamp(std::chrono::system_clock::time_point t) {
    const std::time_t time = std::chrono::system_clock::to_time_t(t);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, CrossPromoManager::kDateFormat, std::localtime(&time));
    return stamp;
}

struct DaysCase {
    double hoursAgo;
    std::optional<int> days;
};

class WindowDays : public ::testing::TestWithParam<DaysCase> {};

TEST_P(WindowDays, CountsWholeDaysSinceTheFirstFetch) {
    // A fixed moment, so the results do not depend on when the test runs.
    const auto now = std::chrono::system_clock::from_time_t(1767000000);
    const auto then = now - std::chrono::seconds(static_cast<long>(GetParam().hoursAgo * 3600));
    EXPECT_EQ(CrossPromoManager::DaysSince(Stamp(then), now), GetParam().days);
}

// Days are rounded down: 71.9 hours are 258,840 s, which is two full days of 86,400 s and most of
// a third, so 2; at 72 hours it becomes 3.
INSTANTIATE_TEST_SUITE_P(Table, WindowDays,
                         ::testing::Values(DaysCase{0, 0}, DaysCase{23.9, 0}, DaysCase{24, 1},
                                           DaysCase{71.9, 2}, DaysCase{72, 3},
                                           DaysCase{24 * 400, 400}));

// An unreadable date gives no value, not 0 days, so a caller can tell it from a first fetch made
// today. The whole text has to match: a date without its time and one with words after it are both
// refused.
TEST(WindowDays, AStoredDateThatNoLongerParsesIsNone) {
    const auto now = std::chrono::system_clock::now();
    for (const char* bad : {"", "12/25/2026 10:00:00", "2026-12-25", "2026-12-25 10:00:00 extra"})
        EXPECT_FALSE(CrossPromoManager::DaysSince(bad, now)) << bad;
}

}  // namespace
}  // namespace wr
