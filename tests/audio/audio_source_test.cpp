/*
 * Plays silent clips through AudioSystem and checks two sides of each step: what the source says
 * of itself, and what the output was told about its voice. RecordingBackend writes the second side
 * into an OutputLog that the test shares. Clip time moves only when a test steps frames, 60 to the
 * second, so every end and wrap falls on a known frame. The later tests take the clip library by
 * itself, then hold its sample making behind a gate to show that playing does not wait for it, and
 * last read source fields through the component registry.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Registration.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "support/Gate.h"
#include "support/LogCapture.h"
#include "support/TestRuntime.h"

namespace wr {
namespace {

// Two zero samples per frame: 0.25 s at 44100 gives 11025 frames and 22050 samples. Rounding keeps
// a product that lands just under a whole number from losing a frame.
AudioClip Silence(double seconds, int rate = 44100) {
    AudioClip clip;
    clip.sampleRate = rate;
    clip.channels = 2;
    clip.samples.assign(static_cast<size_t>(std::lround(seconds * rate)) * 2, 0.0f);
    return clip;
}

/// What the output was told, for checks on the voices behind the sources.
struct OutputLog {
    // stopped and finished stay set once given, and tell a cut from a natural end; paused follows
    // the last Pause or Resume. A restarted source gets a new entry, so the old voice's fate can
    // still be read.
    struct Voice {
        bool loop = false;
        float gain = 0;
        bool paused = false;
        bool stopped = false;   ///< cut off
        bool finished = false;  ///< ran to its end
    };
    std::vector<Voice> voices;  ///< by voice id - 1
};

// Hands out voice ids from 1 upwards, which leaves 0 free for "no voice", as the device backend
// uses it for an empty clip.
class RecordingBackend final : public AudioBackend {
  public:
    explicit RecordingBackend(std::shared_ptr<OutputLog> log) : log_(std::move(log)) {}
    const char* name() const override { return "recording"; }
    Voice Start(const std::shared_ptr<const AudioClip>&, bool loop, float gain) override {
        // Only loop and gain are given, the other flags start false. The size after the push is
        // the id: the first voice lies at index 0 and is called 1.
        log_->voices.push_back({loop, gain});
        return static_cast<Voice>(log_->voices.size());
    }
    void SetGain(Voice v, float gain) override { At(v).gain = gain; }
    void Pause(Voice v) override { At(v).paused = true; }
    void Resume(Voice v) override { At(v).paused = false; }
    void Stop(Voice v) override { At(v).stopped = true; }
    void Finished(Voice v) override { At(v).finished = true; }

  private:
    // The expectations only record a failure and go on, so at() does the guarding: it throws for
    // an id past the end, and for id 0 too, where v - 1 wraps to a huge index.
    OutputLog::Voice& At(Voice v) {
        EXPECT_GE(v, 1u);
        EXPECT_LE(v, log_->voices.size());
        return log_->voices.at(v - 1);
    }
    std::shared_ptr<OutputLog> log_;
};

// The member initializers run in the order of declaration and before the constructor body, so the
// body can already use rt and output.
class AudioSourceTest : public ::testing::Test {
  protected:
    AudioSourceTest() {
        rt.scenes().CreateScene("Test");
        auto clips = std::make_shared<AudioClipLibrary>();
        clips->Add("quarter", Silence(0.25));
        clips->Add("music", Silence(1.0));
        audio = rt.AddSystem<AudioSystem>(rt, clips, std::make_unique<RecordingBackend>(output));
    }

    // The fields are filled in after AddComponent, and nothing sounds until the test calls Play.
    AudioSource* MakeSource(const std::string& clip, bool loop = false,
                            GameObject* parent = nullptr) {
        auto* source = rt.CreateObject("sound_" + clip, parent)->AddComponent<AudioSource>();
        source->clip = clip;
        source->loop = loop;
        return source;
    }

    void Frames(int n) { game.Frames(n); }

    // Must stay above rt, which is bound to its runtime. Being first, it is also destroyed last of
    // these members.
    test::TestRuntime game;
    Runtime& rt = game.runtime;
    // Shared with the backend, so the records can be read here whatever becomes of the backend.
    std::shared_ptr<OutputLog> output = std::make_shared<OutputLog>();
    AudioSystem* audio = nullptr;
};

TEST_F(AudioSourceTest, OneShotPlaysForItsClipLengthOnRealTime) {
    // Stopped and tripled game time must give the same frame counts as normal time, because clips
    // run on real time.
    for (float scale : {1.0f, 0.0f, 3.0f}) {
        SCOPED_TRACE(scale);
        rt.SetTimeScale(scale);
        AudioSource* s = MakeSource("quarter");
        s->Play();
        EXPECT_TRUE(s->isPlaying());
        EXPECT_DOUBLE_EQ(s->clipLength(), 0.25);
        // 14 frames are 0.233 s, just short of the clip's 0.25 s.
        Frames(14);
        EXPECT_TRUE(s->isPlaying());
        EXPECT_NEAR(s->time(), 14 / 60.0, 1e-9);
        Frames(1);  // 15 frames are a quarter of a second
        EXPECT_FALSE(s->isPlaying());
        EXPECT_FALSE(s->isPaused());
        EXPECT_EQ(s->time(), 0);
        EXPECT_TRUE(output->voices.back().finished) << "a natural end lets the tail play out";
        EXPECT_FALSE(output->voices.back().stopped);
        EXPECT_EQ(audio->activeSourceCount(), 0u);
    }
}

// Plays its clip from the first Update, as the sound manager's sources are started.
class PlayInUpdate : public Component {
  public:
    // The first Update starts the source; each later one only looks for the end and notes the
    // first frame that sees it. The return keeps an ended clip from being played again.
    void Update() override {
        if (playedAt >= 0) {
            if (endedAt < 0 && !source->isPlaying()) endedAt = runtime().time().frameCount;
            return;
        }
        playedAt = runtime().time().frameCount;
        source->Play();
    }
    AudioSource* source = nullptr;
    // Negative means "not yet" in both fields; Update chooses its branch by it.
    long long playedAt = -1;
    long long endedAt = -1;
};

// Had the frame of Play itself counted, the clip would end in frame playedAt + 14 and be seen at +
// 15; the expected 16 pins down the later start.
TEST_F(AudioSourceTest, ClipTimeCountsFromTheFrameAfterPlay) {
    AudioSource* s = MakeSource("quarter");
    auto* player = s->gameObject().AddComponent<PlayInUpdate>();
    player->source = s;
    Frames(30);
    ASSERT_GE(player->playedAt, 1);
    // Ended in the tween phase of frame playedAt + 15, seen by Update one frame later.
    EXPECT_EQ(player->endedAt, player->playedAt + 16);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndWraps) {
    AudioSource* s = MakeSource("quarter", true);
    s->Play();
    // 186 frames are 3.1 s: twelve rounds of 0.25 s take 180 frames, and 6 frames of the
    // thirteenth are left.
    Frames(60 * 3 + 6);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 6 / 60.0, 1e-6);
    EXPECT_TRUE(output->voices.back().loop);
    // The flag is taken at Play: clearing it lets the running loop go on.
    s->loop = false;
    // Four more whole rounds, so the loop has passed its end with the flag already cleared.
    Frames(60);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, PauseHaltsTheClipUntilUnPause) {
    AudioSource* s = MakeSource("quarter");
    s->Play();
    // 5 frames now and 9 after the pause make 14, one short of the end; the next frame completes
    // the 15. The 100 paused frames between must add nothing.
    Frames(5);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    EXPECT_TRUE(output->voices.back().paused);
    Frames(100);
    EXPECT_TRUE(s->isPaused());
    EXPECT_NEAR(s->time(), 5 / 60.0, 1e-9);
    s->Pause();  // again: nothing changes
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FALSE(output->voices.back().paused);
    Frames(9);
    EXPECT_TRUE(s->isPlaying());
    Frames(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, FinishedOrStoppedSourcesDoNotComeBack) {
    AudioSource* s = MakeSource("quarter");
    // Pausing before the first Play must leave no paused state behind for a later UnPause to act
    // on.
    s->Pause();
    EXPECT_FALSE(s->isPaused()) << "only a playing source can be held";
    s->Play();
    Frames(20);
    ASSERT_FALSE(s->isPlaying());
    // The sound manager resumes every entry every frame; an ended one must stay ended.
    s->UnPause();
    s->Pause();
    s->UnPause();
    EXPECT_FALSE(s->isPlaying());
    // Still the one voice from the single Play: neither UnPause started another.
    EXPECT_EQ(output->voices.size(), 1u);
}

TEST_F(AudioSourceTest, StopEndsAtOnceAndPlayRestartsFromTheBeginning) {
    AudioSource* s = MakeSource("music", true);
    s->Play();
    Frames(10);
    // The checks follow with no frame between, so Stop has to reset the time and cut the voice
    // within the call.
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
    EXPECT_TRUE(output->voices[0].stopped);
    s->Stop();  // stopping a stopped source is harmless

    s->Play();
    Frames(3);
    s->Pause();
    s->Play();  // from a pause too: a new voice from the start
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
    // One voice for each of the three Play calls that started something; the Play during the pause
    // cuts off voice 1 instead of resuming it.
    ASSERT_EQ(output->voices.size(), 3u);
    EXPECT_TRUE(output->voices[1].stopped);
    EXPECT_FALSE(output->voices[2].stopped);
    EXPECT_EQ(audio->activeSourceCount(), 1u);
}

TEST_F(AudioSourceTest, MissingClipPlaysNothingAndIsLoggedOnce) {
    testing::LogCapture log;
    AudioSource* a = MakeSource("no_such_clip");
    AudioSource* b = MakeSource("no_such_clip");
    a->Play();
    b->Play();
    // Three tries by two sources share one missing name, and the log must still hold a single
    // warning.
    a->Play();
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying());
    Frames(1);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_TRUE(output->voices.empty());
    const auto warnings = log.Lines("warning");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no_such_clip"), std::string::npos);

    // An empty clip name means there is nothing to play: the count of warnings stays at the 1 from
    // before.
    AudioSource* none = MakeSource("");
    none->Play();
    EXPECT_FALSE(none->isPlaying());
    EXPECT_EQ(log.Lines("warning").size(), 1u) << "a source without a clip is not an error";
}

TEST_F(AudioSourceTest, DestroyedOrSwitchedOffSourcesStop) {
    GameObject* manager = rt.CreateObject("SoundManager");
    AudioSource* child = MakeSource("music", true, manager);
    AudioSource* other = MakeSource("music", true);
    // The order of these calls fixes the voice indexes below: child is 0, other is 1.
    child->Play();
    other->Play();
    Frames(2);
    // Only the parent is destroyed; the child's source has to end with it, while the unrelated one
    // plays on. The frame after it lets the destruction take effect before the voices are read.
    rt.Destroy(manager);
    Frames(1);
    EXPECT_TRUE(output->voices[0].stopped);
    EXPECT_FALSE(output->voices[1].stopped);
    EXPECT_EQ(audio->activeSourceCount(), 1u);

    // Switching off works at once: the voice is checked without running a frame.
    other->gameObject().SetActive(false);
    EXPECT_FALSE(other->isPlaying());
    EXPECT_TRUE(output->voices[1].stopped);
    // Opened only here, so that the one warning counted is that of the refused Play.
    testing::LogCapture log;
    other->Play();
    EXPECT_FALSE(other->isPlaying()) << "a switched-off source cannot start";
    EXPECT_EQ(log.Lines("warning").size(), 1u);
    EXPECT_EQ(audio->activeSourceCount(), 0u);
}

TEST_F(AudioSourceTest, UnloadedSceneStopsItsSources) {
    Scene& level = rt.scenes().CreateScene("Level_1_1");
    // Created through the level and not the runtime, so the source belongs to the scene about to
    // be unloaded.
    GameObject* o = level.CreateObject("sound_quarter");
    auto* s = o->AddComponent<AudioSource>();
    s->clip = "music";
    s->loop = true;
    s->Play();
    ASSERT_TRUE(s->isPlaying());
    rt.scenes().UnloadSceneAsync("Level_1_1");
    // The unload is asynchronous and needs frames to complete. From here on only the log and the
    // count are read, because s goes away with its scene.
    Frames(3);
    ASSERT_FALSE(rt.scenes().GetSceneByName("Level_1_1"));
    EXPECT_TRUE(output->voices[0].stopped);
    EXPECT_EQ(audio->activeSourceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWheneverSwitchedOn) {
    GameObject* o = rt.CreateObject("Jingle");
    // Switched off before the component is added, so that clip and playOnAwake are set by the time
    // the object first becomes active.
    o->SetActive(false);
    auto* s = o->AddComponent<AudioSource>();
    s->clip = "quarter";
    s->playOnAwake = true;
    EXPECT_FALSE(s->isPlaying());
    o->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    // Twice the clip's 15 frames, so the second switching on has to start it afresh.
    Frames(30);
    EXPECT_FALSE(s->isPlaying());
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, GroupGainAppliesToTheEffectiveVolume) {
    AudioSource* music = MakeSource("music", true);
    music->mixerGroup = "Music";
    music->volume = 0.5f;
    AudioSource* fx = MakeSource("music", true);
    fx->mixerGroup = "SFX";
    music->Play();
    fx->Play();
    // Start already gets volume times group gain: 0.5 x 1 for Music and 1 x 1 for SFX.
    EXPECT_FLOAT_EQ(output->voices[0].gain, 0.5f);
    EXPECT_FLOAT_EQ(output->voices[1].gain, 1.0f);

    // -6 dB is a gain of about 0.501, which makes 0.25 with the volume of 0.5. EffectiveVolume
    // answers with it at once, while the running voice is told in the next frame.
    audio->mixer().SetFloat("VolumeMusic", -6);
    EXPECT_NEAR(music->EffectiveVolume(), 0.5f * 0.50119f, 1e-5);
    Frames(1);
    EXPECT_NEAR(output->voices[0].gain, 0.5f * 0.50119f, 1e-5);
    EXPECT_FLOAT_EQ(output->voices[1].gain, 1.0f);

    // -80 is the mixer's floor and gives exactly 0, hence the exact comparisons.
    audio->mixer().SetFloat("VolumeMusic", -80);
    audio->mixer().SetFloat("VolumeSFX", -80);
    Frames(1);
    EXPECT_EQ(output->voices[0].gain, 0.0f);
    EXPECT_EQ(output->voices[1].gain, 0.0f);
    EXPECT_TRUE(music->isPlaying()) << "a muted source still plays, unheard";

    audio->mixer().SetFloat("VolumeSFX", 0);
    fx->volume = 0.25f;
    Frames(1);
    EXPECT_FLOAT_EQ(output->voices[1].gain, 0.25f);

    // A new group name takes effect while playing; an unknown one goes to Master, logged once.
    testing::LogCapture log;
    // Music is still muted here, so a gain back at 0.5 shows that the source left that group for
    // Master, whose gain is 1. Two frames are run to see that the warning is not repeated.
    music->mixerGroup = "Voices";
    Frames(2);
    EXPECT_FLOAT_EQ(output->voices[0].gain, 0.5f);
    EXPECT_EQ(log.Lines("warning").size(), 1u);
}

TEST_F(AudioSourceTest, MutedGroupStartsItsVoicesSilent) {
    audio->mixer().SetFloat("VolumeSFX", -80);
    AudioSource* fx = MakeSource("quarter");
    fx->mixerGroup = "SFX";
    fx->Play();
    // No frame runs between Play and this check: a voice started loud and corrected one frame
    // later would fail.
    EXPECT_EQ(output->voices[0].gain, 0.0f);
}

TEST(AudioClipLibrary, LoaderIsAskedOncePerNameAndFailuresCountAsMissing) {
    std::vector<std::string> asked;
    AudioClipLibrary clips([&](const std::string& name) -> std::optional<AudioClip> {
        asked.push_back(name);
        // The exception must not reach the caller of Find; it counts as a miss and is remembered
        // like one.
        if (name == "broken") throw std::runtime_error("bad description");
        if (name == "cookie") return Silence(0.1);
        return std::nullopt;
    });
    testing::LogCapture log;
    auto cookie = clips.Find("cookie");
    ASSERT_TRUE(cookie);
    EXPECT_EQ(clips.Find("cookie"), cookie);
    EXPECT_FALSE(clips.Find("nothing"));
    EXPECT_FALSE(clips.Require("nothing"));
    EXPECT_FALSE(clips.Require("nothing"));
    EXPECT_FALSE(clips.Find("broken"));
    EXPECT_FALSE(clips.Find("broken"));
    // Seven lookups led to three loader calls: hits and misses are both remembered, and Require
    // shares that memory with Find.
    EXPECT_EQ(asked, (std::vector<std::string>{"cookie", "nothing", "broken"}));
    EXPECT_EQ(log.Lines("warning").size(), 1u) << "Require logs a missing name once";
    EXPECT_EQ(log.Lines("error").size(), 1u) << "a loader failure is logged";
    EXPECT_EQ(clips.Names(), std::vector<std::string>{"cookie"});

    // Adding a clip by hand overrides the miss remembered for its name.
    clips.Add("nothing", Silence(0.5));
    ASSERT_TRUE(clips.Find("nothing"));
    EXPECT_DOUBLE_EQ(clips.Find("nothing")->Seconds(), 0.5);
}

TEST(AudioClipLibrary, SharedClipsAreHandedOutWithoutCopies) {
    // Declared before the library because the loader refers to it; the comparisons below are of
    // pointers, so a copy would fail them.
    auto music = std::make_shared<const AudioClip>(Silence(1.0));
    AudioClipLibrary clips;
    clips.SetSharedLoader(
        [&](const std::string& name, ClipDetail) { return name == "musicMenu" ? music : nullptr; });
    EXPECT_EQ(clips.Find("musicMenu"), music);
    EXPECT_FALSE(clips.Find("musicGame"));
    // Add takes a shared clip as well, and again replaces a remembered miss.
    clips.Add("musicGame", music);
    EXPECT_EQ(clips.Find("musicGame"), music);
}

/// A library whose "music" has a known length at once and samples only once the gate is
/// open; it counts the samples made.
struct SlowMusic {
    test::Gate gate;
    // Atomic because the loader can count on the library's background thread while the test reads
    // here.
    std::atomic<int> samplesMade{0};

    std::shared_ptr<AudioClipLibrary> Library() {
        auto clips = std::make_shared<AudioClipLibrary>();
        // The loader keeps this, so the SlowMusic has to outlive each library it gives out.
        clips->SetSharedLoader([this](const std::string& name, ClipDetail detail) {
            // Also the null answer for other names. Returning it everywhere gives the lambda a
            // single return type.
            std::shared_ptr<const AudioClip> made;
            if (name != "music") return made;
            if (detail == ClipDetail::Length) {
                AudioClip length;
                // One second at the default rate of 44100, matching the samples made later.
                length.lengthFrames = 44100;
                return made = std::make_shared<const AudioClip>(std::move(length));
            }
            // Holds the calling thread until the test opens the gate; the count rises only after
            // that.
            gate.Pass();
            ++samplesMade;
            return made = std::make_shared<const AudioClip>(Silence(1.0));
        });
        return clips;
    }
};

TEST(AudioSystemClips, ASilentGameNeverMakesTheSamplesNorWaits) {
    SlowMusic music;
    {
        // The inner block ends the game while music, which the loader refers to, still lives, and
        // before the gate is opened.
        test::TestRuntime game;
        game.runtime.scenes().CreateScene("Test");
        game.runtime.AddSystem<AudioSystem>(game.runtime, music.Library());
        auto* source = game.runtime.CreateObject("music")->AddComponent<AudioSource>();
        source->clip = "music";
        source->loop = true;
        source->Play();  // would never return if it waited for the samples
        EXPECT_TRUE(source->isPlaying());
        EXPECT_DOUBLE_EQ(source->clipLength(), 1.0);
        // 90 frames are 1.5 s, one round of the 1 s clip and half of the next.
        game.Frames(90);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_NEAR(source->time(), 0.5, 1e-9) << "looped on the clip's length";
    }
    music.gate.Open();
    EXPECT_EQ(music.samplesMade, 0);
}

TEST(AudioSystemClips, ADeviceHearsMusicFromItsBeginningOnceItIsMade) {
    // Declared before the game, as is the output log, so both are still there while the game is
    // torn down.
    SlowMusic music;
    auto output = std::make_shared<OutputLog>();
    test::TestRuntime game;
    game.runtime.scenes().CreateScene("Test");
    // Kept in a variable so that the test can ask the very library the system plays from.
    auto clips = music.Library();
    game.runtime.AddSystem<AudioSystem>(game.runtime, clips,
                                        std::make_unique<RecordingBackend>(output));
    auto* source = game.runtime.CreateObject("music")->AddComponent<AudioSource>();
    source->clip = "music";
    source->loop = true;
    source->Play();
    game.Frames(10);
    EXPECT_TRUE(source->isPlaying()) << "the source plays on its clip's clock meanwhile";
    EXPECT_TRUE(output->voices.empty()) << "no voice without samples";
    // The samples are made on another thread, so no number of frames would be sure to suffice.
    // FindMade stays null until they are there, and after that a single frame must start the
    // voice.
    music.gate.Open();
    while (!clips->FindMade("music")) std::this_thread::yield();
    game.Frames(1);
    ASSERT_EQ(output->voices.size(), 1u);
    EXPECT_TRUE(output->voices[0].loop);
    EXPECT_EQ(music.samplesMade, 1);
}

TEST(AudioTypes, RegistersTheSourceFields) {
    ComponentRegistry registry;
    RegisterAudioTypes(registry);
    const ComponentTypeInfo* info = registry.Find("AudioSource");
    ASSERT_TRUE(info);
    for (const char* field : {"clip", "loop", "volume", "playOnAwake", "mixerGroup"})
        EXPECT_TRUE(info->FindField(field)) << field;
    for (const char* op : {"Play", "Pause", "UnPause", "Stop"})
        EXPECT_TRUE(info->FindOperation(op)) << op;

    auto component = info->create();
    // The cast holds only because info was looked up as "AudioSource".
    auto& source = static_cast<AudioSource&>(*component);
    LoadContext ctx("test.json");
    // 0.25 is exact in a float, which allows the exact comparison below.
    info->FindField("volume")->read(source, Json(0.25), ctx);
    EXPECT_EQ(source.volume, 0.25f);
    EXPECT_THROW(info->FindField("volume")->read(source, Json(1.5), ctx), SceneError);
    EXPECT_THROW(info->FindField("volume")->read(source, Json("loud"), ctx), SceneError);
    info->FindField("mixerGroup")->read(source, Json("Music"), ctx);
    EXPECT_EQ(source.mixerGroup, "Music");
}

}  // namespace
}  // namespace wr
