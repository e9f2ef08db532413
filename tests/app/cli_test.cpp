// The wobbleroot executable as a user runs it: exit codes, the store it leaves, bad stores.
#include <gtest/gtest.h>

#include <fstream>

#include "app/RunGame.h"
#include "platform/store/SqliteStore.h"
#include "support/TempDir.h"

namespace wr {
namespace {

using Outcome = test::GameRun;
using test::RunGame;

// Counts lines, not occurrences: a line with two matches adds one. A last line without a newline
// counts too, and empty text gives 0.
size_t CountLines(const std::string& text, const std::string& containing) {
    size_t count = 0, start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // Needed for the loop to end: npos + 1 wraps to 0 and would start again from the top. With
        // "a\nb" the second line has no newline, so end becomes 3, start becomes 4 and the loop
        // stops.
        if (end == std::string::npos) end = text.size();
        if (text.substr(start, end - start).find(containing) != std::string::npos) ++count;
        start = end + 1;
    }
    return count;
}

TEST(CommandLine, HeadlessRunSeedsTheStore) {
    testing::TempDir dir;
    const Outcome run = RunGame("--headless --seconds 5 --data-dir " + dir.Path().string());
    // An ASSERT, because after a failed run the store's contents would mean nothing.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto store = SqliteStore::Open(dir.Path() / "wobbleroot.db");
    EXPECT_EQ(store->GetInt("started"), 1);
    EXPECT_EQ(store->GetInt("energy"), 5);
    EXPECT_EQ(store->GetInt("alarmy"), 3);
    for (int tale = 1; tale <= 5; ++tale) {
        const std::string prefix = "stage_" + std::to_string(tale);
        EXPECT_EQ(store->GetInt(prefix + "_openLevel1"), 1);
        EXPECT_EQ(store->GetInt(prefix + "_openLevel2"), 0);
    }
}

// Exit code 2 stands for a command line that was refused, as opposed to 1 for a command that was
// understood but could not do its work.
TEST(CommandLine, WrongOptionsExitWithTwoAndSayWhy) {
    for (const char* arguments : {"--bogus", "--seconds -3", "--seconds abc", "--device toaster"}) {
        const Outcome run = RunGame(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.output.find("wobbleroot:"), std::string::npos) << run.output;
    }
    EXPECT_EQ(RunGame("--help").exitCode, 0);
    const Outcome version = RunGame("--version");
    EXPECT_EQ(version.exitCode, 0);
    // Adjacent literals are joined by the compiler, so WR_VERSION has to be defined as a string
    // literal.
    EXPECT_NE(version.output.find("wobbleroot " WR_VERSION), std::string::npos);
}

// Several numbers lie just past a type's range: 18446744073709551616 is 2^64, 2147483648 is 2^31,
// and 4294967297 is 2^32 + 1, which would turn into a plausible 1 if cut to 32 bits. The ''
// arguments reach the program as empty strings because RunGame passes the command through a shell.
TEST(CommandLine, ValuesPastTheirKindAreRefusedWithTheOptionNamed) {
    struct Case {
        const char* arguments;
        const char* option;
    };
    const Case cases[] = {
        {"--headless --seconds nan", "--seconds"},  // once ran for ever
        {"--headless --seconds inf", "--seconds"},
        {"--seed 18446744073709551616", "--seed"},  // once wrapped silently
        {"--seed -1", "--seed"},
        {"--data-dir ''", "--data-dir"},  // once wrote to the default folder
        {"play --taps ''", "--taps"},
        {"play --taps x.json --time-limit nan", "--time-limit"},
        {"play --taps x.json --seed 1e3", "--seed"},
        {"play --taps x.json 1 4294967297", "stage-level"},
        {"solve 1 1 --threads 4294967297", "--threads"},
        {"solve 1 1 --max-pops 2147483648", "--max-pops"},
        {"solve 1 1 --max-simulations 99999999999999999999", "--max-simulations"},
        {"solve --level ''", "--level"},
        {"check-content --threads 3000000000", "--threads"},
        {"screenshots ''", "dir"},
        {"screenshots out --size 1e3 200", "--size"},
    };
    for (const Case& c : cases) {
        // Bounded, so that a value taken for a run without end fails instead of hanging.
        const Outcome run = RunGame(c.arguments, "timeout 60");
        // timeout ends an overlong run with exit code 124, so such a run fails here.
        EXPECT_EQ(run.exitCode, 2) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find("wobbleroot:"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.option), std::string::npos) << c.arguments << "\n"
                                                                << run.output;
    }
}

TEST(CommandLine, ToolsRefuseAProgressAnotherGameIsUsing) {
    testing::TempDir dir;
    // Stays open until the test ends, since it plays the part of the other game. The tool must
    // find the store in use, stop with 1 and leave the coins alone.
    auto running = SqliteStore::Open(dir.Path() / "wobbleroot.db");
    running->SetInt("coins", 10);
    const Outcome run =
        RunGame("play --taps " WR_ASSETS_DIR "/levels/solutions/Level_1_1.json --data-dir " +
                dir.Path().string());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("wobbleroot play: " + (dir.Path() / "wobbleroot.db").string() +
                              ": another game is using this progress"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(running->GetInt("coins"), 10);
}

TEST(CommandLine, ScreenshotsIntoAFolderThatCannotBeMadeFailsClearly) {
    testing::TempDir dir;
    const auto file = dir.Path() / "a-file";
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // program starts.
    std::ofstream(file) << "in the way\n";
    // Two ways to be blocked: the target itself is a plain file, or a plain file stands where its
    // parent folder should be.
    for (const auto& target : {file, file / "below"}) {
        const Outcome run = RunGame("screenshots " + target.string() + " --size 320 200");
        EXPECT_EQ(run.exitCode, 1) << target;
        EXPECT_NE(run.output.find("cannot make the folder " + target.string()), std::string::npos)
            << run.output;
    }
}

// A store that cannot be read must not stop the game, nor may its bytes be lost. The run succeeds,
// mentions the renamed file on one line, and a new store takes over the old name.
TEST(CommandLine, AGarbageStoreIsMovedAsideAndTheGameStartsFresh) {
    testing::TempDir dir;
    const std::string garbage = "this is not a database, it is a shopping list\n";
    std::ofstream(dir.Path() / "wobbleroot.db") << garbage;
    const Outcome run = RunGame("--headless --seconds 1 --data-dir " + dir.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(CountLines(run.output, "wobbleroot.db.corrupt-"), 1u) << run.output;

    int asideFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        // find returns 0 only when the name starts with this text, so the new store and other
        // files in the folder are skipped.
        if (entry.path().filename().string().find("wobbleroot.db.corrupt-") != 0) continue;
        ++asideFiles;
        std::ifstream in(entry.path());
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
    }
    EXPECT_EQ(asideFiles, 1);
    EXPECT_EQ(SqliteStore::Open(dir.Path() / "wobbleroot.db")->GetInt("started"), 1);
}

}  // namespace
}  // namespace wr
