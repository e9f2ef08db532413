/*
 * Holds the first tale's levels to their recorded replays, then holds the content checker to small
 * contents with known mistakes. A level number leads to two files in the assets folder, the level
 * and its solution. The level's rules and names are checked first, then the solution is played and
 * compared with the stars and pops in the table of values. The later tests hand ContentCheck a
 * scene in memory or a temporary assets folder, and look for the exact problem lines it should
 * give.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "devtools/ContentCheck.h"
#include "devtools/FrameRateCheck.h"
#include "devtools/LevelRules.h"
#include "devtools/LevelRunner.h"
#include "devtools/Replay.h"
#include "game/GameHost.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "support/TempDir.h"

namespace wr {
namespace {

namespace fs = std::filesystem;

struct Tale1Level {
    // Also the end of both file names: 4 leads to levels/Level_1_4.json and
    // levels/solutions/Level_1_4.json.
    int number;
    /// What the level asks: the replay's stars and pops. The replay spends exactly the
    /// allowance, so the pops star is earned by the shortest way and no other.
    int stars;
    int pops;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Tale1Level. Without it a failing case would print the raw bytes of the struct.
void PrintTo(const Tale1Level& level, std::ostream* os) {
    *os << "Level_1_" << level.number;
}

class Tale1 : public ::testing::TestWithParam<Tale1Level> {
  protected:
    static std::string Name(int number) { return "Level_1_" + std::to_string(number); }
    static fs::path LevelFile(int number) {
        return DefaultAssetsDir() / "levels" / (Name(number) + ".json");
    }
    static fs::path SolutionFile(int number) {
        return DefaultAssetsDir() / "levels" / "solutions" / (Name(number) + ".json");
    }
};

TEST_P(Tale1, LoadsKeepsTheRulesAndNamesOnlyWhatExists) {
    GameOptions game;
    game.headless = true;
    // Declared before the scene that uses its runtime, so that it is destroyed after it.
    GameHost host(game);
    Runtime& rt = host.runtime();
    // Stops the test at a broken rule, before the same file is built into a scene below.
    ASSERT_NO_THROW(LevelRules::CheckFile(rt, LevelFile(GetParam().number)));

    const std::optional<std::string> text = Resources::ReadFile(LevelFile(GetParam().number));
    ASSERT_TRUE(text);
    Scene scene(rt, Name(GetParam().number));
    // The word "level" stands in for a file name here: it is what the loader's error messages
    // begin with.
    SceneLoader(rt.resources()).BuildScene(Resources::ParseJson(*text, "level"), "level", scene);
    ContentCheck check;
    // Compared with an empty list, not tested for emptiness, so that a failure prints the names
    // that are missing.
    EXPECT_EQ(check.MissingNames(scene), std::vector<std::string>{});
}

// Played as "wobbleroot play" plays it: inside the main scene, up to the win screen.
TEST_P(Tale1, ItsReplayWinsWithTheExpectedStarsOnTheWinScreen) {
    const Replay replay = Replay::Load(SolutionFile(GetParam().number));
    // The run below takes its level from the replay. A solution copied under a new file name would
    // play the old level, and could pass if the stars and pops happened to agree.
    EXPECT_EQ(replay.level, Name(GetParam().number));
    LevelRunOptions options;
    options.withMainScene = true;
    std::string error;
    const LevelResult result = LevelRunner::Play(
        replay,
        LevelSource::FromReference(replay.level, SolutionFile(GetParam().number).parent_path()),
        options, error);
    // Stops here on an error, because the comparisons below mean something just for a replay that
    // ran.
    ASSERT_EQ(error, "");
    EXPECT_EQ(result.outcome, LevelOutcome::Won);
    EXPECT_EQ(result.stars, GetParam().stars);
    // The stars of the run and those of the win screen are separate results; both must match the
    // table.
    EXPECT_EQ(result.winScreenStars, GetParam().stars);
    EXPECT_EQ(result.pops, GetParam().pops);
    // Pops and allowance are held to the same number. For Level_1_13 both must be 4, so raising
    // the allowance in the level's file fails here even though the replay still wins.
    EXPECT_EQ(result.allowance, GetParam().pops);
    // Works both ways: a row of three stars needs the cookie, a row with fewer needs it missed.
    EXPECT_EQ(result.cookie, GetParam().stars == 3);
}

// Rule 11: driven by frames of other lengths, steady and jittered, the replay ends as at
// 60 Hz (outcome, stars, pops) and settles at the same step in the same state as the 60 Hz
// run of the taps as they went out (FrameRateCheck).
TEST_P(Tale1, ItsReplayPlaysTheSameAtEveryFrameRate) {
    const Replay replay = Replay::Load(SolutionFile(GetParam().number));
    LevelRunOptions options;
    options.withMainScene = true;
    FrameRateCheck check(
        replay,
        LevelSource::FromReference(replay.level, SolutionFile(GetParam().number).parent_path()),
        options);
    ASSERT_EQ(check.error(), "");
    // Two lost runs could agree with each other, so the steady run must win before the others are
    // compared with it.
    ASSERT_EQ(check.steady().outcome, LevelOutcome::Won);
    for (const FrameRate& frames : kFairPlayFrameRates)
        EXPECT_EQ(check.Differences(frames), std::vector<std::string>{})
            << frames.rate << " Hz, jitter " << frames.jitter;
}

// A row is number, stars, pops: {13, 3, 4} is Level_1_13 won with three stars in four pops. The
// last argument names the cases; those names must be unique and made of letters, digits and
// underscores. It spells the name out again because Tale1::Name is protected and out of reach from
// here.
INSTANTIATE_TEST_SUITE_P(
    Levels, Tale1,
    ::testing::Values(Tale1Level{1, 3, 1}, Tale1Level{2, 3, 2}, Tale1Level{3, 3, 2},
                      Tale1Level{4, 3, 3}, Tale1Level{5, 3, 2}, Tale1Level{6, 3, 3},
                      Tale1Level{7, 3, 2}, Tale1Level{8, 3, 3}, Tale1Level{9, 3, 2},
                      Tale1Level{10, 3, 3}, Tale1Level{11, 3, 3}, Tale1Level{12, 3, 3},
                      Tale1Level{13, 3, 4}, Tale1Level{14, 3, 3}, Tale1Level{15, 3, 3}),
    [](const auto& info) { return "Level_1_" + std::to_string(info.param.number); });

TEST(ContentCheck, NamesThatDoNotExistAreReportedWithTheObjectAndTheKind) {
    GameOptions game;
    game.headless = true;
    GameHost host(game);
    Runtime& rt = host.runtime();
    Scene scene(rt, "Broken");
    const Json document = Json::parse(R"({"format": 1, "objects": [
        {"name": "Fine", "components": [{"type": "SpriteRenderer", "sprite": "level/stone_0"}]},
        {"name": "Box", "children": [
            {"name": "Look", "components": [{"type": "SpriteRenderer", "sprite": "level/no_such_picture"}]}]},
        {"name": "Moving", "components": [{"type": "Animator", "controller": "no_such_controller"}]},
        {"name": "Noise", "components": [{"type": "SoundPlay", "soundName": "no_such_sound"}]},
        {"name": "Words", "components": [{"type": "LocalisedText", "ID": "no_such_text"}]},
        {"name": "Heard", "components": [{"type": "SoundPlay", "soundName": "cookie"}]}
    ]})");
    SceneLoader(rt.resources()).BuildScene(document, "broken.json", scene);
    ContentCheck check;
    // The order counts and follows the document. 'Fine' and 'Heard' use names that exist and add
    // no line, and the nested object is given by its path, 'Box/Look'.
    EXPECT_EQ(check.MissingNames(scene),
              (std::vector<std::string>{
                  "object 'Box/Look': sprite 'level/no_such_picture' does not exist",
                  "object 'Moving': animation controller 'no_such_controller' does not exist",
                  "object 'Noise': sound 'no_such_sound' does not exist",
                  "object 'Words': text id 'no_such_text' does not exist",
              }));
}

}  // namespace
}  // namespace wr

namespace wr {
namespace {

/// An assets folder sharing the game's pictures, sounds, texts and prefabs, with levels of
/// the test's own.
class ContentCheckFolder : public ::testing::Test {
  protected:
    // The levels folder is a real one and the rest are links into the game's assets. Tests may
    // therefore write below levels, but a write through a link would change the shared files.
    void SetUp() override {
        fs::create_directories(root / "levels" / "solutions");
        for (const char* dir : {"art", "anim", "prefabs", "sounds", "text", "scenes"})
            fs::create_directory_symlink(DefaultAssetsDir() / dir, root / dir);
    }
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before a check reads it. The folder must exist already: a stream creates none and fails
    // silently.
    void Write(const fs::path& relative, const std::string& text) {
        std::ofstream(root / relative) << text;
    }
    ContentReport Check(bool quick) {
        ContentCheckOptions options;
        options.assetsDir = root;
        options.quick = quick;
        options.threads = 2;
        options.maxSimulations = 200;
        return ContentCheck(options).Run();
    }
    bool Reports(const ContentReport& report, const std::string& part) {
        for (const std::string& problem : report.problems)
            if (problem.find(part) != std::string::npos) return true;
        return false;
    }

    testing::TempDir folder;  // of its own: runs of the suite at once do not meet
    // Built from `folder`, which must stay declared above it.
    const fs::path root = folder.Path();
};

// Senior, Monster_1 and Junior stand in one column at x = 0. Popping Monster_1 lets Junior drop
// from -0.88 past the cookie at -1.85 towards Senior at -2.9, so one pop wins with the cookie, and
// the allowance is one.
constexpr const char* kDropLevel = R"({"format": 1, "objects": [
    {"name": "LevelCamera", "prefab": "LevelCamera"},
    {"name": "Universe", "prefab": "Universe", "components": [{"type": "Universe", "mainCamera": "LevelCamera"}]},
    {"name": "CountOfPops", "prefab": "CountOfPops", "components": [{"type": "CountOfPops", "countOfPop": 1}]},
    {"name": "Ground", "position": [0, -3.8], "components": [{"type": "BoxCollider2D", "size": [12, 0.6]},
        {"type": "SpriteRenderer", "sprite": "level/ground_8"}]},
    {"name": "Senior", "prefab": "Senior", "position": [0, -2.9]},
    {"name": "Monster_1", "prefab": "Monster", "position": [0, -1.82]},
    {"name": "Junior", "prefab": "Junior", "position": [0, -0.88]},
    {"name": "Cookie", "prefab": "Cookie", "position": [0, -1.85]},
    {"name": "DeadLine", "prefab": "DeadLine", "position": [0, -7]}]})";

TEST_F(ContentCheckFolder, AGoodLevelWithItsReplayPasses) {
    Write("levels/Level_9_1.json", kDropLevel);
    Write("levels/solutions/Level_9_1.json",
          R"({"format": 1, "level": "Level_9_1", "taps": [{"step": 10, "object": "Monster_1"}]})");
    const ContentReport report = Check(false);
    // The shared resources are other content's business here: only the level's own lines count.
    EXPECT_FALSE(Reports(report, "Level_9_1")) << ::testing::PrintToString(report.problems);
    // Must stop the test when it fails, since the lines below index the first entry.
    ASSERT_EQ(report.levels.size(), 1u);
    EXPECT_EQ(report.levels[0].level, "Level_9_1");
    EXPECT_EQ(report.levels[0].minimumPops, 1);
    EXPECT_EQ(report.levels[0].allowance, 1);
    EXPECT_TRUE(report.levels[0].hasCookie);
    EXPECT_TRUE(report.levels[0].threeStars);
    EXPECT_TRUE(report.levels[0].solved);
}

TEST_F(ContentCheckFolder, EachBrokenRuleIsReportedWithItsFile) {
    std::string missingPicture = kDropLevel;
    // 14 is the length of "level/ground_8"; the closing quote stays in place and the JSON stays
    // valid.
    missingPicture.replace(missingPicture.find("level/ground_8"), 14, "level/ground_99");
    Write("levels/Level_9_1.json", missingPicture);
    Write("levels/solutions/Level_9_1.json",
          R"({"format": 1, "level": "Level_9_1", "taps": [{"step": 10, "object": "Monster_1"}]})");
    // A replay that never taps: Junior stays up until the time limit.
    Write("levels/Level_9_2.json", kDropLevel);
    Write("levels/solutions/Level_9_2.json", R"({"format": 1, "level": "Level_9_2", "taps": []})");
    // Gets no solution file, which is its mistake.
    Write("levels/Level_9_3.json", kDropLevel);
    Write("levels/Level_9_4.json",
          R"({"format": 1, "objects": [{"name": "Junior", "prefab": "NoSuchPrefab"}]})");

    const ContentReport report = Check(true);
    EXPECT_FALSE(report.ok());
    EXPECT_TRUE(Reports(
        report, "Level_9_1.json: object 'Ground': sprite 'level/ground_99' does not exist"));
    EXPECT_TRUE(Reports(report, "does not win (undecided)"));
    EXPECT_TRUE(Reports(report, "Level_9_3.json: no usable replay"));
    EXPECT_TRUE(Reports(report, "NoSuchPrefab"));
    // Broken levels keep their entry in the report, even the one whose prefab is unknown.
    EXPECT_EQ(report.levels.size(), 4u);
}

}  // namespace
}  // namespace wr
