// The level rules beyond what the scene loader checks: each broken rule is refused with the
// object and the reason, and every fixture level keeps them all.
#include <gtest/gtest.h>

#include "devtools/LevelFixtures.h"
#include "devtools/LevelRules.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "support/TestRuntime.h"

namespace wr {
namespace {

// The three strings are JSON object entries that Join splices into a level. Together they form a
// level that breaks no rule, as WhatTheRulesLeaveAlone checks, so a case built from them fails
// only through what it adds, swaps or leaves out.
constexpr const char* kUniverse = R"({"name": "Universe", "prefab": "Universe"})";
constexpr const char* kJunior = R"({"name": "Junior", "prefab": "Junior", "position": [0, 1]})";
constexpr const char* kSenior = R"({"name": "Senior", "prefab": "Senior", "position": [0, -2]})";

/// What LevelRules says about a level holding `objects` (a JSON list of object entries).
std::vector<LevelRuleViolation> Check(const std::string& objects) {
    test::EnsureLevelTypes();
    // Declared before the scene, which is built on its runtime: locals are destroyed in reverse
    // order, so the scene goes first.
    test::TestRuntime game;
    Scene scene(game.runtime, "Rules");
    // The text parsed here is closed by the appended "}", so `objects` must be a whole list with
    // its brackets, as Join returns it.
    SceneLoader(game.resources)
        .BuildScene(Json::parse(R"({"format": 1, "objects": )" + objects + "}"), "rules.json",
                    scene);
    // Scene and runtime are destroyed on return, so a violation has to stay readable without them;
    // the callers compare its fields afterwards.
    return LevelRules::Check(scene);
}

// Builds a JSON list from entries that are already JSON text; nothing is quoted or escaped here.
// No entries give "[]".
std::string Join(std::initializer_list<std::string> entries) {
    std::string out = "[";
    // The size tells whether an entry was already written: `out` holds just "[" (size 1) before
    // the first, which gets no comma. Entries a and b give "[a", then "[a, b", then "[a, b]".
    for (const std::string& e : entries) out += (out.size() > 1 ? ", " : "") + e;
    return out + "]";
}

// One row of the table: a level that breaks exactly one rule, and the violation expected for it.
struct BrokenRule {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits only, as GoogleTest demands.
    const char* name;
    std::string objects;
    // Empty, like `component`, where the level as a whole is at fault and no object can be blamed,
    // as with a missing Universe.
    const char* object;
    const char* component;
    // A fragment looked for inside the reported reason, so the wording around it may change
    // without breaking the row.
    const char* reason;
};

class LevelRuleRefusal : public ::testing::TestWithParam<BrokenRule> {};

// Expects a single violation, which also proves that the rest of the level passes: a rule that
// fires on something extra fails the row as surely as one that stays silent.
TEST_P(LevelRuleRefusal, NamesTheObjectAndTheReason) {
    const BrokenRule& rule = GetParam();
    const std::vector<LevelRuleViolation> found = Check(rule.objects);
    // An assertion that ends the test, because found[0] below needs an element. The lambda runs
    // only on failure and lists each violation, which shows what else fired.
    ASSERT_EQ(found.size(), 1u) << [&] {
        std::string all;
        for (const auto& v : found) all += v.Describe("rules.json") + "\n";
        return all;
    }();
    EXPECT_EQ(found[0].object, rule.object);
    EXPECT_EQ(found[0].component, rule.component);
    EXPECT_NE(found[0].reason.find(rule.reason), std::string::npos) << found[0].reason;
}

// The rows show what satisfies a rule as well as what breaks it. Leaving out Junior gives "no
// CheckStates", while kJunior or Jenny in the level is enough to avoid that. "Goal" carries a
// Senior component without the prefab and still meets Junior's need for a Senior, or those rows
// would report two violations. A new row must likewise keep all the other rules, and the lambda at
// the end names its test after `name`.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelRuleRefusal,
    ::testing::Values(
        BrokenRule{"NoUniverse", Join({kJunior, kSenior}), "", "", "no Universe"},
        BrokenRule{
            "TwoUniverses",
            Join({kUniverse, R"({"name": "Second", "prefab": "Universe"})", kJunior, kSenior}),
            "Second", "Universe", "a second Universe (the level's controller is on 'Universe')"},
        BrokenRule{
            "TwoCountOfPops",
            Join({kUniverse, kJunior, kSenior, R"({"name": "Pops", "prefab": "CountOfPops"})",
                  R"({"name": "MorePops", "prefab": "CountOfPops"})"}),
            "MorePops", "CountOfPops", "a second CountOfPops"},
        BrokenRule{"NoCheckStates", Join({kUniverse, kSenior}), "", "", "no CheckStates"},
        BrokenRule{"PortalWithoutPartner",
                   Join({kUniverse, kJunior, kSenior, R"({"name": "Gate", "prefab": "Portal"})"}),
                   "Gate", "Portal", "field 'nextPortal': the portal has no partner"},
        BrokenRule{
            "PortalToANonPortal",
            Join(
                {kUniverse, kJunior, kSenior,
                 R"({"name": "Gate", "prefab": "Portal", "components": [{"type": "Portal", "nextPortal": "Senior"}]})"}),
            "Gate", "Portal", "the partner 'Senior' is not a portal"},
        BrokenRule{
            "PortalToItself",
            Join(
                {kUniverse, kJunior, kSenior,
                 R"({"name": "Gate", "prefab": "Portal", "components": [{"type": "Portal", "nextPortal": "Gate"}]})"}),
            "Gate", "Portal", "its own partner"},
        BrokenRule{
            "HatWithoutJenny",
            Join(
                {kUniverse, kJunior,
                 R"({"name": "Senior", "prefab": "Senior", "components": [{"type": "Senior", "isHat": true}]})"}),
            "Senior", "Senior", "field 'isHat': he wears the hat, but the level has no Jenny"},
        BrokenRule{
            "HatWornButMissing",
            Join(
                {kUniverse, R"({"name": "Jenny", "prefab": "Jenny"})",
                 R"({"name": "hat", "prefab": "Hat"})",
                 R"({"name": "Senior", "prefab": "Senior", "components": [{"type": "Senior", "isHat": true, "hat": ""}]})"}),
            "Senior", "Senior", "field 'hat': he wears the hat (isHat) but has no hat object"},
        BrokenRule{
            "ContactObjectMisnamed",
            Join(
                {kUniverse, kJunior,
                 R"({"name": "Senior", "prefab": "Senior", "components": [{"type": "Senior", "senior": "~/look"}]})"}),
            "Senior", "Senior", "'Senior/look' must be named \"senior\""},
        BrokenRule{
            "ContactObjectWithoutCollider",
            Join(
                {kUniverse, kJunior,
                 R"({"name": "Goal", "components": [{"type": "Senior", "senior": "~/senior"}], "children": [{"name": "senior"}]})"}),
            "Goal", "Senior", "'Goal/senior' has no collider"},
        BrokenRule{
            "NoContactObject",
            Join({kUniverse, kJunior, R"({"name": "Goal", "components": [{"type": "Senior"}]})"}),
            "Goal", "Senior", "field 'senior': no contact object"},
        BrokenRule{"JuniorWithoutSenior", Join({kUniverse, kJunior}), "Junior", "Junior",
                   "no Senior"},
        BrokenRule{"JennyWithoutHat",
                   Join({kUniverse, R"({"name": "Jenny", "prefab": "Jenny"})", kSenior}), "Jenny",
                   "Jenny", "no object named \"hat\""},
        BrokenRule{
            "DeadLineMisnamed",
            Join({kUniverse, kJunior, kSenior, R"({"name": "Floor", "prefab": "DeadLine"})"}),
            "Floor", "DeadLine", "must be named \"DeadLine\""},
        BrokenRule{
            "DeadLineSolid",
            Join(
                {kUniverse, kJunior, kSenior,
                 R"({"name": "DeadLine", "prefab": "DeadLine", "components": [{"type": "BoxCollider2D", "isTrigger": false}]})"}),
            "DeadLine", "DeadLine", "no trigger collider"},
        BrokenRule{
            "MonsterWithoutCollider",
            Join(
                {kUniverse, kJunior, kSenior,
                 R"({"name": "Blob", "components": [{"type": "Rigidbody2D"}, {"type": "Monster"}]})"}),
            "Blob", "Monster", "neither a BoxCollider2D nor a CircleCollider2D"},
        BrokenRule{
            "MonsterWithoutBody",
            Join(
                {kUniverse, kJunior, kSenior,
                 R"({"name": "Blob", "components": [{"type": "BoxCollider2D"}, {"type": "Monster"}]})"}),
            "Blob", "Monster", "no Rigidbody2D"}),
    [](const ::testing::TestParamInfo<BrokenRule>& info) { return info.param.name; });

TEST(LevelRules, WhatTheRulesLeaveAlone) {
    // A minimal level; a second marker that is switched off (Universe only reads active ones);
    // Jenny with a hat worn by Senior; a portal chain that is not mutual.
    EXPECT_TRUE(Check(Join({kUniverse, kJunior, kSenior})).empty());
    // Close to the TwoCountOfPops row, which is refused: the difference that counts is that the
    // second marker is inactive.
    EXPECT_TRUE(
        Check(Join({kUniverse, kJunior, kSenior, R"({"name": "Pops", "prefab": "CountOfPops"})",
                    R"({"name": "Spare", "prefab": "CountOfPops", "active": false})"}))
            .empty());
    // The same Senior with isHat is refused in HatWithoutJenny. Jenny makes the hat acceptable,
    // and she also takes Junior's place, so neither needs a further entry.
    EXPECT_TRUE(
        Check(
            Join(
                {kUniverse, R"({"name": "Jenny", "prefab": "Jenny"})",
                 R"({"name": "Senior", "prefab": "Senior", "components": [{"type": "Senior", "isHat": true}]})"}))
            .empty());
    // A leads to B, B to C and C back to A. Each partner exists, is a portal and is not the portal
    // itself, which is all the rules ask. A names B before B is listed, so references must not
    // depend on the order of the entries.
    EXPECT_TRUE(
        Check(
            Join(
                {kUniverse, kJunior, kSenior,
                 R"({"name": "A", "prefab": "Portal", "components": [{"type": "Portal", "nextPortal": "B"}]})",
                 R"({"name": "B", "prefab": "Portal", "components": [{"type": "Portal", "nextPortal": "C"}]})",
                 R"({"name": "C", "prefab": "Portal", "components": [{"type": "Portal", "nextPortal": "A"}]})"}))
            .empty());
}

// Two rules are broken at once, a portal without a partner and a missing Universe, and both must
// arrive in one SceneError, one per line. The whole text is compared, so the order is fixed too:
// the object's violation comes before the one about the level.
TEST(LevelRules, EnforceListsEveryBrokenRuleWithTheFile) {
    test::EnsureLevelTypes();
    test::TestRuntime game;
    Scene scene(game.runtime, "Rules");
    // Building must succeed although the level is broken; it stands outside the try, so an
    // exception from the loader would fail the test instead of passing for a refusal.
    SceneLoader(game.resources)
        .BuildScene(
            Json::parse(R"({"format": 1, "objects": )" +
                        Join({kJunior, kSenior, R"({"name": "Gate", "prefab": "Portal"})"}) + "}"),
            "levels/Level_9_1.json", scene);
    try {
        LevelRules::Enforce(scene, "levels/Level_9_1.json");
        // Reached only if Enforce returns normally.
        FAIL();
    } catch (const SceneError& e) {
        EXPECT_STREQ(e.what(),
                     "levels/Level_9_1.json: object 'Gate': component 'Portal': field "
                     "'nextPortal': the portal has "
                     "no partner\n"
                     "levels/Level_9_1.json: the level has no Universe (its controller)");
    }
}

TEST(LevelRules, EveryFixtureLevelKeepsThem) {
    test::EnsureLevelTypes();
    test::TestRuntime game;
    int levels = 0;
    // The iterator does not descend into subdirectories, so only files directly in the fixture
    // directory are checked, in no particular order.
    for (const auto& entry : std::filesystem::directory_iterator(test::FixtureLevelsDir())) {
        if (entry.path().extension() != ".json") continue;
        ++levels;
        // A failed expectation does not stop the loop, so one run names all the bad files.
        EXPECT_NO_THROW(LevelRules::CheckFile(game.runtime, entry.path())) << entry.path();
    }
    // Without a lower bound the test would pass on a directory with no levels in it, since the
    // loop would then check nothing.
    EXPECT_GE(levels, 9);
}

}  // namespace
}  // namespace wr
