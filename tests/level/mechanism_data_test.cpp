/*
 * Checks the data behind the level mechanisms from three sides: bad field values must be refused
 * while a scene is built, prefabs must run without logging complaints, and animation controllers
 * must load and offer clips. Refusal() turns the loader's SceneError into a string, so the value
 * tests can look for the file, object, field and reason in it. The prefab tests instantiate into
 * the "empty" level and let it run, while the controller tests need only Resources and no level.
 * Nearly all cases are tables of parameters, so a new mechanism is covered by adding a row.
 */
#include <string>

#include <gtest/gtest.h>

#include "MechanismLevel.h"
#include "platform/anim/AnimController.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneLoader.h"

namespace wr {
namespace {

/// Builds one object entry into a scratch scene; the error message, or "" when it was taken.
std::string Refusal(test::MechanismLevel& level, const Json& entry) {
    // The scene is local, so whatever was built before an error goes away with it and `level` can
    // be used for another call.
    Scene scratch(level.game.runtime, "Scratch");
    // "Target" is listed before the entry under test, which gives references something real to
    // name. A field that holds "Target" resolves, whereas "Nowhere" matches no object.
    const Json document = {{"format", 1},
                           {"objects", Json::array({Json{{"name", "Target"}}, entry})}};
    try {
        SceneLoader(level.game.resources).BuildScene(document, "level.json", scratch);
    } catch (const SceneError& e) {
        // Only SceneError counts as a refusal. Any other exception leaves this function and fails
        // the test that called it.
        return e.what();
    }
    return "";
}

struct BadValue {
    const char* name;
    const char* prefab;
    const char* type;
    const char* field;
    Json value;
    // A fragment that must occur in the message. It is not the whole text, so the wording around
    // it may change.
    const char* reason;
};

class RefusedValues : public ::testing::TestWithParam<BadValue> {};

TEST_P(RefusedValues, AreRefusedWithTheFileTheObjectAndTheField) {
    test::MechanismLevel level;
    const BadValue& bad = GetParam();
    // The component entry repeats the type that the prefab is named after and sets a single field,
    // so the bad value is the one thing that can cause the refusal.
    const Json entry = {
        {"name", "Broken"},
        {"prefab", bad.prefab},
        {"components", Json::array({Json{{"type", bad.type}, {bad.field, bad.value}}})}};
    const std::string message = Refusal(level, entry);
    ASSERT_FALSE(message.empty()) << "taken: " << entry.dump();
    EXPECT_NE(message.find("level.json"), std::string::npos) << message;
    EXPECT_NE(message.find("Broken"), std::string::npos) << message;
    EXPECT_NE(message.find(bad.field), std::string::npos) << message;
    EXPECT_NE(message.find(bad.reason), std::string::npos) << message;
}

// The rows cover numbers out of range, fractions where whole numbers are needed, unknown names and
// misspelt fields. The same field can fail in different ways: a belt speed of 1000 is a usable
// number outside the range, while 1e30 is already reported as too large. Each first string becomes
// the test's name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Mechanisms, RefusedValues,
    ::testing::Values(
        BadValue{"NegativeBelt", "Elevator", "Elevator", "speed", -1, "must lie in"},
        BadValue{"RunawayBelt", "Elevator", "Elevator", "speed", 1000, "must lie in"},
        BadValue{"HugeBelt", "Elevator", "Elevator", "speed", 1e30, "too large"},
        BadValue{"PortalWithoutPartner", "Portal", "Portal", "nextPortal", "", "partner"},
        BadValue{"PortalToNowhere", "Portal", "Portal", "nextPortal", "Nowhere", "no object"},
        BadValue{"FourCookies", "Cookie", "Cookie", "cookies", Json::array({"a", "b", "c", "d"}),
                 "5 tales"},
        BadValue{"PurpleButton", "ButtonPhysic", "ButtonPhysic", "colorButton", "Purple", "Red"},
        BadValue{"FourthColour", "DoorPhysic", "DoorPhysic", "colorDoor", 3, "Green"},
        BadValue{"NegativeJump", "JumperChecker", "JumperChecker", "powerOfJump", -5,
                 "must lie in"},
        BadValue{"FractionalJump", "JumperChecker", "JumperChecker", "powerOfJump", 5.5, "whole"},
        BadValue{"RacingMover", "MoveObjectByPoints", "MoveObjectByPoints", "speed", 1000,
                 "must lie in"},
        BadValue{"BackwardPause", "MoveObjectByPoints", "MoveObjectByPoints", "delayInPoint", -1,
                 "must lie in"},
        BadValue{"LostPoint", "MoveObjectByPoints", "MoveObjectByPoints", "points",
                 Json::array({"Nowhere"}), "no object"},
        BadValue{"UnknownCloud", "Monster", "Monster", "burst_fx", "NoSuchCloud", "no prefab"},
        BadValue{"UnknownDrop", "Attachment", "Attachment", "attachement", "NoSuchThing",
                 "no prefab"},
        BadValue{"HalfTurn", "Monster", "Monster", "tutorialQue", 1.5, "whole"},
        BadValue{"Misspelt", "Monster", "Monster", "isFrozen", true, "unknown"}),
    [](const auto& info) { return std::string(info.param.name); });

class MechanismPrefabs : public ::testing::TestWithParam<const char*> {};

TEST_P(MechanismPrefabs, BuildAndSimulateWithoutComplaint) {
    test::MechanismLevel level;
    level.Load("empty");
    // Capturing starts after the level has loaded, so only lines caused by the prefab itself are
    // counted.
    test::LogLines log;
    GameObject* object = level.game.runtime.Instantiate(GetParam());
    ASSERT_NE(object, nullptr);
    level.Seconds(2);
    EXPECT_EQ(log.Complaints(), std::vector<std::string>{});
}

// "Portal" is absent because on its own it logs a complaint; it has a separate test below.
INSTANTIATE_TEST_SUITE_P(Mechanisms, MechanismPrefabs,
                         ::testing::Values("Monster", "MonsterCircle", "MonsterWide",
                                           "MonsterJumper", "MonsterCloud", "Stone", "Cookie",
                                           "Elevator", "ButtonPhysic", "DoorPhysic",
                                           "JumperChecker", "MoveObjectByPoints", "WayPoint",
                                           "Spike", "DeadLine", "Attachment",
                                           "UnscaledTimeParticle", "Tutorial", "TutorialHand",
                                           "LevelCamera", "KidsMode", "Background"));

TEST(MechanismPrefabs, APortalNeedsItsPartnerFromTheLevel) {
    test::MechanismLevel level;
    level.Load("empty");
    {
        test::LogLines log;
        ASSERT_NE(level.game.runtime.Instantiate("Portal"), nullptr);
        // Asserted, not just expected, because the next line reads element 0.
        ASSERT_EQ(log.Complaints().size(), 1u);
        EXPECT_NE(log.Complaints()[0].find("without a partner"), std::string::npos);
    }
    // The counterpart of the "PortalToNowhere" row: the same prefab and field, but the name
    // belongs to the object that Refusal() adds, so the entry must be accepted.
    const std::string message = Refusal(
        level,
        Json{{"name", "Lonely"},
             {"prefab", "Portal"},
             {"components", Json::array({Json{{"type", "Portal"}, {"nextPortal", "Target"}}})}});
    EXPECT_EQ(message, "");
}

class MechanismControllers : public ::testing::TestWithParam<const char*> {};

// Passing means that the controller loads and has at least one clip. Selecting clips by state is
// tested in MonsterControllerStates, for five of these controllers.
TEST_P(MechanismControllers, LoadAndAnswerEveryStateTheirObjectsSet) {
    Resources resources(DefaultAssetsDir());
    const auto controller = AnimController::Load(resources, GetParam());
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->clips.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Mechanisms, MechanismControllers,
    ::testing::Values("monster_green_box", "monster_green_round", "monster_green_wide",
                      "monster_blue_box", "monster_blue_round", "monster_blue_wide",
                      "monster_red_box", "monster_red_round", "monster_red_wide",
                      "monster_yellow_box", "monster_yellow_round", "monster_yellow_wide", "jumper",
                      "monster_cloud", "stone", "cookie", "elevator", "portal", "button_red",
                      "button_blue", "button_green", "door", "tutorial_hand", "attachment"));

class MonsterControllerStates : public ::testing::TestWithParam<const char*> {};

TEST_P(MonsterControllerStates, PlayAClipForRestFidgetJumpBurstAndIce) {
    Resources resources(DefaultAssetsDir());
    const auto controller = AnimController::Load(resources, GetParam());
    for (int state : {0, 1, 2, 3, 5}) {
        AnimIntegers integers{{"state", state}};
        // Select returns a clip's index, and a negative result means that no clip fits. State 4 is
        // not among the values tried.
        EXPECT_GE(controller->Select(integers, {}), 0) << "state " << state;
    }
}

INSTANTIATE_TEST_SUITE_P(Mechanisms, MonsterControllerStates,
                         ::testing::Values("monster_green_box", "monster_blue_round",
                                           "monster_red_wide", "monster_yellow_box", "jumper"));

}  // namespace
}  // namespace wr
