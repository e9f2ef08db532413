// Start-up as the timing runs see it: --quit-when-ready stops once the main menu is drawn, and
// the pictures rendered on the way are kept for the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/RunGame.h"
#include "support/TempDir.h"

namespace wr {
namespace {

namespace fs = std::filesystem;

// Counts the .argb files lying directly in dir. A missing or unreadable folder sets ec and ends
// the loop before its first round, so a run that wrote nothing counts as 0 instead of throwing.
size_t Entries(const fs::path& dir) {
    std::error_code ec;
    size_t count = 0;
    // The loop steps with increment(ec) because a plain ++ would throw on a read error.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        count += it->path().extension() == ".argb";
    return count;
}

TEST(Startup, QuitWhenReadyStopsAtTheMainMenuAndKeepsTheRastersForTheNextStart) {
    testing::TempDir dir;
    const fs::path cache = dir.Path() / "raster";
    const std::string arguments = "--headless --quit-when-ready --verbose --data-dir " +
                                  dir.Path().string() + " --cache-dir " + cache.string();
    const test::GameRun cold = test::RunGame(arguments);
    ASSERT_EQ(cold.exitCode, 0) << cold.output;
    EXPECT_NE(cold.output.find("main menu ready after"), std::string::npos) << cold.output;
    const size_t kept = Entries(cache);
    EXPECT_GT(kept, 0u);

    // The second start finds every raster it needs: nothing new is written.
    const test::GameRun warm = test::RunGame(arguments);
    ASSERT_EQ(warm.exitCode, 0) << warm.output;
    // A raster missed in the cache and written under a new name would raise the count above kept.
    EXPECT_EQ(Entries(cache), kept);
}

TEST(Startup, AWindowedGameReachesTheMainMenuAndTheSplashSetsItsResolution) {
    testing::TempDir dir;
    // Without --headless the game goes through SDL's video and audio; the two driver variables let
    // it do so with no screen or sound card.
    const test::GameRun run = test::RunGame(
        "--quit-when-ready --verbose --cache-dir none --data-dir " + dir.Path().string(),
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("main menu ready after"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("no display resolution"), std::string::npos) << run.output;
}

TEST(Startup, RastersGoToTheXdgCacheFolderUnlessToldNone) {
    const struct {
        const char* option;
        bool kept;
    } cases[] = {{"", true}, {"--cache-dir none", false}};
    for (const auto& c : cases) {
        // A new folder for each case, so that rasters kept by the first cannot be counted in the
        // second.
        testing::TempDir dir;
        const fs::path xdg = dir.Path() / "xdg";
        const test::GameRun run = test::RunGame(std::string("--headless --quit-when-ready ") +
                                                    c.option + " --data-dir " + dir.Path().string(),
                                                "XDG_CACHE_HOME=" + xdg.string());
        ASSERT_EQ(run.exitCode, 0) << c.option << run.output;
        // With "none" the folder need not exist: Entries gives 0, and 0 > 0 matches kept = false.
        EXPECT_EQ(Entries(xdg / "wobbleroot" / "raster") > 0, c.kept) << c.option;
    }
}

}  // namespace
}  // namespace wr
