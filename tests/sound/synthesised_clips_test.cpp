/*
 * Tests that sound clips described in JSON files are rendered on demand, shared and kept, and that
 * the game's sound manager can play them. Most tests write small descriptions into a temporary
 * folder, open a library on it with SynthesisedClips and look clips up by file name without the
 * extension. A library is shared per folder within the process, so a test that needs one with
 * nothing in memory has to use another folder. The last test uses the game's own sounds folder and
 * runs frames of a test runtime.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "audio/SynthesisedClips.h"
#include "game/GameCatalog.h"
#include "platform/audio/AudioClipLibrary.h"
#include "sound/SoundScene.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace wr {
namespace {

// With sustain 0 the sound ends after attack and decay, 0.001 + 0.05 = 0.051 seconds, which is why
// the first test can ask for more than 0.04.
constexpr const char* kBlip = R"({"format": 1, "type": "effect", "seed": 1,
  "voices": [{"wave": "sine", "freq": 880, "env": {"attack": 0.001, "decay": 0.05, "sustain": 0}}]})";

class SynthesisedClipsTest : public ::testing::Test {
  protected:
    // The stream is a temporary, so the file is flushed and closed when the statement ends and a
    // lookup right after it reads the whole text.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir.Path() / (name + ".json")) << text;
    }
    testing::TempDir dir;
};

TEST_F(SynthesisedClipsTest, RendersEachClipOnceOnFirstUseAndSharesItPerFolder) {
    Write("blip", kBlip);
    Write("blip2", R"({"format": 1, "type": "alias", "of": "blip"})");
    auto clips = SynthesisedClips(dir.Path());
    // The added "." spells the path differently but names the same folder, so libraries must not
    // be told apart by the raw path text.
    EXPECT_EQ(SynthesisedClips(dir.Path() / "."), clips) << "one library per folder and process";
    EXPECT_TRUE(clips->Names().empty()) << "nothing is rendered before it is asked for";
    auto blip = clips->Find("blip");
    ASSERT_TRUE(blip);
    EXPECT_GT(blip->Seconds(), 0.04);
    EXPECT_GT(blip->Peak(), 0.1f);
    EXPECT_EQ(clips->Find("blip"), blip);
    EXPECT_EQ(clips->Find("blip2"), blip) << "an alias shares the samples";
    EXPECT_FALSE(clips->Find("nothing"));
    EXPECT_FALSE(clips->Find("../blip"));
}

TEST_F(SynthesisedClipsTest, BrokenFilesAndAliasChainsHaveNoClip) {
    Write("blip", kBlip);
    Write("broken", R"({"format": 1, "type": "effect", "voices": [{"wave": "kazoo"}]})");
    Write("a", R"({"format": 1, "type": "alias", "of": "b"})");
    // The aliases a and b point at each other, so a lookup that simply followed them would never
    // end.
    Write("b", R"({"format": 1, "type": "alias", "of": "a"})");
    auto clips = SynthesisedClips(dir.Path());
    testing::LogCapture log;
    EXPECT_FALSE(clips->Find("broken"));
    EXPECT_FALSE(clips->Find("a"));
    EXPECT_FALSE(clips->Find("b"));
    EXPECT_TRUE(clips->Find("blip"));
    // Three lookups fail and three error lines are expected, so the good clip must add none.
    EXPECT_EQ(log.Lines("error").size(), 3u) << log.All();
}

// The held voice never dies away by itself; the fixed duration of 0.5 seconds sets the length, so
// it can be known without samples.
constexpr const char* kLoop = R"({"format": 1, "type": "effect", "seed": 1, "loop": true,
  "duration": 0.5, "voices": [{"wave": "sine", "freq": 220, "hold": true}]})";

TEST_F(SynthesisedClipsTest, ALoopsLengthComesFromItsDescriptionWithoutRendering) {
    Write("loop", kLoop);
    Write("loop2", R"({"format": 1, "type": "alias", "of": "loop"})");
    auto clips = SynthesisedClips(dir.Path());
    auto length = clips->Find("loop2", ClipDetail::Length);
    ASSERT_TRUE(length);
    EXPECT_FALSE(length->HasSamples()) << "nothing rendered for a length";
    // The same library has already answered with a clip without samples, and that answer must not
    // stand in for the full one now.
    auto rendered = clips->Find("loop2");
    ASSERT_TRUE(rendered);
    EXPECT_TRUE(rendered->HasSamples());
    EXPECT_EQ(rendered->Frames(), length->Frames()) << "the length is what the render gives";
    EXPECT_EQ(clips->Find("loop"), rendered);
    // A one-shot that ends where its sound dies away is rendered even for its length.
    Write("blip", kBlip);
    EXPECT_TRUE(clips->Find("blip", ClipDetail::Length)->HasSamples());
}

TEST_F(SynthesisedClipsTest, RenderedClipsAreKeptForTheNextProcess) {
    // Three folders with the same text share one cache folder, so each library starts with no clip
    // in memory and has only the cache in common with the others.
    testing::TempDir later, damaged, cache;
    for (const testing::TempDir* folder : {&dir, &later, &damaged})
        std::ofstream(folder->Path() / "blip.json") << kBlip;
    auto first = SynthesisedClips(dir.Path(), cache.Path())->Find("blip");
    ASSERT_TRUE(first);
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(cache.Path()))
        entries.push_back(entry.path());
    ASSERT_EQ(entries.size(), 1u) << "one entry, written whole";
    // Another folder of the same descriptions is what a later process sees.
    std::filesystem::resize_file(entries[0], std::filesystem::file_size(entries[0]) - 2);
    // The entry is now two bytes short, the size of one sample, and must not be accepted as a
    // shorter clip.
    auto again = SynthesisedClips(damaged.Path(), cache.Path())->Find("blip");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->samples, first->samples) << "a damaged entry is rendered again";
    // An entry is 32 bytes plus two per sample, so 1000 samples take 2032; the full size shows
    // that the damaged entry was replaced.
    EXPECT_EQ(std::filesystem::file_size(entries[0]), 32 + first->samples.size() * 2);
    auto read = SynthesisedClips(later.Path(), cache.Path())->Find("blip");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->samples, first->samples);
}

TEST(SynthesisedGameSounds, TheSoundManagerPlaysTheSynthesisersClick) {
    RegisterGameTypes();
    test::TestRuntime game;
    game.runtime.scenes().CreateScene("Game");
    auto* audio = game.runtime.AddSystem<AudioSystem>(
        game.runtime, SynthesisedClips(DefaultAssetsDir() / "sounds"));
    GameObject* o = game.runtime.CreateObject("SoundManager");
    // The object stays inactive until the sound names are set, so the component first becomes
    // active with its list filled.
    o->SetActive(false);
    auto* sound = o->AddComponent<SoundManager>();
    sound->sounds = {"button_1", "button_2", "tapByOther"};
    o->SetActive(true);
    game.Frames(1);
    // Click is static and is given no component; its sound is expected in soundClips_ch3, while
    // channel First fills soundClips_ch1.
    SoundManager::Click();
    sound->PlayFX("tapByOther", SoundFXChannel::First);
    ASSERT_EQ(sound->soundClips_ch3.size(), 1u);
    ASSERT_EQ(sound->soundClips_ch1.size(), 1u);
    EXPECT_TRUE(sound->soundClips_ch3[0]->source()->isPlaying());
    EXPECT_GT(sound->soundClips_ch3[0]->source()->clipLength(), 0.02);
    EXPECT_LT(sound->soundClips_ch3[0]->source()->clipLength(), 1.0) << "a click is short";
    EXPECT_EQ(audio->activeSourceCount(), 2u);
    // The test stops nothing itself: both lists must have emptied within these 90 frames as the
    // sounds end.
    game.Frames(90);
    EXPECT_TRUE(sound->soundClips_ch3.empty() && sound->soundClips_ch1.empty());
}

}  // namespace
}  // namespace wr
