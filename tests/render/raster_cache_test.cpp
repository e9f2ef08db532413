// Rasters kept on disk between runs: what is read back, what counts as a miss, damaged entries,
// a folder that cannot be written, and the sprite cache that uses it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/render/RasterCache.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/SpriteCache.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace wr {
namespace {

namespace fs = std::filesystem;

// Pixel values depend on the seed and the running index, not on the row, so Pattern(8, 4, 1)
// equals the first 32 pixels of Pattern(8, 8, 1). The sum wraps at 32 bits, and the OR keeps the
// top bit set in each pixel.
Raster Pattern(int width, int height, uint32_t seed) {
    Raster r;
    r.width = width;
    r.height = height;
    for (int i = 0; i < width * height; ++i)
        r.pixels.push_back(0x80000000u | (seed * 2654435761u + i));
    return r;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error, so callers have to check for that.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream is closed at the end of the statement, so the bytes can be read back as
// soon as this returns. It makes no folders; the parent must exist already.
void WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

struct RasterCacheTest : ::testing::Test {
    testing::TempDir temp;
    fs::path Dir() const { return temp.Path() / "raster"; }
    /// Saves `raster` through a cache of its own, for a screen of the raster's size, and waits
    /// for the write.
    void Keep(uint64_t hash, const Raster& raster) {
        // This cache ends with the call, so a later Load through another object has to find the
        // raster on disk.
        RasterCache cache(Dir());
        cache.Save(hash, raster.width, raster.height, raster);
        cache.Flush();
    }
};

TEST_F(RasterCacheTest, OnlyTheSameContentOnTheSameScreenSizeIsReadBack) {
    const Raster kept = Pattern(24, 16, 7);
    Keep(0xABCDEF, kept);
    RasterCache cache(Dir());
    const auto back = cache.Load(0xABCDEF, 24, 16);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 24);
    EXPECT_EQ(back->height, 16);
    EXPECT_EQ(back->pixels, kept.pixels);

    // Each row departs from the kept key in its own way. 16 x 24 has the same 384 pixels as 24 x
    // 16, so comparing pixel counts would not be enough, and 0xABCDEE differs from the kept hash
    // in one bit.
    const struct {
        uint64_t hash;
        int width, height;
    } misses[] = {{0xABCDEF, 32, 16}, {0xABCDEF, 16, 24}, {0xABCDEE, 24, 16}, {0xABCDEF, 0, 0}};
    for (const auto& m : misses)
        EXPECT_FALSE(cache.Load(m.hash, m.width, m.height))
            << m.hash << " " << m.width << "x" << m.height;
    EXPECT_FALSE(RasterCache(temp.Path() / "never-made").Load(0xABCDEF, 24, 16));
}

TEST_F(RasterCacheTest, ADamagedEntryIsAMissAndTheNextSaveReplacesIt) {
    const Raster kept = Pattern(8, 8, 1);
    Keep(1, kept);
    RasterCache probe(Dir());
    const fs::path entry = probe.EntryPath(1, 8, 8);
    const std::string good = ReadAll(entry);
    // ReadAll returns an empty string for a missing file, and the damaged versions below are cut
    // from these bytes.
    ASSERT_FALSE(good.empty());
    // An entry for another size under this one's name: the header does not match the key.
    Keep(1, Pattern(8, 4, 1));
    const std::string otherSize = ReadAll(probe.EntryPath(1, 8, 4));

    // The garbage row has exactly the length of a good entry, so a check of the file size alone
    // would let it through.
    const struct {
        const char* what;
        std::string bytes;
    } damages[] = {
        {"empty", ""},
        {"cut in the header", good.substr(0, 10)},
        {"cut in the pixels", good.substr(0, good.size() - 1)},
        {"a byte too many", good + "x"},
        {"garbage", std::string(good.size(), '\x5A')},
        {"another size's entry", otherSize},
    };
    for (const auto& d : damages) {
        // Each round overwrites the entry, expects a miss, saves again and expects the good
        // pixels. The caches used for loading are temporaries, so neither Load can be answered
        // from what an earlier object held in memory.
        WriteAll(entry, d.bytes);
        EXPECT_FALSE(RasterCache(Dir()).Load(1, 8, 8)) << d.what;
        Keep(1, kept);
        const auto back = RasterCache(Dir()).Load(1, 8, 8);
        ASSERT_TRUE(back) << d.what;
        EXPECT_EQ(back->pixels, kept.pixels) << d.what;
    }
    // Saving over damaged entries must leave no other kind of file in the folder, such as a
    // half-written one.
    for (const auto& file : fs::directory_iterator(Dir()))
        EXPECT_EQ(file.path().extension(), ".argb") << "left behind: " << file.path();
}

TEST_F(RasterCacheTest, AFolderThatCannotBeMadeIsReportedOnceAndNothingFails) {
    // A plain file takes the place of the parent folder, so making "raster" below it fails
    // whatever rights the user running the test has.
    WriteAll(temp.Path() / "file", "a file where the folder should go");
    testing::LogCapture log;
    {
        // The log is captured before this cache exists and counted after it is gone, so warnings
        // from its constructor and destructor would count too.
        RasterCache cache(temp.Path() / "file" / "raster");
        cache.Save(5, 4, 4, Pattern(4, 4, 5));
        cache.Save(6, 4, 4, Pattern(4, 4, 6));
        cache.Flush();
        EXPECT_FALSE(cache.Load(5, 4, 4));
    }
    EXPECT_EQ(log.Lines("warning").size(), 1u) << log.All();
}

TEST_F(RasterCacheTest, AFullFolderLosesTheEntriesWrittenLongestAgo) {
    Keep(1, Pattern(16, 16, 1));
    Keep(2, Pattern(16, 16, 2));
    RasterCache cache(Dir());
    const auto now = fs::file_time_type::clock::now();
    // Write times are set by hand because two quick saves could end up with the same one. Entry 1
    // becomes the oldest, entry 2 a day younger.
    fs::last_write_time(cache.EntryPath(1, 16, 16), now - std::chrono::hours(48));
    fs::last_write_time(cache.EntryPath(2, 16, 16), now - std::chrono::hours(24));
    // That is 2 * (1024 + 32) = 2112 bytes.
    cache.budgetBytes = 2 * (16 * 16 * 4 + 32);  // room for two entries
    cache.Save(3, 16, 16, Pattern(16, 16, 3));
    cache.Flush();
    EXPECT_FALSE(fs::exists(cache.EntryPath(1, 16, 16)));
    // Both older entries have to go, not just the oldest, although the budget is reckoned for two.
    // The one just saved stays.
    EXPECT_FALSE(fs::exists(cache.EntryPath(2, 16, 16)));
    EXPECT_TRUE(cache.Load(3, 16, 16));
}

TEST(RasterCacheDirTest, FollowsTheXdgCacheFolderElseHome) {
    const char* savedXdg = std::getenv("XDG_CACHE_HOME");
    // The value is copied because setenv may invalidate the pointer from getenv. After this the
    // pointer is only tested for null, which tells an unset variable from an empty one.
    const std::string xdg = savedXdg ? savedXdg : "";
    setenv("XDG_CACHE_HOME", "/tmp/xdg-cache", 1);
    EXPECT_EQ(RasterCache::DefaultDir(), fs::path("/tmp/xdg-cache/wobbleroot/raster"));
    // An empty variable counts as unset, so the folder under HOME is expected.
    setenv("XDG_CACHE_HOME", "", 1);
    const char* home = std::getenv("HOME");
    if (home && *home) {
        EXPECT_EQ(RasterCache::DefaultDir(), fs::path(home) / ".cache" / "wobbleroot" / "raster");
    }
    if (savedXdg)
        setenv("XDG_CACHE_HOME", xdg.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
}

// The sprite cache over a disk cache: a second game reads the raster back instead of rendering,
// draws the same pixels, and renders again once the picture's file has changed.
struct DiskSpritesTest : ::testing::Test {
    testing::TempDir temp;
    void SetUp() override {
        // The folders must be there before Art runs, since WriteAll does not create them.
        fs::create_directories(temp.Path() / "assets" / "art");
        Art(R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">)"
            R"(<rect width="32" height="32" fill="#1f4fd8"/><circle cx="16" cy="16" r="9" fill="#e23b3b"/></svg>)");
    }
    void Art(const std::string& svg) { WriteAll(temp.Path() / "assets" / "art" / "dot.svg", svg); }

    struct Drawn {
        SpriteCache::Stats stats;
        Raster pixels;
    };
    /// Draws "dot" over a fresh device whose sprites keep their rasters on disk, at each of
    /// `sizes` in turn (pixels a side), the last one filling the screen.
    Drawn Draw(std::initializer_list<int> sizes = {64}) {
        // The device lives for one call, so nothing in its memory reaches the next Draw; only the
        // files under `temp` carry over.
        auto device = RenderDevice::CreateHeadless(64, 64, temp.Path() / "assets");
        EXPECT_TRUE(device);
        // ASSERT_TRUE cannot be used in a function that returns a value, hence the check and the
        // empty result.
        if (!device) return {};
        device->sprites().UseDiskCache(temp.Path() / "raster");
        device->BeginFrame();
        device->Clear({0, 0, 0, 1});
        for (const int side : sizes) {
            const float s = static_cast<float>(side);
            device->Draw(device->sprites().Get("dot", side, side), Quad{{32, 32}, {s, s}},
                         {1, 1, 1, 1});
        }
        device->sprites().FlushDiskCache();
        return {device->sprites().stats(), device->ReadFrame()};
    }
};

TEST_F(DiskSpritesTest, ASecondGameReadsTheRasterBackAndDrawsTheSamePixels) {
    const Drawn first = Draw();
    EXPECT_EQ(first.stats.rasterizations, 1);
    EXPECT_EQ(first.stats.diskHits, 0);
    const Drawn second = Draw();
    EXPECT_EQ(second.stats.rasterizations, 0);
    EXPECT_EQ(second.stats.diskHits, 1);
    EXPECT_EQ(second.pixels.pixels, first.pixels.pixels);

    // The name and the picture's size stay the same and only the drawing differs, so a key made of
    // those two alone would wrongly hit the old raster.
    Art(R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">)"
        R"(<rect width="32" height="32" fill="#20a040"/></svg>)");
    const Drawn changed = Draw();
    EXPECT_EQ(changed.stats.rasterizations, 1);
    EXPECT_EQ(changed.stats.diskHits, 0);
    EXPECT_NE(changed.pixels.pixels, first.pixels.pixels);
}

TEST_F(DiskSpritesTest, APictureKeepsOneRasterPerScreenSizeTheLargestDrawn) {
    const Drawn first = Draw({32, 128});
    EXPECT_EQ(first.stats.rasterizations, 2);
    size_t entries = 0;
    // The comparison adds 1 for an .argb file and 0 for another.
    for (const auto& file : fs::directory_iterator(temp.Path() / "raster"))
        entries += file.path().extension() == ".argb";
    EXPECT_EQ(entries, 1u) << "one entry for the picture on this screen";
    // The next game draws it small first: the large raster kept serves both sizes.
    const Drawn second = Draw({32, 128});
    EXPECT_EQ(second.stats.rasterizations, 0);
    // One hit for two sizes: the raster read for the request of 32 stays in memory and answers the
    // one of 128.
    EXPECT_EQ(second.stats.diskHits, 1);
    EXPECT_EQ(second.pixels.pixels, first.pixels.pixels);
}

}  // namespace
}  // namespace wr
