#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/AudioClipLibrary.h"
#include "support/Gate.h"

namespace wr {
namespace {

/// A loader that counts how often each name is made; "none" has no clip.
struct CountingLoader {
    std::mutex mutex;
    std::map<std::string, int> calls;

    AudioClipLibrary::Loader Make() {
        return [this](const std::string& name) -> std::optional<AudioClip> {
            {
                std::lock_guard lock(mutex);
                ++calls[name];
            }
            if (name == "none") return std::nullopt;
            AudioClip clip;
            clip.samples.assign(2 * 4410, 8192);
            return clip;
        };
    }
    int Calls(const std::string& name) {
        std::lock_guard lock(mutex);
        return calls[name];
    }
};

TEST(AudioClipLibraryPrefetch, PrefetchedClipsAreMadeOnceAndSharedWithFind) {
    CountingLoader counter;
    AudioClipLibrary library(counter.Make());
    library.Prefetch({"a", "none", "b"});
    library.Prefetch({"c"});  // ignored: one prefetch per library
    // Asked while the prefetch may still be busy with it: waits instead of making it again.
    auto a = library.Find("a");
    auto b = library.Find("b");
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_EQ(library.Find("a"), a);
    EXPECT_FALSE(library.Find("none"));
    EXPECT_EQ(counter.Calls("a"), 1);
    EXPECT_EQ(counter.Calls("b"), 1);
    EXPECT_EQ(counter.Calls("none"), 1) << "a missing name is remembered";
    EXPECT_EQ(counter.Calls("c"), 0);
}

TEST(AudioClipLibraryPrefetch, GamesAskingAtOnceShareOneMaking) {
    CountingLoader counter;
    AudioClipLibrary library(counter.Make());
    std::vector<std::shared_ptr<const AudioClip>> found(8);
    std::vector<std::thread> games;
    for (std::size_t i = 0; i < found.size(); ++i)
        games.emplace_back([&, i] { found[i] = library.Find("shared"); });
    for (auto& game : games) game.join();
    EXPECT_EQ(counter.Calls("shared"), 1);
    for (const auto& clip : found) EXPECT_EQ(clip, found[0]);
}

TEST(AudioClipLibraryPrefetch, DestroyingTheLibraryStopsItsPrefetch) {
    CountingLoader counter;
    std::vector<std::string> names;
    for (int i = 0; i < 200; ++i) names.push_back("clip" + std::to_string(i));
    {
        AudioClipLibrary library(counter.Make());
        library.Prefetch(names);
    }
    // Stopped after the clip it was making (joined, so the loader is not called after this);
    // nothing is made twice.
    for (const auto& name : names) EXPECT_LE(counter.Calls(name), 1) << name;
}

/// Makes "loop" by its length alone when that is asked, and its samples only once the gate is
/// open; counts both.
struct GatedLoader {
    test::Gate gate;
    test::Gate makingSamples;  ///< opened when the samples are being made
    std::mutex mutex;
    std::map<ClipDetail, int> calls;

    AudioClipLibrary::SharedLoader Make() {
        return [this](const std::string&, ClipDetail detail) {
            {
                std::lock_guard lock(mutex);
                ++calls[detail];
            }
            AudioClip clip;
            if (detail == ClipDetail::Length) {
                clip.lengthFrames = 4410;
            } else {
                makingSamples.Open();
                gate.Pass();
                clip.samples.assign(2 * 4410, 8192);
            }
            return std::make_shared<const AudioClip>(std::move(clip));
        };
    }
};

TEST(AudioClipLibraryPrefetch, ALengthIsAnsweredWithoutSamplesAndNeverWaitsForThem) {
    GatedLoader loader;
    AudioClipLibrary library;
    library.SetSharedLoader(loader.Make());
    EXPECT_FALSE(library.FindMade("loop")) << "not made yet: the background thread makes it";
    loader.makingSamples.Pass();
    // The samples are being made (and held up): the length is answered all the same.
    auto length = library.Find("loop", ClipDetail::Length);
    ASSERT_TRUE(length);
    EXPECT_FALSE(length->HasSamples());
    EXPECT_DOUBLE_EQ(length->Seconds(), 0.1);
    EXPECT_EQ(library.Find("loop", ClipDetail::Length), length) << "held, not made again";
    loader.gate.Open();
    auto full = library.Find("loop");  // waits for the making under way
    ASSERT_TRUE(full);
    EXPECT_TRUE(full->HasSamples());
    EXPECT_EQ(full->Frames(), length->Frames());
    EXPECT_EQ(library.FindMade("loop"), full);
    EXPECT_EQ(library.Find("loop", ClipDetail::Length), full) << "the samples answer a length";
    std::lock_guard lock(loader.mutex);
    EXPECT_EQ(loader.calls[ClipDetail::Samples], 1);
    EXPECT_EQ(loader.calls[ClipDetail::Length], 1);
}

}  // namespace
}  // namespace wr
