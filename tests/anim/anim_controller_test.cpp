/*
 * Tests animation controllers from JSON text to a running screen. The load tests feed documents to
 * AnimController::Parse and check either the refusal message or the resulting clips, events and
 * state rows. The screen tests load the game's own screen controllers, check the shape of their
 * hide clips, and then play one on a small test component while game time is frozen. The last test
 * reads Animator fields through the type registry, with both good and bad values.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/anim/AnimController.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Registration.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "support/TestRuntime.h"

namespace wr {
namespace {

// Returns the refusal text, or "(accepted)" when parsing succeeds, so a document that wrongly
// passes shows up as a readable mismatch. Only SceneError is caught; malformed JSON in a case
// escapes as another exception and fails the test.
std::string ParseError(const std::string& text) {
    try {
        AnimController::Parse(Json::parse(text), "anim/t.json");
    } catch (const SceneError& e) {
        return e.what();
    }
    return "(accepted)";
}

TEST(AnimControllerLoad, ErrorsNameTheFileThePlaceAndTheReason) {
    struct Case {
        const char* document;
        const char* message;
    };
    // Each document breaks one rule, going from the outer fields through tracks, keys and events
    // to the links between clips and states. Positions in the messages count from 0: two keys both
    // at time 0 are reported at keys[1], which also shows that equal times are refused, not just
    // falling ones.
    const Case cases[] = {
        {R"({"clips": {"a": {}}})", "anim/t.json: missing \"format\""},
        {R"({"format": 2, "clips": {"a": {}}})", "anim/t.json: unsupported format 2 (expected 1)"},
        {R"({"format": 1})", "anim/t.json: missing field 'clips'"},
        {R"({"format": 1, "clip": {}, "clips": {"a": {}}})", "anim/t.json: unknown field 'clip'"},
        {R"({"format": 1, "parameters": {"state": true}, "clips": {"a": {}}})",
         "anim/t.json: field 'parameters': 'state': \"state\" is a whole number"},
        {R"({"format": 1, "clips": {"a": {"tracks": [{"property": "size", "keys": []}]}}})",
         "anim/t.json: clips: clip 'a': tracks[0]: field 'property': unknown property 'size'"},
        {R"({"format": 1, "clips": {"a": {"tracks": [{"property": "position", "keys": []}]}}})",
         "anim/t.json: clips: clip 'a': tracks[0]: field 'keys': expected a list of at least one "
         "key"},
        {R"({"format": 1, "clips": {"a": {"tracks": [{"property": "position",
             "keys": [{"time": 0, "value": 3}]}]}}})",
         "anim/t.json: clips: clip 'a': tracks[0]: keys[0]: field 'value': expected [x, y]"},
        {R"({"format": 1, "clips": {"a": {"tracks": [{"property": "alpha",
             "keys": [{"time": 0, "value": 2}]}]}}})",
         "clip 'a': tracks[0]: keys[0]: field 'value': alpha outside 0..1"},
        {R"({"format": 1, "clips": {"a": {"tracks": [{"property": "rotation",
             "keys": [{"time": 0, "value": 1}, {"time": 0, "value": 2}]}]}}})",
         "clip 'a': tracks[0]: keys[1]: field 'time': key times must increase"},
        {R"({"format": 1, "clips": {"a": {"tracks": [{"property": "rotation",
             "keys": [{"time": -1, "value": 1}]}]}}})",
         "keys[0]: field 'time': a time cannot be negative"},
        {R"({"format": 1, "clips": {"a": {"tracks": [{"property": "rotation",
             "keys": [{"time": 0, "value": 1, "ease": "bounce"}]}]}}})",
         "keys[0]: field 'ease': unknown ease 'bounce'"},
        {R"({"format": 1, "clips": {"a": {"tracks": [{"property": "sprite",
             "interpolation": "linear", "keys": [{"time": 0, "value": "x"}]}]}}})",
         "clip 'a': tracks[0]: field 'interpolation': this property only changes in steps"},
        {R"({"format": 1, "clips": {"a": {"tracks": [{"path": "/arm", "property": "rotation",
             "keys": [{"time": 0, "value": 1}]}]}}})",
         "clip 'a': tracks[0]: field 'path': bad object path '/arm'"},
        {R"({"format": 1, "clips": {"a": {"length": 1, "events": [{"time": 2, "call": "X"}]}}})",
         "anim/t.json: clips: clip 'a': field 'length': length 1.000000 ends before a key or "
         "event"},
        {R"({"format": 1, "clips": {"a": {"events": [{"time": 0}]}}})",
         "clip 'a': events[0]: missing field 'call'"},
        {R"({"format": 1, "clips": {"a": {"events": [{"time": 0, "call": "X", "int": 1,
             "string": "s"}]}}})",
         "clip 'a': events[0]: an event takes one of \"int\", \"float\" or \"string\""},
        {R"({"format": 1, "clips": {"a": {"events": [{"time": 0, "call": "X", "int": 1.5}]}}})",
         "clip 'a': events[0]: field 'int': expected a whole number"},
        {R"({"format": 1, "clips": {"a": {"loop": true, "length": 1, "next": 0}}})",
         "clip 'a': field 'next': a looping clip never ends"},
        {R"({"format": 1, "clips": {"a": {"next": "b"}}})", "clip 'a': field 'next': no clip 'b'"},
        {R"({"format": 1, "states": [{"state": 0, "clip": "a"}], "clips": {"a": {"next": 9}}})",
         "anim/t.json: clips: clip 'a': field 'next': no entry of \"states\" plays state 9"},
        {R"({"format": 1, "default": "z", "clips": {"a": {}}})",
         "anim/t.json: field 'default': no clip 'z'"},
        {R"({"format": 1, "states": [{"state": 0, "clip": "nope"}], "clips": {"a": {}}})",
         "anim/t.json: states[0]: field 'clip': no clip 'nope'"},
        {R"({"format": 1, "states": [{"state": 0, "when": {"flag": true}, "clip": "a"}],
             "clips": {"a": {}}})",
         "anim/t.json: states[0]: field 'when': 'flag': not a parameter declared"},
        {R"({"format": 1, "parameters": {"flag": false},
             "states": [{"when": {"flag": 1}, "clip": "a"}], "clips": {"a": {}}})",
         "states[0]: field 'when': 'flag': expected true or false"},
    };
    for (const Case& c : cases) {
        // Prints the document with a failure, since the cases share the same check line.
        SCOPED_TRACE(c.document);
        const std::string error = ParseError(c.document);
        // Searches for a fragment, so a case may leave out the leading path that other cases
        // already cover. EXPECT lets the remaining cases run after a mismatch.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(AnimControllerLoad, ReadsTheTableAndTheClips) {
    // Row 0 has three conditions and row 1 has none. The "_note" field must pass here, although
    // the plain unknown field "clip" is refused in the test above.
    auto c = AnimController::Parse(Json::parse(R"({
        "format": 1, "_note": "comments are ignored",
        "parameters": {"mood": 2, "afterWin": true},
        "default": "b",
        "states": [{"state": 1, "when": {"mood": 2, "afterWin": true}, "clip": "a"},
                   {"clip": "b"}],
        "clips": {
          "a": {"next": "b", "events": [{"time": 0.5, "call": "Late"}, {"time": 0.1, "call": "Early"}]},
          "b": {"loop": true, "length": 2}
        }})"),
                                   "anim/t.json");
    // The document declares only mood and afterWin, so this entry comes from the parser.
    EXPECT_EQ(c->integers.at("state"), 0) << "\"state\" always exists";
    EXPECT_EQ(c->integers.at("mood"), 2);
    EXPECT_TRUE(c->bools.at("afterWin"));
    EXPECT_EQ(c->defaultClip, c->FindClip("b"));
    const AnimClip& a = c->clips[c->FindClip("a")];
    // Clip "a" gives no length, so its later event, at 0.5, sets it.
    EXPECT_DOUBLE_EQ(a.length, 0.5) << "a clip lasts to its last key or event";
    ASSERT_EQ(a.events.size(), 2u);
    // The document lists "Late" at 0.5 before "Early" at 0.1; finding "Early" first shows that
    // events are ordered by time on loading.
    EXPECT_EQ(a.events[0].call, "Early");
    EXPECT_EQ(a.next.kind, AnimNext::Kind::Clip);

    AnimIntegers ints{{"state", 1}, {"mood", 2}};
    AnimBools flags{{"afterWin", true}};
    // Both rows match these values, so getting 0 shows that the earlier row wins.
    EXPECT_EQ(c->Select(ints, flags), 0);
    // One failed condition is enough to drop row 0, although state and mood still match, and the
    // choice falls to row 1.
    flags["afterWin"] = false;
    EXPECT_EQ(c->Select(ints, flags), 1) << "a row without \"state\" matches any value";
}

TEST(AnimControllerLoad, ScreenControllersEndTheirHideInAHide) {
    // These are the game's own asset files, so editing a screen controller can fail this test
    // without any code change.
    Resources resources(DefaultAssetsDir());
    for (const char* name : {"screen_pop", "screen_fade"}) {
        SCOPED_TRACE(name);
        auto c = AnimController::Load(resources, name);
        EXPECT_TRUE(c->useRealTime) << "screens run while the game is frozen";
        AnimIntegers ints{{"state", 0}};
        // Select returns the index of a row in `states`, not of a clip, so the clip is reached
        // through the row further down.
        const int show = c->Select(ints, {});
        ints["state"] = 1;
        const int hide = c->Select(ints, {});
        // Fatal checks, because a negative index would be used to read the vectors below.
        ASSERT_GE(show, 0);
        ASSERT_GE(hide, 0);
        const AnimClip& hideClip = c->clips[c->states[hide].clip];
        // Needed before back(), which is undefined on an empty vector.
        ASSERT_FALSE(hideClip.events.empty());
        EXPECT_EQ(hideClip.events.back().call, "A_Hide");
        // The call has to sit at the very end of the clip: A_Hide switches the object off, so an
        // earlier event would cut the animation short.
        EXPECT_DOUBLE_EQ(hideClip.events.back().time, hideClip.length);
        EXPECT_FALSE(hideClip.Loops());
    }
}

/// A screen that records its A_Hide calls.
class PopScreen : public Component {
  public:
    int hides = 0;
    // Switches its own object off, so the test can see both that the clip's event arrived and how
    // often.
    void A_Hide() {
        ++hides;
        gameObject().SetActive(false);
    }
};

// The initialiser runs during static initialisation, which puts the type into the global registry
// before any test starts. The Op name must equal the text in the hide clip's last event, or the
// call would not find this method.
const bool kPopScreenRegistered = [] {
    ComponentRegistry::Global()
        .Add<PopScreen>("AnimTest.PopScreen")
        .Op("A_Hide", &PopScreen::A_Hide);
    return true;
}();

TEST(AnimControllerLoad, ScreenPopShowsAndHidesWhileFrozen) {
    test::TestRuntime game;
    game.runtime.AddSystem<AnimationSystem>();
    Scene& scene = game.runtime.scenes().CreateScene("Menus");
    GameObject* screen = scene.CreateObject("WinMenu");
    auto* menu = screen->AddComponent<PopScreen>();
    auto* ani = screen->AddComponent<Animator>("screen_pop");
    // Frozen before the first frame, so any movement seen below must come from real time.
    game.runtime.SetTimeScale(0);
    game.Frames(1);
    EXPECT_EQ(ani->currentClip(), "show");
    // After one frame the show clip has begun but the screen has not reached full size; half a
    // second later it has.
    EXPECT_LT(screen->local.scale.x, 1.0f);
    game.RunFor(0.5);
    EXPECT_FLOAT_EQ(screen->local.scale.x, 1.0f);
    // Moves the controller to its hide row. Half a second is enough to play the clip to its end,
    // where the event calls A_Hide.
    ani->SetInteger("state", 1);
    game.RunFor(0.5);
    // An exact count, so a repeated event would fail as well as a missing one.
    EXPECT_EQ(menu->hides, 1);
    EXPECT_FALSE(screen->activeSelf());
    // Shown again: the machine starts over with its opening clip.
    ani->SetInteger("state", 0);
    screen->SetActive(true);
    game.Frames(1);
    EXPECT_EQ(ani->currentClip(), "show");
    // Still 1: reopening the screen does not fire the earlier hide event again.
    EXPECT_EQ(menu->hides, 1);
}

TEST(AnimTypes, AnimatorFieldsReadFromSceneData) {
    // A registry of its own, so the test sees just what RegisterAnimTypes adds and nothing from
    // the global one.
    ComponentRegistry registry;
    RegisterAnimTypes(registry);
    const ComponentTypeInfo* info = registry.Find("Animator");
    ASSERT_NE(info, nullptr);
    auto component = info->create();
    // The cast relies on the "Animator" entry creating an Animator, as nothing checks the type at
    // run time.
    auto& a = static_cast<Animator&>(*component);
    LoadContext ctx("scenes/t.json");
    const auto read = [&](const char* field, const char* json) {
        const FieldInfo* f = info->FindField(field);
        // A fatal assertion leaves just this lambda, not the test, but it does keep the null
        // pointer from being used on the next line.
        ASSERT_NE(f, nullptr) << field;
        f->read(a, Json::parse(json), ctx);
    };
    read("controller", R"("monster")");
    read("useRealTime", "true");
    read("speed", "1.5");
    read("keepStateOnDisable", "true");
    // One JSON object feeds two maps, split by value type: the whole number 5 goes to
    // initialIntegers and true goes to initialBools.
    read("parameters", R"({"state": 5, "afterWin": true})");
    EXPECT_EQ(a.controller, "monster");
    EXPECT_TRUE(a.useRealTime);
    EXPECT_FLOAT_EQ(a.speed, 1.5f);
    EXPECT_TRUE(a.keepStateOnDisable);
    EXPECT_EQ(a.initialIntegers.at("state"), 5);
    EXPECT_TRUE(a.initialBools.at("afterWin"));

    struct Bad {
        const char* field;
        const char* json;
        const char* message;
    };
    // Covers a value out of range, a parameter of an unsupported type, a list in place of an
    // object, and a number in place of a text.
    const Bad bad[] = {
        {"speed", "-1", "speed must be 0 or more"},
        {"parameters", R"({"state": "x"})", "'state': expected a whole number or true/false"},
        {"parameters", "[1]", "expected {\"name\": value, ...}"},
        {"controller", "3", "expected a text"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.json);
        try {
            info->FindField(b.field)->read(a, Json::parse(b.json), ctx);
            // Reached only when the read did not throw, so a bad value that gets through is
            // reported as a failure.
            ADD_FAILURE() << "accepted";
        } catch (const SceneError& e) {
            EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace wr
