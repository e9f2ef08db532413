/*
 * Checks the heroes' data files against what the game code relies on: prefabs that can be
 * instantiated, clips for the states the heroes set, clips that end in the expected operation, and
 * pictures listed in SPRITES.md. The first test uses a HeroLevel; the others read the assets
 * through Resources and run no frames. A wrong state or event is thus reported by controller and
 * state, rather than showing up as a hero that never finishes a played level.
 */
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/heroes/HeroLevel.h"
#include "platform/anim/AnimController.h"
#include "platform/core/Resources.h"

namespace wr::test {
namespace {

// Both lists feed the picture check, and this one is also instantiated prefab by prefab. A new
// hero prefab or controller is covered there only once it is listed here.
const char* const kPrefabs[] = {"Junior",       "Jenny",   "Senior",     "Hat",
                                "HatDestroing", "Monocle", "BurstWings", "CountOfPops",
                                "CheckStates",  "Universe"};
const char* const kControllers[] = {"junior", "jenny", "senior", "hat"};

TEST(HeroData, EveryPrefabBuilds) {
    for (const char* prefab : kPrefabs) {
        SCOPED_TRACE(prefab);
        HeroLevel level;
        // The level is empty but loaded and active, so each prefab is built with no other object
        // around it to lean on.
        level.Load(Json::array());
        EXPECT_NE(level.game.runtime.Instantiate(prefab), nullptr);
    }
}

// What one controller must play for one value of "state". Calls and sounds are compared as whole
// ordered lists, so a missing, extra or swapped event fails.
struct Outcome {
    const char* controller;
    int state;
    const char* clip;
    /// The clip's events other than sounds, in order; the last at its end.
    std::vector<std::string> calls;
    /// The sounds the clip plays (SoundPlay's PlaySound events), in order.
    std::vector<std::string> sounds;
};

class OutcomeClips : public ::testing::TestWithParam<Outcome> {};

TEST_P(OutcomeClips, EndInTheirOperations) {
    const Outcome& o = GetParam();
    Resources resources(DefaultAssetsDir());
    auto controller = AnimController::Load(resources, o.controller);
    // Select gives a row of `states`, negative when none fits; the row in turn holds the index of
    // its clip, hence the two lookups below.
    const int row = controller->Select({{"state", o.state}}, {});
    ASSERT_GE(row, 0) << "no clip for state " << o.state;
    const AnimClip& clip = controller->clips[controller->states[row].clip];
    EXPECT_EQ(clip.name, o.clip);
    EXPECT_FALSE(clip.Loops());
    std::vector<std::string> calls, sounds;
    double lastCall = 0;
    for (const AnimEvent& e : clip.events) {
        if (e.call == "PlaySound") {
            sounds.push_back(e.arg.s);
        } else {
            calls.push_back(e.call);
            // Overwritten by each call, so the time of the last one is left to compare with the
            // clip's length. For hat state 3 that is Destroy, not MakeJennyLaugh. A clip without
            // calls skips the comparison, as this would still be 0.
            lastCall = e.time;
        }
    }
    EXPECT_EQ(calls, o.calls);
    EXPECT_EQ(sounds, o.sounds);
    if (!o.calls.empty()) {
        EXPECT_DOUBLE_EQ(lastCall, clip.length);
    }
}

INSTANTIATE_TEST_SUITE_P(
    HeroData, OutcomeClips,
    ::testing::Values(
        Outcome{"junior", 3, "win", {"DoWin"}, {"juniorLand", "juniorWin", "juniorLand"}},
        Outcome{"junior", -1, "death", {"DoLose"}, {"juniorDeath", "lose"}},
        Outcome{"jenny", 4, "laugh", {"DoWin"}, {"jennyLaugh"}},
        Outcome{"jenny", -1, "death", {"DoLose"}, {"juniorDeath", "lose"}},
        Outcome{"jenny", 3, "winJump", {}, {"juniorWin"}},
        Outcome{"hat", 3, "knocked", {"MakeJennyLaugh", "Destroy"}, {}},
        Outcome{"senior", 3, "wake", {}, {"seniorWakeUp"}},
        Outcome{"senior", 10, "alarmy", {}, {"seniorWakeUp"}},
        Outcome{"senior", 11, "alarmyHat", {}, {"seniorWakeUp"}}));

TEST(HeroData, EveryStateTheHeroesSetHasAClip) {
    Resources resources(DefaultAssetsDir());
    // In the hero tests Junior's 5 is hovering on wings, 3 winning and -1 dying; Jenny's 3 is the
    // jump and 4 the laugh.
    const std::vector<std::pair<const char*, std::vector<int>>> states = {
        {"junior", {0, 5, 3, -1}},
        {"jenny", {0, 3, 4, -1}},
        {"senior", {0, 3, 10, 11}},
        {"hat", {0, 3}}};
    for (const auto& [name, values] : states) {
        auto controller = AnimController::Load(resources, name);
        for (int state : values) {
            const int row = controller->Select({{"state", state}}, {});
            EXPECT_GE(row, 0) << name << " state " << state;
            if (row >= 0) {
                // Finding a row is not enough: it must carry the very state asked for, so that a
                // more general row cannot stand in for a missing one.
                EXPECT_EQ(controller->states[row].state, state) << name;
            }
        }
    }
    // Jenny off the hat after her jump plays a clip of its own.
    auto jenny = AnimController::Load(resources, "jenny");
    // The same state 3 leads to two clips: winJump without the flag, as the outcome list above has
    // it, and afterWin with it.
    const int row = jenny->Select({{"state", 3}}, {{"afterWin", true}});
    ASSERT_GE(row, 0);
    EXPECT_EQ(jenny->clips[jenny->states[row].clip].name, "afterWin");
}

// Walks a JSON tree and adds picture names to `out` from two places: a "sprite" member that holds
// a string, and the "value" of each key in a track whose "property" is "sprite". It descends into
// each member and element, so nested children are reached, and the set drops repeats.
void CollectSprites(const Json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        const bool spriteTrack = j.contains("property") && j["property"] == "sprite";
        for (const auto& [key, value] : j.items()) {
            if (key == "sprite" && value.is_string()) out.insert(value.get<std::string>());
            if (spriteTrack && key == "keys")
                for (const Json& k : value) out.insert(k["value"].get<std::string>());
            CollectSprites(value, out);
        }
    } else if (j.is_array()) {
        for (const Json& v : j) CollectSprites(v, out);
    }
}

TEST(HeroData, EveryPictureUsedIsListedForTheArtist) {
    Resources resources(DefaultAssetsDir());
    std::set<std::string> sprites;
    for (const char* prefab : kPrefabs)
        CollectSprites(*resources.FindJson(std::string("prefabs/") + prefab + ".json"), sprites);
    for (const char* controller : kControllers)
        CollectSprites(*resources.FindJson(std::string("anim/") + controller + ".json"), sprites);
    ASSERT_FALSE(sprites.empty());

    std::ifstream file(DefaultAssetsDir() / "art" / "level" / "SPRITES.md");
    ASSERT_TRUE(file) << "assets/art/level/SPRITES.md";
    std::stringstream text;
    text << file.rdbuf();
    for (const std::string& sprite : sprites) {
        ASSERT_EQ(sprite.rfind("level/", 0), 0u) << sprite;
        // Cutting 6 characters removes the prefix asserted above, so "level/cookie_1" is looked up
        // as cookie_1 between backquotes. The closing backquote keeps a longer name such as
        // cookie_10 from counting as a match.
        EXPECT_NE(text.str().find("`" + sprite.substr(6) + "`"), std::string::npos)
            << sprite << " is not in SPRITES.md";
    }
}

}  // namespace
}  // namespace wr::test
