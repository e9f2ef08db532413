// Replay files: what they hold, how they round-trip, and how a bad one is refused.
#include <gtest/gtest.h>

#include <fstream>

#include "devtools/Replay.h"
#include "support/TempDir.h"

namespace wr {
namespace {

// One document that must be refused. Both place and reason are searched for as substrings of the
// error message, and an empty place is found in any string, so for whole-document faults only the
// reason and the file prefix are really tested. The name becomes part of the test's name, for
// which gtest accepts only letters, digits and underscores, without duplicates.
struct BadReplay {
    const char* name;
    const char* text;
    const char* place;   ///< the field the message must name ("" for the document)
    const char* reason;  ///< a piece of the reason
};

class ReplayRefusal : public ::testing::TestWithParam<BadReplay> {};

// Only ReplayError is caught, so each text has to be well-formed JSON whose content is at fault; a
// text that breaks the JSON syntax belongs in the missing-or-not-JSON test further down.
TEST_P(ReplayRefusal, NamesTheFileTheFieldAndTheReason) {
    const BadReplay& bad = GetParam();
    try {
        Replay::Parse(Json::parse(bad.text), "solutions/x.json");
        // Reached only when Parse returns normally. FAIL leaves the test at once, and the accepted
        // text is printed to show which rule let it through.
        FAIL() << "accepted: " << bad.text;
    } catch (const ReplayError& e) {
        const std::string message = e.what();
        // Searching backwards from position 0 can match only at the very start, so the message
        // must open with the label given to Parse, then a colon and a space.
        EXPECT_EQ(message.rfind("solutions/x.json: ", 0), 0u) << message;
        EXPECT_NE(message.find(bad.place), std::string::npos) << message;
        EXPECT_NE(message.find(bad.reason), std::string::npos) << message;
    }
}

// The rows go from faults of the whole document to faults of a single tap. Taps are numbered from
// zero: in StepsGoingBack the steps are 9 then 8, and the blame falls on the second tap, taps[1].
// Equal steps are not a fault, as the reading test below has two taps on step 12. In
// PointOutOfTheWorld, 1e30 is still a finite float, so being finite is not enough for a coordinate
// to be accepted.
INSTANTIATE_TEST_SUITE_P(
    Replay, ReplayRefusal,
    ::testing::Values(
        BadReplay{"NotAnObject", R"([1, 2])", "", "must be a JSON object"},
        BadReplay{"NoFormat", R"({"level": "Level_1_1", "taps": []})", "",
                  "missing field 'format'"},
        BadReplay{"LaterFormat", R"({"format": 2, "level": "Level_1_1", "taps": []})",
                  "field 'format'", "unsupported format"},
        BadReplay{"NoLevel", R"({"format": 1, "taps": []})", "", "missing field 'level'"},
        BadReplay{"EmptyLevel", R"({"format": 1, "level": "", "taps": []})", "field 'level'",
                  "level scene name"},
        BadReplay{"LevelNumber", R"({"format": 1, "level": 13, "taps": []})", "field 'level'",
                  "level scene name"},
        BadReplay{"NoTaps", R"({"format": 1, "level": "Level_1_1"})", "", "missing field 'taps'"},
        BadReplay{"TapsNotAList", R"({"format": 1, "level": "L", "taps": {}})", "field 'taps'",
                  "list of taps"},
        BadReplay{"UnknownTopField", R"({"format": 1, "level": "L", "taps": [], "speed": 2})", "",
                  "unknown field 'speed'"},
        BadReplay{"TapNotAnObject", R"({"format": 1, "level": "L", "taps": [12]})", "taps[0]",
                  "must be an object"},
        BadReplay{"TapWithoutStep", R"({"format": 1, "level": "L", "taps": [{"object": "M"}]})",
                  "taps[0]", "missing field 'step'"},
        BadReplay{"NegativeStep",
                  R"({"format": 1, "level": "L", "taps": [{"step": -1, "object": "M"}]})",
                  "taps[0]: field 'step'", "0 or more"},
        BadReplay{"FractionalStep",
                  R"({"format": 1, "level": "L", "taps": [{"step": 1.5, "object": "M"}]})",
                  "taps[0]: field 'step'", "whole number"},
        BadReplay{"StepAsText",
                  R"({"format": 1, "level": "L", "taps": [{"step": "3", "object": "M"}]})",
                  "taps[0]: field 'step'", "whole number"},
        BadReplay{
            "ObjectAndPoint",
            R"({"format": 1, "level": "L", "taps": [{"step": 1, "object": "M", "at": [0, 0]}]})",
            "taps[0]", "either 'object' or 'at'"},
        BadReplay{"NeitherObjectNorPoint", R"({"format": 1, "level": "L", "taps": [{"step": 1}]})",
                  "taps[0]", "either 'object' or 'at'"},
        BadReplay{"EmptyObject",
                  R"({"format": 1, "level": "L", "taps": [{"step": 1, "object": ""}]})",
                  "taps[0]: field 'object'", "name of an object"},
        BadReplay{"PointOfThree",
                  R"({"format": 1, "level": "L", "taps": [{"step": 1, "at": [1, 2, 3]}]})",
                  "taps[0]: field 'at'", "[x, y]"},
        BadReplay{"PointOfText",
                  R"({"format": 1, "level": "L", "taps": [{"step": 1, "at": ["1", 2]}]})",
                  "taps[0]: field 'at'", "[x, y]"},
        BadReplay{"PointOutOfTheWorld",
                  R"({"format": 1, "level": "L", "taps": [{"step": 1, "at": [1e30, 0]}]})",
                  "taps[0]: field 'at'", "within the world"},
        BadReplay{"UnknownTapField",
                  R"({"format": 1, "level": "L", "taps": [{"step": 1, "object": "M", "x": 0}]})",
                  "taps[0]", "unknown field 'x'"},
        BadReplay{
            "StepsGoingBack",
            R"({"format": 1, "level": "L", "taps": [{"step": 9, "object": "M"}, {"step": 8, "object": "N"}]})",
            "taps[1]: field 'step'", "step order"}),
    [](const ::testing::TestParamInfo<BadReplay>& info) { return info.param.name; });

// The keys "_note" and "_why" start with an underscore and are passed over at both levels, while
// plain unknown keys such as 'speed' and 'x' are refused in the table above.
TEST(Replay, ReadsObjectAndPointTapsAndSkipsComments) {
    const Replay replay = Replay::Parse(Json::parse(R"({
        "format": 1, "_note": "found by hand", "level": "Level_1_3",
        "taps": [{"step": 12, "object": "Monster_2"}, {"step": 12, "at": [1.5, -2.0], "_why": "again"},
                 {"step": 80, "object": "Blocks/Monster_3"}]})"),
                                        "r.json");
    EXPECT_EQ(replay.level, "Level_1_3");
    // An assertion rather than an expectation, because the lines below index the list and would
    // read past its end if a tap were lost.
    ASSERT_EQ(replay.taps.size(), 3u);
    EXPECT_EQ(replay.taps[0], (ReplayTap{12, "Monster_2", std::nullopt}));
    // A tap has either a name or a point: here the name stays empty and the point is set, the
    // reverse of its neighbours. Both taps of step 12 keep their file order. 1.5 and -2 are exact
    // in binary, so comparing the floats for equality is sound.
    EXPECT_EQ(replay.taps[1], (ReplayTap{12, "", Vec2{1.5f, -2.0f}}));
    EXPECT_EQ(replay.taps[2], (ReplayTap{80, "Blocks/Monster_3", std::nullopt}));
}

TEST(Replay, SavedAndLoadedAgainIsTheSameReplay) {
    testing::TempDir dir;
    // The taps cover step 0, two taps sharing step 17, both kinds of target and negative
    // coordinates. 0.1f and -3.7f have no exact binary form, so the replay compares equal after
    // loading only if the written decimals lead back to the very same floats.
    const Replay replay{"../levels/monster_drop.json",
                        {{0, "Junior", {}},
                         {17, "", Vec2{0.1f, -3.7f}},
                         {17, "Monster_1", {}},
                         {250, "", Vec2{-12.25f, 4}}}};
    const auto file = dir.Path() / "replay.json";
    replay.Save(file);
    EXPECT_EQ(Replay::Load(file), replay);
    // The same round trip without a file, which tells a fault in the JSON conversion from one in
    // writing or reading the file.
    EXPECT_EQ(Replay::Parse(replay.ToJson(), "memory"), replay);

    // One tap per line, and short decimals: a replay reads well in a diff.
    std::ifstream in(file);
    // The extra parentheses round the first iterator are needed: without them the line would
    // declare a function named text instead of a string.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Widened to double, 0.1f would print as 0.10000000149011612, so this text is found only when
    // the coordinates are written in shortened form.
    EXPECT_NE(text.find("[0.1,-3.7]"), std::string::npos) << text;
    // Four taps on a line each account for four of the six line ends, which leaves two for the
    // text around the list.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6) << text;

    // A replay without taps is valid too, and this one goes through ToText, the text form, instead
    // of ToJson.
    const Replay empty{"Level_2_1", {}};
    EXPECT_EQ(Replay::Parse(Json::parse(empty.ToText()), "memory"), empty);
}

TEST(Replay, AFileThatIsMissingOrNotJsonIsRefusedWithItsName) {
    testing::TempDir dir;
    try {
        Replay::Load(dir.Path() / "absent.json");
        FAIL();
    } catch (const ReplayError& e) {
        EXPECT_NE(std::string(e.what()).find("absent.json: cannot be read"), std::string::npos)
            << e.what();
    }
    const auto broken = dir.Path() / "broken.json";
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before Load opens the file. The list is never closed, so the JSON ends too early.
    std::ofstream(broken) << "{\"format\": 1,\n \"level\": \"L\",\n \"taps\": [\n";
    try {
        Replay::Load(broken);
        FAIL();
    } catch (const ReplayError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("broken.json"), std::string::npos) << message;
        // For a syntax error the message must also say where in the file it lies, not just which
        // file.
        EXPECT_NE(message.find("line"), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace wr
