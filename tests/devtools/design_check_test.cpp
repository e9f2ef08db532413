/*
 * These tests hold the design rules to their thresholds from two sides. The first group hands
 * DesignRules made-up figures, so each verdict depends on arithmetic alone. The last group plays
 * small fixture levels through DesignProbe, or through the whole ContentCheck, and judges the
 * figures that come out. Between them lie tests of how waivers are read and how difficulty is
 * drawn. Component types must be registered before a fixture level is played, which the helpers
 * DesignCheckOf and Lean do first.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devtools/ContentCheck.h"
#include "devtools/DesignProbe.h"
#include "devtools/DesignRules.h"
#include "devtools/DifficultyCurve.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/ImageFile.h"
#include "tests/devtools/LevelFixtures.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestRuntime.h"

namespace wr {
namespace {

/// Figures that keep every rule.
DesignFigures Clean(const std::string& level = "Level_9_1") {
    // Fields not set here keep the defaults of DesignFigures, so a new rule whose default figure
    // breaks it needs a passing value here. Otherwise the tests that expect an empty or one-rule
    // list fail together.
    DesignFigures f;
    f.level = level;
    f.solutionWon = true;
    f.topStars = 3;
    f.smallestTopWindow = 30;
    f.smallestWinWindow = 50;
    f.lateStartRate = 1;
    f.randomAttempts = 600;
    f.randomWinRate = 0.1;
    f.orderings = 6;
    f.topOrderings = 1;
    f.offsetTaps = 16;
    return f;
}

// One entry per breach, in the order given, with waived breaches and repeats kept. Comparing the
// result with a whole list therefore also proves that no other rule was broken.
std::vector<std::string> Rules(const std::vector<DesignBreach>& breaches) {
    std::vector<std::string> rules;
    for (const DesignBreach& b : breaches) rules.push_back(b.rule);
    return rules;
}

// An edit that turns clean figures into ones that break the named rule and no other.
struct RuleCase {
    std::string rule;
    std::function<void(DesignFigures&)> breakIt;
};

// Each case edits its own fresh copy of the clean figures, so a breach can't carry over into the
// next case. A rule with two limits has a case for each of them.
TEST(DesignRules, EachFigureOverItsThresholdBreaksItsRule) {
    const std::vector<RuleCase> cases = {
        {"1", [](DesignFigures& f) { f.smallestTopWindow = 24; }},
        {"1", [](DesignFigures& f) { f.smallestWinWindow = 39; }},
        {"1b",
         [](DesignFigures& f) {
             // Only the cycle is at fault here, as the catch window of 1.5 is well above the 0.8
             // accepted further down.
             f.cookieCycle = 4.1;
             f.cookieCatchWindow = 1.5;
         }},
        {"1b",
         [](DesignFigures& f) {
             // The other half of the rule: a cycle of 3 is short enough, but 0.7 is too little
             // time to catch the cookie.
             f.cookieCycle = 3;
             f.cookieCatchWindow = 0.7;
         }},
        {"2", [](DesignFigures& f) { f.lateStartRate = 0.89; }},
        {"3", [](DesignFigures& f) { f.randomWinRate = 0.31; }},
        {"3", [](DesignFigures& f) { f.randomTopRate = 0.03; }},
        {"3b", [](DesignFigures& f) { f.rushTopWins = 1; }},
        {"5", [](DesignFigures& f) { f.offsetLosses = 1; }},
        {"5b", [](DesignFigures& f) { f.coveredByCookie = {"Monster_1"}; }},
        {"6", [](DesignFigures& f) { f.sideWins = 1; }},
        {"6", [](DesignFigures& f) { f.wedges = 1; }},
        {"7", [](DesignFigures& f) { f.undecidedRate = 0.06; }},
        {"11", [](DesignFigures& f) { f.frameRateDifferences = {"30 Hz: stars 2, not 3"}; }},
    };
    // The baseline for the loop below: were the clean figures already in breach, the cases would
    // prove nothing about their own edit.
    EXPECT_TRUE(DesignRules::Judge(Clean(), {}).empty());
    DesignFigures loop = Clean();
    // Together with the 4.1 case this pins the tolerance: 4.01 must pass and 4.1 must fail. In the
    // same way a catch window of 0.8 passes and 0.7 fails.
    loop.cookieCycle = 4.01;  // a 4 s loop as measured in whole steps
    loop.cookieCatchWindow = 0.8;
    EXPECT_TRUE(DesignRules::Judge(loop, {}).empty());
    for (const RuleCase& c : cases) {
        DesignFigures f = Clean();
        c.breakIt(f);
        const std::vector<DesignBreach> breaches = DesignRules::Judge(f, {});
        EXPECT_EQ(Rules(breaches), std::vector<std::string>{c.rule}) << "rule " << c.rule;
        // A waiver doesn't remove the breach, it marks it and carries the reason along. The waiver
        // for rule 12 comes first and matches nothing, so it must neither add an entry nor lend
        // its reason "other" to this breach.
        const std::vector<DesignBreach> waived =
            DesignRules::Judge(f, {{"12", "other"}, {c.rule, "tutorial"}});
        ASSERT_EQ(waived.size(), 1u);
        EXPECT_TRUE(waived[0].waived);
        EXPECT_EQ(waived[0].why, "tutorial");
    }
}

// A window of 0 and a late start rate of 0 would break rules 1 and 2, since 24 and 0.89 already
// do. They are measured from the solution, so without a win they say nothing about the level.
TEST(DesignRules, ASolutionThatDoesNotWinLeavesItsFiguresUnjudged) {
    DesignFigures f = Clean();
    f.solutionWon = false;
    f.smallestTopWindow = 0;
    f.lateStartRate = 0;
    EXPECT_TRUE(DesignRules::Judge(f, {}).empty());
}

TEST(DesignRules, OrderMustMatterInHalfATalesLevels) {
    std::vector<DesignLevel> tale(4);
    for (size_t i = 0; i < tale.size(); ++i) {
        tale[i].figures = Clean("Level_9_" + std::to_string(i + 1));
        // The difficulties 0, 0.1, 0.2 and 0.3 rise steadily, which keeps the rule on difficulty
        // out of the result.
        tale[i].figures.difficulty = 0.1 * static_cast<double>(i);
    }
    EXPECT_TRUE(DesignRules::JudgeTale(tale).empty());
    // 3 of 6 orderings reach the top result, so order hardly matters in these three levels. That
    // leaves one level in four where it does, short of half.
    for (size_t i = 0; i < 3; ++i) tale[i].figures.topOrderings = 3;  // 3 of 6: over a third
    EXPECT_EQ(Rules(DesignRules::JudgeTale(tale)), std::vector<std::string>{"4"});
    // Two of the three offending levels are now waived. Whether they are left out (1 of 2 remains
    // good) or counted as good (3 of 4), half is reached.
    tale[0].waivers = {{"4", "first tutorial"}};
    tale[1].waivers = {{"4", "second tutorial"}};
    EXPECT_TRUE(DesignRules::JudgeTale(tale).empty());
}

TEST(DesignRules, DifficultyMustRiseWithABreatherEveryFiveLevels) {
    // Builds a tale whose levels differ only in name and difficulty, so that only the difficulty
    // rule can answer.
    const auto tale = [](const std::vector<double>& difficulty) {
        std::vector<DesignLevel> levels(difficulty.size());
        for (size_t i = 0; i < levels.size(); ++i) {
            levels[i].figures = Clean("Level_9_" + std::to_string(i + 1));
            levels[i].figures.difficulty = difficulty[i];
        }
        return Rules(DesignRules::JudgeTale(levels));
    };
    // Rises from 0.1 to 0.6 overall, with breathers at the fourth level (0.3 to 0.2) and the
    // seventh (0.5 to 0.45).
    EXPECT_TRUE(tale({0.1, 0.2, 0.3, 0.2, 0.4, 0.5, 0.45, 0.6}).empty());
    // Has easier levels enough but falls from 0.6 to 0.2 overall.
    EXPECT_EQ(tale({0.6, 0.5, 0.4, 0.3, 0.35, 0.2}), std::vector<std::string>{"10"});
    // Rises through six levels without one dip, so the breather is what is lacking. Both kinds of
    // failure are reported under the same rule.
    EXPECT_EQ(tale({0.1, 0.2, 0.3, 0.4, 0.5, 0.6}), std::vector<std::string>{"10"});
}

TEST(DesignWaivers, TheLoaderTakesWellFormedWaiversAndRefusesOthers) {
    test::TestRuntime game;
    // The text is spliced in unparsed, so a case can give "waives" any JSON shape. The rest of the
    // scene stays the same, and the well-formed case shows that it loads.
    const auto build = [&](const std::string& waives) {
        Scene scene(game.runtime, "waives");
        SceneLoader(game.resources)
            .BuildScene(Json::parse(R"({"format": 1, "waives": )" + waives + R"(, "objects": []})"),
                        "waives.json", scene);
    };
    EXPECT_NO_THROW(build(R"([{"rule": "3", "why": "first tutorial"}])"));
    // In order: an object where a list belongs, no reason, a rule given as a number, an empty
    // reason, and an unknown key.
    for (const char* bad :
         {R"({"rule": "3"})", R"([{"rule": "3"}])", R"([{"rule": 3, "why": "x"}])",
          R"([{"rule": "3", "why": ""}])", R"([{"rule": "3", "why": "x", "until": 2}])"})
        EXPECT_THROW(build(bad), SceneError) << bad;
    // The rules read waivers straight from the level's JSON, without building a scene.
    const Json level = Json::parse(R"({"waives": [{"rule": "3b", "why": "rush tutorial"}]})");
    const std::vector<DesignWaiver> waivers = DesignRules::Waivers(level);
    ASSERT_EQ(waivers.size(), 1u);
    EXPECT_EQ(waivers[0].rule, "3b");
    EXPECT_EQ(waivers[0].why, "rush tutorial");
}

TEST(DifficultyCurve, DrawsEachLevelsDifficultyIntoAPng) {
    std::vector<DesignFigures> tale(3);
    for (size_t i = 0; i < tale.size(); ++i) {
        tale[i].level = "Level_9_" + std::to_string(i + 1);
        tale[i].difficulty = 0.3 * static_cast<double>(i);
        tale[i].solverSimulations = 10 << i;
    }
    const std::string svg = DifficultyCurve::Svg("Tale 9 <draft>", tale);
    // The title must be escaped: a bare "<" would open a tag and spoil the SVG.
    EXPECT_NE(svg.find("Tale 9 &lt;draft&gt;"), std::string::npos);
    // The label is cut from the level's name, Level_9_3 becoming 9-3.
    EXPECT_NE(svg.find(">9-3<"), std::string::npos);

    testing::TempDir dir;
    // The folder "curves" doesn't exist yet, so Write has to create it.
    const std::filesystem::path file = dir.Path() / "curves" / "Tale_9_difficulty.png";
    std::string error;
    ASSERT_TRUE(DifficultyCurve::Write("Tale 9", tale, file, error)) << error;
    const std::optional<Raster> picture = image_file::Read(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 960);
    EXPECT_EQ(picture->height, 480);
    // The SVG that served as the intermediate step must not be left beside the picture.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "curves" / "Tale_9_difficulty.tmp.svg"));
}

TEST(DifficultyCurve, DrawsTheWholeGameTaleByTaleWithEachTalesMean) {
    std::vector<DifficultyCurve::Tale> game;
    for (int tale = 1; tale <= 2; ++tale) {
        std::vector<DesignFigures> levels(2);
        for (size_t i = 0; i < levels.size(); ++i) {
            levels[i].level = "Level_" + std::to_string(tale) + "_" + std::to_string(i + 1);
            levels[i].difficulty = 0.2 * tale + 0.1 * static_cast<double>(i);
        }
        game.emplace_back(std::to_string(tale), levels);
    }
    // Tale 2 has 0.2 * 2 = 0.4 and 0.4 + 0.1 = 0.5, so its mean is 0.45. Tale 1 has 0.2 and 0.3,
    // which gives the 0.25 looked for below.
    EXPECT_DOUBLE_EQ(DifficultyCurve::MeanDifficulty(game[1].second), 0.45);
    const std::string svg = DifficultyCurve::GameSvg(game);
    for (const char* label : {">Tale 1<", ">mean 0.25<", ">Tale 2<", ">mean 0.45<"})
        EXPECT_NE(svg.find(label), std::string::npos) << label;

    testing::TempDir dir;
    std::string error;
    ASSERT_TRUE(DifficultyCurve::WriteGame(game, dir.Path() / "Game_difficulty.png", error))
        << error;
    EXPECT_TRUE(image_file::Read(dir.Path() / "Game_difficulty.png"));
}

/// The content check of one fixture level with a small design pass.
ContentReport DesignCheckOf(const std::filesystem::path& level) {
    test::EnsureLevelTypes();
    ContentCheckOptions options;
    options.quick = true;
    options.threads = 2;
    options.design = true;
    options.levelFile = level;
    options.designProbe.randomAttempts = 24;
    options.designProbe.humanAttempts = 4;
    options.designProbe.windowReach = 2;
    options.designProbe.lateStarts = 3;
    options.designProbe.maxOrderings = 2;
    options.designProbe.solverSimulations = 0;
    options.designProbe.run.timeLimit = 12;
    return ContentCheck(options).Run();
}

// The colon after the rule is part of the search, so asking for "3" doesn't match a line about
// "3b".
bool Names(const ContentReport& report, const std::string& rule) {
    return std::any_of(report.problems.begin(), report.problems.end(), [&](const std::string& p) {
        return p.find(": rule " + rule + ": ") != std::string::npos;
    });
}

TEST(DesignFixtureLevel, ALevelRandomTapsWinBreaksTheRandomAndRushRules) {
    const ContentReport report = DesignCheckOf(test::FixtureLevel("monster_drop"));
    ASSERT_EQ(report.design.size(), 1u);
    const DesignFigures& f = report.design[0].figures;
    EXPECT_TRUE(f.solutionWon);
    EXPECT_GT(f.randomWinRate, DesignRules::kRandomWinRate);
    EXPECT_GT(f.rushTopWins, 0);
    // Rule 4 belongs to the tale, not to a single level. The report holds just this level, so it
    // alone decides the share of levels where order matters.
    for (const char* rule : {"3", "3b", "4"}) EXPECT_TRUE(Names(report, rule)) << rule;
}

/// A design probe that plays only what one rule needs: one attempt of each other kind.
DesignProbeOptions Lean() {
    test::EnsureLevelTypes();
    DesignProbeOptions options;
    options.threads = 2;
    options.randomAttempts = 1;
    options.humanAttempts = 1;
    // No shifted taps are tried, so a window can be at most 2 * 0 + 1 = 1 step wide. A solution
    // that wins then falls under rule 1 as well, which is why tests with a solution search the
    // list for their rule instead of comparing all of it.
    options.windowReach = 0;
    options.lateStarts = 1;
    options.maxOrderings = 1;
    options.solverSimulations = 0;
    options.run.timeLimit = 12;
    return options;
}

// These levels lie in tests/design, apart from the ones in tests/levels that FixtureSource finds.
std::filesystem::path DesignFixture(const std::string& name) {
    return std::filesystem::path(WR_TESTS_DIR) / "design" / (name + ".json");
}

TEST(DesignFixtureLevel, ALevelThatRestsUndecidedBreaksRuleSeven) {
    DesignProbeOptions options = Lean();
    options.randomAttempts = 12;
    std::string error;
    const DesignFigures f =
        DesignProbe(options).Measure(test::FixtureSource("rests_undecided"), Replay{}, error);
    ASSERT_EQ(error, "");
    EXPECT_GT(f.undecidedRate, DesignRules::kUndecidedRate);
    // The empty replay has no taps and no win to judge windows or late starts by, so the whole
    // list can be compared here.
    EXPECT_EQ(Rules(DesignRules::Judge(f, {})), std::vector<std::string>{"7"});
}

TEST(DesignFixtureLevel, ACookieDrawnOverAMonsterBreaksRuleFiveB) {
    const DesignProbeOptions options = Lean();
    std::string error;
    const DesignFigures over = DesignProbe(options).Measure(
        LevelSource::FromReference(DesignFixture("cookie_on_top").string()), Replay{}, error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(over.coveredByCookie, std::vector<std::string>{"Monster_1"});
    const std::vector<std::string> rules = Rules(DesignRules::Judge(over, {}));
    EXPECT_NE(std::find(rules.begin(), rules.end(), "5b"), rules.end());
    // Drawn under the monster, as in monster_drop, the cookie leaves its taps alone.
    const DesignFigures under =
        DesignProbe(options).Measure(test::FixtureSource("monster_drop"), Replay{}, error);
    EXPECT_TRUE(under.coveredByCookie.empty());
}

TEST(DesignFixtureLevel, ACookieCaughtOnlyWithinAFewStepsBreaksRulesOneAndOneB) {
    DesignProbeOptions options = Lean();
    // Shifts of 14 steps either way make 29 the widest window that can be measured.
    options.windowReach = 14;
    options.lateStarts = 41;
    std::string error;
    const DesignFigures f = DesignProbe(options).Measure(
        LevelSource::FromReference(DesignFixture("fast_cookie").string()),
        Replay::Load(std::filesystem::path(WR_TESTS_DIR) / "design" / "solutions" /
                     "fast_cookie.json"),
        error);
    ASSERT_EQ(error, "");
    ASSERT_TRUE(f.solutionWon);
    // The window closes on both sides within the reach: the cookie passes in under 0.5 s.
    EXPECT_GT(f.smallestTopWindow, 5);
    EXPECT_LT(f.smallestTopWindow, DesignRules::kTopWindowSteps);
    // Every shift still wins, so the reach cuts this window off and not the level: only the stars
    // depend on catching the cookie. Its 29 steps are below the 39 that break rule 1 above, so the
    // win window counts against that rule too.
    EXPECT_EQ(f.smallestWinWindow, 2 * options.windowReach + 1);
    // Its loop: 12 units at 8 a second, passing under Junior twice, each time too briefly.
    EXPECT_NEAR(f.cookieCycle, 1.5, 0.1);
    EXPECT_GT(f.cookieCatchWindow, 0);
    EXPECT_LT(f.cookieCatchWindow, DesignRules::kCookieCatchSeconds);
    const std::vector<std::string> rules = Rules(DesignRules::Judge(f, {}));
    for (const char* rule : {"1", "1b"})
        EXPECT_NE(std::find(rules.begin(), rules.end(), rule), rules.end()) << rule;
}

TEST(DesignFixtureLevel, ABeltToTheSpikesBreaksRuleTwoWhenStartedLate) {
    DesignProbeOptions options = Lean();
    options.lateStarts = 5;
    std::string error;
    const DesignFigures f =
        DesignProbe(options).Measure(test::FixtureSource("elevator_spike"),
                                     Replay::Load(test::FixtureSolution("elevator_spike")), error);
    ASSERT_EQ(error, "");
    ASSERT_TRUE(f.solutionWon);
    EXPECT_LT(f.lateStartRate, DesignRules::kLateStartRate);
    const std::vector<std::string> rules = Rules(DesignRules::Judge(f, {}));
    EXPECT_NE(std::find(rules.begin(), rules.end(), "2"), rules.end());
}

TEST(DesignFixtureLevel, AWinAgainstSeniorsSideBreaksRuleSix) {
    DesignProbeOptions options = Lean();
    options.randomAttempts = 3;
    std::string error;
    const DesignFigures f = DesignProbe(options).Measure(
        LevelSource::FromReference(DesignFixture("side_win").string()), Replay{}, error);
    ASSERT_EQ(error, "");
    // Equal to the number of random attempts: each of them wins, and from the side.
    EXPECT_EQ(f.sideWins, 3);
    const std::vector<std::string> rules = Rules(DesignRules::Judge(f, {}));
    EXPECT_NE(std::find(rules.begin(), rules.end(), "6"), rules.end());
    // Won on top of Senior, monster_drop has none.
    const DesignFigures onTop =
        DesignProbe(options).Measure(test::FixtureSource("monster_drop"), Replay{}, error);
    // Shows that there were wins to classify; without it, no side wins could just mean no wins.
    EXPECT_GT(onTop.randomWinRate, 0);
    EXPECT_EQ(onTop.sideWins, 0);
}

TEST(DesignFixtureLevel, AFlatMonsterMissedByATapOffItsMiddleBreaksRuleFive) {
    std::string error;
    // The monster under the stone is 0.48 high: 0.3 above or below its middle is beside it.
    const DesignFigures f =
        DesignProbe(Lean()).Measure(test::FixtureSource("button_door"),
                                    Replay::Load(test::FixtureSolution("button_door")), error);
    ASSERT_EQ(error, "");
    ASSERT_TRUE(f.solutionWon);
    EXPECT_EQ(f.offsetTaps, 8);
    // Half of 0.48 is 0.24, less than the 0.3 offset, so the taps above and below the middle both
    // miss. That accounts for two losses, and the other offsets may add more.
    EXPECT_GE(f.offsetLosses, 2);
    const std::vector<std::string> rules = Rules(DesignRules::Judge(f, {}));
    EXPECT_NE(std::find(rules.begin(), rules.end(), "5"), rules.end());
}

TEST(DesignFixtureLevel, WaivedRulesAreReportedButPass) {
    const ContentReport report = DesignCheckOf(DesignFixture("waived_drop"));
    // A waived breach stays in the level's list of breaches but isn't counted among the problems,
    // so the report still passes.
    EXPECT_TRUE(report.ok()) << (report.problems.empty() ? "" : report.problems[0]);
    ASSERT_EQ(report.design.size(), 1u);
    const std::vector<DesignBreach>& breaches = report.design[0].breaches;
    // Keeps the loop below from passing on an empty list.
    EXPECT_FALSE(breaches.empty());
    for (const DesignBreach& b : breaches) EXPECT_TRUE(b.waived) << b.rule;
}

}  // namespace
}  // namespace wr
