// "wobbleroot play" and "wobbleroot solve" as a user types them: output, exit codes, errors.
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <sstream>

#include "devtools/LevelCommands.h"
#include "devtools/LevelFixtures.h"
#include "devtools/Replay.h"
#include "support/TempDir.h"

namespace wr {
namespace {

// What one command line did. An exitCode of -1 means that no command ran, either because parsing
// failed or because none was chosen.
struct Outcome {
    int exitCode = -1;
    std::string out, err;
    bool parseError = false;
};

// Runs a command line in this process, with its output caught in strings. Parsing and running are
// kept apart: a parse error returns before Run, with its message in err, while errors met by Run
// show in the exit code.
Outcome Command(std::vector<std::string> words) {
    test::EnsureLevelTypes();
    std::vector<char*> argv{const_cast<char*>("wobbleroot")};
    // argv points into the strings of words, so words must not change or go away until parsing is
    // done. Taking it by value gives the parser its own writable copy.
    for (std::string& w : words) argv.push_back(w.data());
    CLI::App app{"wobbleroot"};
    LevelCommands commands(app);
    Outcome o;
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::ParseError& e) {
        o.parseError = true;
        o.err = e.what();
        return o;
    }
    if (!commands.chosen()) return o;
    std::ostringstream out, err;
    o.exitCode = commands.Run(out, err);
    o.out = out.str();
    o.err = err.str();
    return o;
}

std::string Solution(const char* fixture) {
    return test::FixtureSolution(fixture).string();
}

// The level is played inside the main scene, so the win screen's star count is reported too.
TEST(PlayCommand, PrintsOneJsonLine) {
    const Outcome o = Command({"play", "--taps", Solution("monster_drop"), "--json"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    // The first line break is also the last character, so the output is exactly one line.
    ASSERT_EQ(o.out.find('\n'), o.out.size() - 1) << o.out;
    Json line = Json::parse(o.out);
    // The settled state's hash is exact bits of the physics: its form is checked, not its value.
    const std::string hash = line["settledHash"].get<std::string>();
    EXPECT_EQ(hash.size(), 16u);
    EXPECT_EQ(hash.find_first_not_of("0123456789abcdef"), std::string::npos) << hash;
    // Taken out so that the remaining text can be compared whole, which also fixes the order of
    // the keys.
    line.erase("settledHash");
    EXPECT_EQ(
        line.dump(),
        R"({"outcome":"won","stars":3,"pops":1,"allowance":1,"cookie":true,"steps":122,"seconds":2.433,"settledStep":46,"winScreenStars":3})");
    EXPECT_EQ(o.err, "");
}

// The same replay driven by frames of other lengths, steady or jittered, ends the same way.
TEST(PlayCommand, TakesTheFrameRateAndItsJitter) {
    const Outcome steady = Command({"play", "--taps", Solution("monster_drop"), "--json"});
    ASSERT_EQ(steady.exitCode, 0) << steady.err;
    // The steady run is the reference, so the test doesn't depend on any fixed value of the hash.
    Json expected = Json::parse(steady.out);
    for (const std::vector<std::string>& frames :
         {std::vector<std::string>{"--frame-rate", "30"},
          std::vector<std::string>{"--frame-rate", "144"},
          std::vector<std::string>{"--frame-rate", "60", "--frame-jitter", "0.5"}}) {
        std::vector<std::string> words{"play", "--taps", Solution("monster_drop"), "--json"};
        words.insert(words.end(), frames.begin(), frames.end());
        const Outcome o = Command(words);
        ASSERT_EQ(o.exitCode, 0) << o.err;
        const Json line = Json::parse(o.out);
        // The hash is compared too, so the physics must settle in the same state to the bit.
        // "steps" and "seconds" are left out of the comparison.
        for (const char* key : {"outcome", "stars", "pops", "cookie", "settledStep", "settledHash"})
            EXPECT_EQ(line[key], expected[key]) << key << " at " << frames[1];
    }
    // "inf" and "nan" can be read as numbers, so a plain number check would let them through.
    for (const char* rate : {"0", "-30", "inf", "nan", "fast"})
        EXPECT_TRUE(
            Command({"play", "--taps", Solution("monster_drop"), "--frame-rate", rate}).parseError)
            << rate;
    // 0.5 was accepted above and 0.95 is refused, so the upper limit lies between them.
    for (const char* jitter : {"-0.1", "0.95", "nan"})
        EXPECT_TRUE(Command({"play", "--taps", Solution("monster_drop"), "--frame-jitter", jitter})
                        .parseError)
            << jitter;
}

TEST(PlayCommand, SaysHowItEndedInWords) {
    const Outcome o = Command({"play", "--taps", Solution("elevator_spike")});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    // Finding the text at position 0 means that the line starts with it; what follows the last
    // comma is left open.
    EXPECT_EQ(o.out.rfind("elevator_spike: won, 2 stars on the win screen: 1 pop (allowance 1), "
                          "cookie not collected, ",
                          0),
              0u)
        << o.out;
}

TEST(PlayCommand, KeepsItsProgressInTheDataFolderWhenAsked) {
    testing::TempDir dir;
    const Outcome o = Command(
        {"play", "--taps", Solution("monster_drop"), "--data-dir", dir.Path().string(), "--json"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "wobbleroot.db"));
}

// A tap on an object that has gone (the monster burst) is left out with a warning; a tap on
// an object the level never had is a mistake in the replay.
TEST(PlayCommand, ReportsTapsThatFoundNothing) {
    testing::TempDir dir;
    const auto replay = dir.Path() / "r.json";
    // The first tap bursts the monster, so the second one, at step 60, has nothing left to hit.
    Replay{test::FixtureLevel("monster_drop").string(),
           {{10, "Monster_1", {}}, {60, "Monster_1", {}}}}
        .Save(replay);
    const Outcome o = Command({"play", "--taps", replay.string(), "--json"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_NE(o.out.find(R"("outcome":"won")"), std::string::npos) << o.out;
    // Taps are counted from 0, so "tap 1" is the second. The warning goes to the error stream and
    // the JSON line stays clean for whoever parses it.
    EXPECT_NE(o.err.find("r.json: tap 1 at step 60: no active object 'Monster_1'"),
              std::string::npos)
        << o.err;

    Replay{test::FixtureLevel("monster_drop").string(),
           {{10, "Monster_1", {}}, {60, "Monster_7", {}}}}
        .Save(replay);
    const Outcome unknown = Command({"play", "--taps", replay.string(), "--json"});
    // Unlike a monster that has burst, an unknown name stops the command, and no result is
    // printed.
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_EQ(unknown.out, "");
    EXPECT_NE(unknown.err.find("wobbleroot play: tap 1 at step 60: monster_drop has no object "
                               "'Monster_7'"),
              std::string::npos)
        << unknown.err;
}

// Numbers out of range are refused in words, not with the whole range of the type.
TEST(PlayCommand, SaysWhichNumbersItTakes) {
    const std::string replay = Solution("monster_drop");
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    for (const Case& c :
         {Case{{"play", "--taps", replay, "0", "1"}, "0 is not a whole number from 1 (tales"},
          Case{{"play", "--taps", replay, "1", "-2"}, "-2 is not a whole number from 1"},
          Case{{"play", "--taps", replay, "--time-limit", "0"}, "0 is not a finite number above 0"},
          Case{{"play", "--taps", replay, "--frame-rate", "0"}, "0 is not a finite number above 0"},
          Case{{"solve", "0", "3"}, "0 is not a whole number from 1 (tales"},
          Case{{"solve", "1", "3", "--threads", "0"}, "0 is not a whole number from 1"},
          Case{{"solve", "1", "3", "--max-pops", "-1"}, "-1 is not a whole number from 0"}}) {
        const Outcome o = Command(c.args);
        EXPECT_TRUE(o.parseError) << c.message;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        // The largest double written out in full starts with the digits 1797. Finding them would
        // mean that the type's whole range had got into the message.
        EXPECT_EQ(o.err.find("1797"), std::string::npos) << o.err;
        EXPECT_EQ(o.err.find("at most"), std::string::npos) << o.err;
    }
}

TEST(PlayCommand, RefusesWhatItCannotUse) {
    testing::TempDir dir;
    const auto bad = dir.Path() / "bad.json";
    std::ofstream(bad)
        << R"({"format": 1, "level": "Level_1_1", "taps": [{"step": -4, "object": "M"}]})";
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    for (const Case& c :
         {Case{{"play", "--taps", bad.string()}, "bad.json: taps[0]: field 'step'"},
          Case{{"play", "--taps", (dir.Path() / "none.json").string()},
               "none.json: cannot be read"},
          // S N replace the replay's level: there is no Level_9_99 among the assets.
          Case{{"play", "--taps", Solution("monster_drop"), "9", "99"}, "Level_9_99.json"}}) {
        // These lines are well formed, so the parser takes them and the failure comes from Run,
        // with exit code 1 and the reason in words.
        const Outcome o = Command(c.args);
        EXPECT_EQ(o.exitCode, 1) << c.message;
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err.find("wobbleroot play: "), std::string::npos) << o.err;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    }
    EXPECT_TRUE(Command({"play"}).parseError);  // --taps is required
    // A tale number without a level number is refused while parsing, before the replay is read.
    EXPECT_TRUE(Command({"play", "--taps", bad.string(), "1"}).parseError);
    EXPECT_TRUE(Command({"play", "--taps", bad.string(), "0", "2"}).parseError);
}

TEST(SolveCommand, PrintsTheBestReplayAndWritesIt) {
    testing::TempDir dir;
    const auto out = dir.Path() / "sub" / "best.json";
    std::filesystem::create_directories(out.parent_path());
    const Outcome o = Command({"solve", "--level", test::FixtureLevel("monster_drop").string(),
                               "--threads", "2", "--out", out.string()});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    // Standard output holds nothing but the replay, so it can be parsed as it is; the summary goes
    // to the error stream.
    const Replay printed = Replay::Parse(Json::parse(o.out), "stdout");
    EXPECT_EQ(printed.taps, (std::vector<ReplayTap>{{10, "Monster_1", {}}}));
    EXPECT_NE(o.err.find("fewest pops 1 (allowance 1); three stars: yes"), std::string::npos)
        << o.err;

    // The written replay names its level from where it lies, and plays.
    const Replay written = Replay::Load(out);
    EXPECT_EQ(written.taps, printed.taps);
    // A relative path must be resolved from the replay's own folder, here "sub". Playing the file
    // below proves that it leads back to the level.
    EXPECT_TRUE(std::filesystem::path(written.level).is_relative()) << written.level;
    const Outcome replayed = Command({"play", "--taps", out.string(), "--json"});
    EXPECT_NE(replayed.out.find(R"("outcome":"won","stars":3)"), std::string::npos)
        << replayed.out << replayed.err;
}

TEST(SolveCommand, PrintsTheWholeResultAsJson) {
    // A level whose best result is two stars: it still counts as solved and exits with 0.
    const Outcome o =
        Command({"solve", "--level", test::FixtureLevel("ice_and_stone").string(), "--json"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const Json result = Json::parse(o.out);
    EXPECT_EQ(result["solved"], true);
    EXPECT_EQ(result["fewestPops"], 1);
    EXPECT_EQ(result["threeStars"], false);
    EXPECT_EQ(result["stars"], 2);
    EXPECT_EQ(result["best"]["taps"][0]["object"], "Monster_1");
}

TEST(SolveCommand, ExitCodes) {
    testing::TempDir dir;
    const auto stuck = dir.Path() / "stuck.json";
    // Junior and Senior stand six units apart on flat ground with no monster between them, so no
    // tap can bring a win.
    std::ofstream(stuck) << R"({"format": 1, "objects": [
        {"name": "Universe", "prefab": "Universe"},
        {"name": "Ground", "position": [0, -4], "components": [{"type": "BoxCollider2D", "size": [12, 1]}]},
        {"name": "Senior", "prefab": "Senior", "position": [3, -2.9]},
        {"name": "Junior", "prefab": "Junior", "position": [-3, -3.05]}]})";
    const Outcome none = Command({"solve", "--level", stuck.string()});
    // A search that ran but found no win has its own code, 3, so a script can tell it from a level
    // that can't be loaded, which gives 1.
    EXPECT_EQ(none.exitCode, 3);
    EXPECT_NE(none.err.find("stuck: no win found"), std::string::npos) << none.err;

    const Outcome refused = Command({"solve", "9", "9"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("Level_9_9.json"), std::string::npos) << refused.err;

    const Outcome nothing = Command({"solve"});
    // The missing level is noticed by Run and not by the parser, so parseError stays false and the
    // code comes from the command itself.
    EXPECT_EQ(nothing.exitCode, 2) << "a usage error, as for a wrong option";
    EXPECT_NE(nothing.err.find("give the level as S N or --level FILE"), std::string::npos)
        << nothing.err;

    // The level may be given by numbers or by file, but not both at once.
    EXPECT_TRUE(Command({"solve", "1", "1", "--level", stuck.string()}).parseError);
    EXPECT_TRUE(Command({"solve", "--threads", "0", "--level", stuck.string()}).parseError);
    EXPECT_EQ(Command({}).exitCode, -1);  // no command chosen
}

}  // namespace
}  // namespace wr
