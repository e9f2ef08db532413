/*
 * Keeps clips in a temporary folder and reads them back by a key made from the description's text.
 * Entries of the wrong length must count as misses, and a further Save has to replace them whole.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/ClipCache.h"
#include "support/TempDir.h"

namespace wr {
namespace {

// Rises by 7 per value across both channels, so shifted or swapped samples would show. 300 frames
// give 600 values from -900 to 3293, within 16 bits.
AudioClip Ramp(int frames) {
    AudioClip clip;
    for (int i = 0; i < frames * 2; ++i) clip.samples.push_back(static_cast<int16_t>(i * 7 - 900));
    return clip;
}

TEST(ClipCacheTest, AClipReadsBackAsItWasKept) {
    testing::TempDir dir;
    ClipCache cache(dir.Path() / "sound");
    const uint64_t key = ClipCache::Key("{\"type\": \"effect\"}");
    EXPECT_FALSE(cache.Load(key)) << "nothing kept yet";
    cache.Save(key, Ramp(300));
    auto back = cache.Load(key);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->samples, Ramp(300).samples);
    EXPECT_EQ(back->sampleRate, 44100);
    EXPECT_EQ(back->channels, 2);
    // Nothing was saved under the neighbouring key, so it must miss although the folder holds an
    // entry.
    EXPECT_FALSE(cache.Load(key + 1)) << "another description is another entry";
}

TEST(ClipCacheTest, TheKeyFollowsTheDescriptionsBytes) {
    EXPECT_EQ(ClipCache::Key("abc"), ClipCache::Key("abc"));
    EXPECT_NE(ClipCache::Key("abc"), ClipCache::Key("abd"));
    EXPECT_NE(ClipCache::Key(""), ClipCache::Key(" "));
}

TEST(ClipCacheTest, DamagedEntriesAreMissesAndAreWrittenAgain) {
    testing::TempDir dir;
    ClipCache cache(dir.Path());
    const uint64_t key = ClipCache::Key("x");
    cache.Save(key, Ramp(100));
    const auto path = cache.EntryPath(key);
    // The undamaged size serves every case, because the same clip is saved each time.
    const auto size = std::filesystem::file_size(path);
    struct Damage {
        const char* what;
        std::uintmax_t keep;  ///< bytes kept
        bool append;          ///< one byte too many
    };
    for (const Damage& damage :
         {Damage{"cut short", size - 1, false}, Damage{"header only", 32, false},
          Damage{"empty", 0, false}, Damage{"a byte too many", size, true}}) {
        SCOPED_TRACE(damage.what);
        // Starts each case from a whole entry.
        cache.Save(key, Ramp(100));
        // For "a byte too many" keep is the full size, so this changes nothing and the append does
        // the damage.
        std::filesystem::resize_file(path, damage.keep);
        if (damage.append) std::ofstream(path, std::ios::app | std::ios::binary) << 'x';
        EXPECT_FALSE(cache.Load(key));
        cache.Save(key, Ramp(100));
        EXPECT_TRUE(cache.Load(key)) << "overwritten whole";
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().extension(), ".pcm16") << "no temporary file is left";
}

}  // namespace
}  // namespace wr
