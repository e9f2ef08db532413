/*
 * Pins down how the sound manager starts, mutes, plays, pauses and cleans up, using silent clips
 * of known length. Effects become entries in three channel lists, and an entry that has ended or
 * been stopped leaves its list in a following frame, while music has one source of its own. The
 * two mute switches live in three places that must agree: a flag, a stored 0 or 1, and a mixer
 * volume of 0 or -80 dB. Most tests create the manager and run one frame, so that its start has
 * applied the stored switches before anything is played. The class-wide calls reach the manager
 * through its instance pointer, which the tests also follow through duplicates and the end of the
 * game.
 */
#include <gtest/gtest.h>

#include <set>

#include "audio/SoundManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/store/MemoryStore.h"
#include "sound/SoundScene.h"

namespace wr {
namespace {

using test::Clips;

class SoundManagerTest : public ::testing::Test {
  protected:
    float Volume(const char* parameter) {
        // The starting value is one that no test expects, so a lookup that leaves it untouched
        // cannot pass as a real volume.
        float db = 1234;
        EXPECT_TRUE(scene->audio->mixer().GetFloat(parameter, db));
        return db;
    }
    // Looks for the key itself, because reading a number cannot tell a missing key from a stored
    // 0.
    bool Stored(const char* key) { return scene->game.store.Entries().count(key) > 0; }

    test::SoundScene game;
    test::SoundScene* scene = &game;
};

using SoundManagerStart = SoundManagerTest;

TEST_F(SoundManagerStart, FirstRunLeavesBothOnAndWritesBothKeys) {
    SoundManager& sound = scene->Manager();
    EXPECT_EQ(SoundManager::instance, &sound);
    ASSERT_TRUE(sound.musicAudioOut);
    EXPECT_EQ(sound.musicAudioOut->gameObject().name, "Music");
    EXPECT_EQ(sound.musicAudioOut->gameObject().parent(), &sound.gameObject());
    EXPECT_TRUE(sound.musicAudioOut->gameObject().GetComponent<SoundCell>());
    EXPECT_EQ(sound.musicAudioOut->mixerGroup, "Music");
    // Creating the manager sets the instance and the music child, but the switches are read and
    // written only in the first frame. A key found here would mean that creation had already
    // touched the store.
    EXPECT_FALSE(Stored("music"));
    scene->Frames(1);
    EXPECT_FALSE(sound.musicMute);
    EXPECT_FALSE(sound.sfxMute);
    ASSERT_TRUE(Stored("music"));
    ASSERT_TRUE(Stored("sfx"));
    EXPECT_EQ(scene->store().GetInt("music"), 0);
    EXPECT_EQ(scene->store().GetInt("sfx"), 0);
    EXPECT_EQ(Volume("VolumeMusic"), 0);
    EXPECT_EQ(Volume("VolumeSFX"), 0);
}

// Stored numbers and the flags they must lead to. Values other than 0 and 1 are allowed in: 7 and
// -3 both read as muted and are written back as 1.
struct StoredSwitches {
    int music, sfx;
    bool musicMute, sfxMute;
};

class SoundManagerStoredSwitches : public SoundManagerTest,
                                   public ::testing::WithParamInterface<StoredSwitches> {};

TEST_P(SoundManagerStoredSwitches, StartAppliesAndRewritesTheStoredSwitches) {
    const StoredSwitches p = GetParam();
    // The values have to be in the store before the first frame, since that is when the manager
    // reads them.
    scene->store().SetInt("music", p.music);
    scene->store().SetInt("sfx", p.sfx);
    SoundManager& sound = scene->Manager();
    scene->Frames(1);
    EXPECT_EQ(sound.musicMute, p.musicMute);
    EXPECT_EQ(sound.sfxMute, p.sfxMute);
    EXPECT_EQ(scene->store().GetInt("music"), p.musicMute ? 1 : 0) << "any non-zero reads as muted";
    EXPECT_EQ(scene->store().GetInt("sfx"), p.sfxMute ? 1 : 0);
    EXPECT_EQ(Volume("VolumeMusic"), p.musicMute ? -80 : 0);
    EXPECT_EQ(Volume("VolumeSFX"), p.sfxMute ? -80 : 0);
}

INSTANTIATE_TEST_SUITE_P(SoundManager, SoundManagerStoredSwitches,
                         ::testing::Values(StoredSwitches{1, 1, true, true},
                                           StoredSwitches{1, 0, true, false},
                                           StoredSwitches{0, 1, false, true},
                                           StoredSwitches{7, -3, true, true}));

TEST_F(SoundManagerStart, EffectChannelsGetMixerGroupsUnderTheEffectsVolume) {
    scene->Manager();
    // No frame is run, so the groups must exist as soon as the manager has been created.
    AudioMixer& mixer = scene->audio->mixer();
    for (const char* group : {"SFX1", "SFX2", "SFXUI"}) {
        ASSERT_TRUE(mixer.HasGroup(group)) << group;
        mixer.SetFloat("VolumeSFX", -80);
        // By the decibel formula -80 dB would still be a gain of 0.0001, but the mixer must give
        // exactly 0 here. Each volume is put back to 0 dB before the other is lowered, so that
        // only one of them can be the cause.
        EXPECT_EQ(mixer.GroupGain(group), 0) << group << " follows VolumeSFX";
        mixer.SetFloat("VolumeSFX", 0);
        mixer.SetFloat("VolumeMusic", -80);
        EXPECT_EQ(mixer.GroupGain(group), 1) << group << " ignores VolumeMusic";
        mixer.SetFloat("VolumeMusic", 0);
    }
}

TEST_F(SoundManagerStart, StartMusicPlaysAfterItsDelayOfGameTime) {
    SoundManager& sound = scene->Manager([](SoundManager& m) {
        m.playMusicOnStart = true;
        m.deleayPlayMusicOnStart = 2;
        m.startMusic = "musicMenu";
    });
    scene->Frames(1);
    // At 60 frames a second the 300 paused frames are 5 s, well beyond the delay, yet they must
    // not count. Afterwards 110 frames are about 1.8 s, still too early, and 15 more bring the
    // time to about 2.1 s.
    scene->game.runtime.SetTimeScale(0);
    scene->Frames(300);
    EXPECT_FALSE(sound.musicAudioOut->isPlaying()) << "the delay is game time";
    scene->game.runtime.SetTimeScale(1);
    scene->Frames(110);
    EXPECT_FALSE(sound.musicAudioOut->isPlaying());
    scene->Frames(15);
    EXPECT_TRUE(sound.musicAudioOut->isPlaying());
    EXPECT_EQ(sound.musicAudioOut->clip, "musicMenu");
    EXPECT_TRUE(sound.musicAudioOut->loop) << "the start music is asked for without loop";
}

TEST(SoundManagerLifetime, TheInstanceGoesWithTheGame) {
    {
        // The inner block ends the whole game before the last check. The instance pointer is
        // shared by all tests of the process, so if it survived, the next test would reach a
        // destroyed manager.
        test::SoundScene scene;
        SoundManager& sound = scene.Manager();
        scene.Frames(1);
        EXPECT_EQ(SoundManager::instance, &sound);
    }
    EXPECT_EQ(SoundManager::instance, nullptr);
}

TEST_F(SoundManagerStart, ASecondManagerDestroysItself) {
    SoundManager& first = scene->Manager();
    GameObject* second = scene->main->CreateObject("SoundManager2");
    // The object is already active, so the duplicate finds the first manager while it is being
    // added. It must give up before it makes a music source, and its object is gone after one
    // frame.
    auto* duplicate = second->AddComponent<SoundManager>();
    EXPECT_EQ(SoundManager::instance, &first);
    EXPECT_FALSE(duplicate->musicAudioOut);
    scene->Frames(1);
    EXPECT_EQ(scene->CountObjects("SoundManager2"), 0);
    EXPECT_EQ(SoundManager::instance, &first);
    EXPECT_EQ(scene->CountObjects("Music"), 1);
}

using SoundManagerMutes = SoundManagerTest;

// One mute operation with the state expected after it. The operation and the flag are member
// pointers, so a single loop can run all four methods against their own key and mixer parameter.
struct MuteCase {
    const char* name;
    void (SoundManager::*operation)();
    bool SoundManager::*flag;
    bool flagAfter;
    const char* key;
    int stored;
    const char* parameter;
    float decibels;
};

TEST_F(SoundManagerMutes, EachSwitchSetsItsFlagKeyAndVolume) {
    const MuteCase cases[] = {
        {"MuteMusic", &SoundManager::MuteMusic, &SoundManager::musicMute, true, "music", 1,
         "VolumeMusic", -80},
        {"UnMuteMusic", &SoundManager::UnMuteMusic, &SoundManager::musicMute, false, "music", 0,
         "VolumeMusic", 0},
        {"MuteSFX", &SoundManager::MuteSFX, &SoundManager::sfxMute, true, "sfx", 1, "VolumeSFX",
         -80},
        {"UnMuteSFX", &SoundManager::UnMuteSFX, &SoundManager::sfxMute, false, "sfx", 0,
         "VolumeSFX", 0},
    };
    SoundManager& sound = scene->Manager();
    scene->Frames(1);
    for (const MuteCase& c : cases) {
        // From the opposite state, so every change is visible.
        sound.*c.flag = !c.flagAfter;
        // Taking the expected value from 1 swaps 0 and 1, just as the next line swaps 0 and -80
        // dB. An operation that forgot one of the three places would leave the opposite value
        // there.
        scene->store().SetInt(c.key, 1 - c.stored);
        scene->audio->mixer().SetFloat(c.parameter, c.decibels == 0 ? -80 : 0);
        (sound.*c.operation)();
        EXPECT_EQ(sound.*c.flag, c.flagAfter) << c.name;
        EXPECT_EQ(scene->store().GetInt(c.key), c.stored) << c.name;
        EXPECT_EQ(Volume(c.parameter), c.decibels) << c.name;
    }
}

TEST_F(SoundManagerMutes, MutedEffectsAreStillCreatedButClicksAndPointSoundsAreNot) {
    SoundManager& sound = scene->Manager();
    scene->Frames(1);
    sound.MuteSFX();
    // PlayFX does not look at the mute switch: the entry is made and runs as usual, and only the
    // mixer silences it.
    sound.PlayFX("cookie", SoundFXChannel::First);
    EXPECT_EQ(Clips(sound.soundClips_ch1), std::vector<std::string>{"cookie"});
    EXPECT_EQ(sound.soundClips_ch1[0]->source()->EffectiveVolume(), 0) << "silenced by the mixer";
    // These three class-wide calls check the switch themselves and make no entry while the effects
    // are muted. The first channel therefore still holds just the cookie from above.
    SoundManager::Click();
    SoundManager::PlaySfxAtPoint("tapByOther", {1, 2}, 1);
    SoundManager::PlaySfx("tapByOther", 1, "sound", false, 2);
    EXPECT_TRUE(sound.soundClips_ch3.empty());
    EXPECT_EQ(sound.soundClips_ch1.size(), 1u);
    EXPECT_TRUE(sound.soundClips_ch2.empty());

    sound.UnMuteSFX();
    SoundManager::Click();
    SoundManager::PlaySfxAtPoint("tapByOther", {1, 2}, 0.5f);
    EXPECT_EQ(sound.soundClips_ch3.size(), 1u);
    // No frame has run since the cookie was started, so it is still entry 0 and the sound at the
    // point comes after it as entry 1.
    ASSERT_EQ(sound.soundClips_ch1.size(), 2u);
    EXPECT_EQ(sound.soundClips_ch1[1]->gameObject().WorldPosition(), (Vec2{1, 2}));
    EXPECT_EQ(sound.soundClips_ch1[1]->source()->volume, 0.5f);
}

using SoundManagerEffects = SoundManagerTest;

TEST_F(SoundManagerEffects, EachChannelHasItsListGroupAndPlace) {
    SoundManager& sound = scene->Manager();
    scene->Frames(1);
    // A second scene is made active so that the test can tell where each channel puts its objects.
    // Channels First and Third use the active scene without a parent, while Second hangs its
    // objects under the manager in the main scene.
    Scene& level = scene->game.runtime.scenes().CreateScene("Level_1_1");
    scene->game.runtime.scenes().SetActiveScene(&level);

    sound.PlayFX("portal", SoundFXChannel::First, false, "p", {3, 4}, 0.7f);
    sound.PlayFX("elevator_loop_missing", SoundFXChannel::First);
    sound.PlayFX("portal_loop", SoundFXChannel::Second, true, "loop", {5, 6}, 0.8f);
    // Called with the name and channel alone, so its row below also pins the defaults: no loop,
    // the ID "sound", the origin and volume 1.
    sound.PlayFX("button_1", SoundFXChannel::Third);

    ASSERT_EQ(Clips(sound.soundClips_ch1), std::vector<std::string>{"portal"});
    ASSERT_EQ(Clips(sound.soundClips_ch2), std::vector<std::string>{"portal_loop"});
    ASSERT_EQ(Clips(sound.soundClips_ch3), std::vector<std::string>{"button_1"});

    // What one entry must look like, from the object's name to its place in the scene tree. A null
    // parent means that the object is a root of its scene.
    struct Expect {
        SoundCell* cell;
        const char* object;
        const char* group;
        const char* id;
        bool loop;
        float volume;
        Vec2 position;
        Scene* scene;
        GameObject* parent;
    };
    const Expect expected[] = {
        {sound.soundClips_ch1[0],
         "sound_portal",
         "SFX1",
         "p",
         false,
         0.7f,
         {3, 4},
         &level,
         nullptr},
        {sound.soundClips_ch2[0],
         "sound_portal_loop",
         "SFX2",
         "loop",
         true,
         0.8f,
         {5, 6},
         scene->main,
         &sound.gameObject()},
        {sound.soundClips_ch3[0],
         "sound_button_1",
         "SFXUI",
         "sound",
         false,
         1,
         {0, 0},
         &level,
         nullptr},
    };
    for (const Expect& e : expected) {
        AudioSource* source = e.cell->source();
        EXPECT_EQ(e.cell->gameObject().name, e.object);
        EXPECT_EQ(source->mixerGroup, e.group) << e.object;
        EXPECT_EQ(e.cell->ID, e.id) << e.object;
        EXPECT_EQ(source->loop, e.loop) << e.object;
        EXPECT_EQ(source->volume, e.volume) << e.object;
        EXPECT_EQ(e.cell->gameObject().WorldPosition(), e.position) << e.object;
        EXPECT_EQ(&e.cell->gameObject().scene(), e.scene) << e.object;
        EXPECT_EQ(e.cell->gameObject().parent(), e.parent) << e.object;
        EXPECT_TRUE(source->isPlaying()) << e.object;
        EXPECT_FALSE(e.cell->toRemove || e.cell->pause || e.cell->stoped) << e.object;
    }
    EXPECT_EQ(scene->CountObjects("sound_elevator_loop_missing"), 0)
        << "an unknown clip makes nothing";
}

TEST_F(SoundManagerEffects, OnlyClipsListedInSoundsPlay) {
    SoundManager& sound = scene->Manager([](SoundManager& m) {
        m.sounds = {"cookie", "musicGame"};
    });
    scene->Frames(1);
    // The library does have this clip, but it is not in `sounds`, so no entry may appear.
    sound.PlayFX("tapByOther", SoundFXChannel::First);
    sound.PlayFX("cookie", SoundFXChannel::First);
    EXPECT_EQ(Clips(sound.soundClips_ch1), std::vector<std::string>{"cookie"});
    EXPECT_TRUE(sound.GetClip("musicGame"));
    EXPECT_FALSE(sound.GetClip("musicMenu"));
    EXPECT_FALSE(sound.GetClip("Cookie")) << "names match exactly";
    // Emptying the list on a running manager takes effect at once, so the names are looked up at
    // each request and not kept from the start.
    sound.sounds.clear();
    EXPECT_FALSE(sound.GetClip("cookie"));
}

TEST_F(SoundManagerEffects, AFinishedEffectIsRemovedInTheNextFrame) {
    SoundManager& sound = scene->Manager();
    scene->Frames(1);
    sound.PlayFX("button_1", SoundFXChannel::First);  // 0.1 s: six frames
    sound.PlayFX("portal", SoundFXChannel::First);    // 0.5 s
    // Six frames at 60 a second are exactly the 0.1 s of button_1. Its source has stopped by then
    // but the entry is still listed, so code that walks the lists must expect entries that no
    // longer play.
    scene->Frames(6);
    ASSERT_EQ(Clips(sound.soundClips_ch1), (std::vector<std::string>{"button_1", "portal"}));
    EXPECT_FALSE(sound.soundClips_ch1[0]->source()->isPlaying()) << "ended in this frame";
    scene->Frames(1);
    EXPECT_EQ(Clips(sound.soundClips_ch1), std::vector<std::string>{"portal"});
    EXPECT_EQ(scene->CountObjects("sound_button_1"), 0) << "its object is destroyed";
    EXPECT_EQ(scene->CountObjects("sound_portal"), 1);
}

TEST_F(SoundManagerEffects, StopFxStopsEveryEntryWithThatIdOnAllChannels) {
    SoundManager& sound = scene->Manager();
    scene->Frames(1);
    // No ID is given, so this entry gets the default "sound" and is stopped together with the one
    // on the third channel that names it outright. "keep" and "Sound" must stay untouched.
    sound.PlayFX("portal_loop", SoundFXChannel::First, true);
    sound.PlayFX("portal_loop", SoundFXChannel::Second, true, "keep");
    sound.PlayFX("portal_loop", SoundFXChannel::Third, true, "sound");
    sound.PlayFX("elevator", SoundFXChannel::First, true, "Sound");
    SoundManager::StopSfx("sound");
    // Stopping only marks the entry and silences its source. The lists shrink in the next frame,
    // which is why the indices here are still those from before the stop.
    EXPECT_TRUE(sound.soundClips_ch1[0]->stoped);
    EXPECT_FALSE(sound.soundClips_ch1[0]->source()->isPlaying());
    EXPECT_TRUE(sound.soundClips_ch3[0]->stoped);
    EXPECT_FALSE(sound.soundClips_ch1[1]->stoped) << "IDs match exactly";
    EXPECT_FALSE(sound.soundClips_ch2[0]->stoped);
    scene->Frames(1);
    EXPECT_EQ(Clips(sound.soundClips_ch1), std::vector<std::string>{"elevator"});
    EXPECT_EQ(sound.soundClips_ch2.size(), 1u);
    EXPECT_TRUE(sound.soundClips_ch3.empty());

    SoundManager::StopAllSfx();
    EXPECT_TRUE(sound.soundClips_ch1[0]->stoped && sound.soundClips_ch2[0]->stoped);
    scene->Frames(1);
    EXPECT_TRUE(sound.soundClips_ch1.empty() && sound.soundClips_ch2.empty());
}

TEST_F(SoundManagerEffects, PlaySfxPicksTheChannelByNumber) {
    SoundManager& sound = scene->Manager();
    scene->Frames(1);
    // Only the numbers 1, 2 and 3 name a channel. Of the six calls, those with 0, 4 and -1 must
    // play nothing, which leaves one entry in each list.
    for (int channel : {0, 1, 2, 3, 4, -1}) SoundManager::PlaySfx("hit", 0.25f, "n", true, channel);
    ASSERT_EQ(sound.soundClips_ch1.size(), 1u);
    ASSERT_EQ(sound.soundClips_ch2.size(), 1u);
    ASSERT_EQ(sound.soundClips_ch3.size(), 1u);
    for (auto* list : {&sound.soundClips_ch1, &sound.soundClips_ch2, &sound.soundClips_ch3}) {
        SoundCell* cell = list->front();
        EXPECT_EQ(cell->ID, "n");
        EXPECT_TRUE(cell->source()->loop);
        EXPECT_EQ(cell->source()->volume, 0.25f);
        EXPECT_EQ(cell->gameObject().WorldPosition(), (Vec2{0, 0}));
    }
}

TEST_F(SoundManagerEffects, ClickPlaysOneOfTheTwoButtonSoundsAsAnInterfaceSound) {
    SoundManager& sound = scene->Manager();
    scene->Frames(1);
    std::set<std::string> heard;
    // The choice is random, so many clicks are needed before both names can be expected. The lists
    // are cleared after each click, so entry 0 is always the newest one.
    for (int i = 0; i < 40; ++i) {
        SoundManager::Click();
        ASSERT_EQ(sound.soundClips_ch3.size(), 1u);
        SoundCell* click = sound.soundClips_ch3[0];
        heard.insert(click->source()->clip);
        EXPECT_EQ(click->source()->volume, 1);
        EXPECT_FALSE(click->source()->loop);
        EXPECT_EQ(click->ID, "sound");
        sound.ClearSounds();
    }
    EXPECT_EQ(heard, (std::set<std::string>{"button_1", "button_2"}));
    EXPECT_TRUE(sound.soundClips_ch1.empty() && sound.soundClips_ch2.empty());
}

TEST_F(SoundManagerEffects, ClassWideOperationsDoNothingWithoutAManager) {
    // This test never creates a manager, so each class-wide call meets a null instance and has to
    // return quietly. The frame afterwards gives anything created by mistake the chance to show up
    // in the scene.
    ASSERT_EQ(SoundManager::instance, nullptr);
    SoundManager::Click();
    SoundManager::PlaySfx("hit", 1, "sound", false, 1);
    SoundManager::PlaySfxAtPoint("hit", {}, 1);
    SoundManager::StopSfx("sound");
    SoundManager::StopAllSfx();
    scene->Frames(1);
    EXPECT_EQ(scene->CountObjects("sound_hit"), 0);
}

TEST_F(SoundManagerEffects, AnEntryGoneWithItsSceneLeavesItsList) {
    SoundManager& sound = scene->Manager();
    scene->Frames(1);
    Scene& level = scene->game.runtime.scenes().CreateScene("Level_1_2");
    scene->game.runtime.scenes().SetActiveScene(&level);
    sound.PlayFX("portal_loop", SoundFXChannel::First, true);
    sound.PlayFX("portal_loop", SoundFXChannel::Second, true);
    // The main scene becomes active again before the level is unloaded. Unloading runs over
    // several frames, so three are given before the lists are checked.
    scene->game.runtime.scenes().SetActiveScene(scene->main);
    scene->game.runtime.scenes().UnloadSceneAsync("Level_1_2");
    scene->Frames(3);
    // The entry's object was destroyed along with the level and not by the manager. The list has
    // to drop it all the same, or it would keep a pointer to a dead object.
    EXPECT_TRUE(sound.soundClips_ch1.empty());
    ASSERT_EQ(sound.soundClips_ch2.size(), 1u) << "channel Second outlives the level";
    EXPECT_TRUE(sound.soundClips_ch2[0]->source()->isPlaying());
}

TEST_F(SoundManagerEffects, ClearSoundsDestroysEveryEffectAndLeavesTheMusic) {
    SoundManager& sound = scene->Manager();
    scene->Frames(1);
    sound.PlayMusic("musicGame", true);
    sound.PlayFX("portal_loop", SoundFXChannel::First, true);
    sound.PlayFX("portal_loop", SoundFXChannel::Second, true);
    sound.PlayFX("portal_loop", SoundFXChannel::Third, true);
    // A held entry normally stays in its list for as long as the pause lasts, so the pause is set
    // first to show that clearing removes held entries too.
    sound.Pause(true);
    scene->Frames(1);
    ASSERT_TRUE(sound.soundClips_ch1[0]->pause);
    sound.ClearSounds();
    // The lists are empty as soon as the call returns, while the objects are only looked for after
    // one more frame.
    EXPECT_TRUE(sound.soundClips_ch1.empty());
    EXPECT_TRUE(sound.soundClips_ch2.empty());
    EXPECT_TRUE(sound.soundClips_ch3.empty());
    scene->Frames(1);
    EXPECT_EQ(scene->CountObjects("sound_portal_loop"), 0);
    EXPECT_EQ(scene->audio->activeSourceCount(), 1u) << "the music alone, held paused";
    EXPECT_TRUE(sound.musicAudioOut->isPaused());
}

using SoundManagerMusic = SoundManagerTest;

TEST_F(SoundManagerMusic, MusicAlwaysLoopsAndAnUnknownNameStopsIt) {
    SoundManager& sound = scene->Manager();
    scene->Frames(1);
    sound.PlayMusic("musicMenu", false);
    // 200 frames are about 3.3 s, longer than the 2 s clip, so music that is still playing must
    // have looped although the call asked for no loop.
    scene->Frames(200);  // 2 s clip
    EXPECT_TRUE(sound.musicAudioOut->isPlaying());
    EXPECT_EQ(sound.musicAudioOut->clip, "musicMenu");
    sound.PlayMusic("musicGame", true);
    EXPECT_EQ(sound.musicAudioOut->clip, "musicGame");
    EXPECT_EQ(sound.musicAudioOut->time(), 0);
    // The track that was playing must not carry on when the new name is unknown. Music is started
    // again afterwards so that StopMusic has something to stop.
    sound.PlayMusic("no_such_music", true);
    EXPECT_FALSE(sound.musicAudioOut->isPlaying());
    sound.PlayMusic("musicGame", true);
    sound.StopMusic();
    EXPECT_FALSE(sound.musicAudioOut->isPlaying());
    EXPECT_TRUE(sound.soundClips_ch1.empty()) << "music is no effect entry";
}

using SoundManagerPause = SoundManagerTest;

TEST_F(SoundManagerPause, PauseHoldsMusicAndLevelEffectsButNotInterfaceSounds) {
    SoundManager& sound = scene->Manager();
    scene->Frames(1);
    sound.PlayMusic("musicGame", true);
    sound.PlayFX("portal_loop", SoundFXChannel::First, true);
    sound.PlayFX("elevator", SoundFXChannel::Second);  // 0.3 s
    sound.PlayFX("ui_award", SoundFXChannel::Third);   // 0.4 s
    sound.PlayFX("button_1", SoundFXChannel::First);   // 0.1 s: ends before the pause
    scene->Frames(6);
    ASSERT_EQ(sound.soundClips_ch1.size(), 2u);
    ASSERT_FALSE(sound.soundClips_ch1[1]->source()->isPlaying()) << "button_1 ended in this frame";
    // Kept to prove that the position does not move at all during the pause, even after 300
    // frames.
    const double portalAt = sound.soundClips_ch1[0]->source()->time();

    sound.Pause(true);
    EXPECT_TRUE(sound.musicAudioOut->isPaused());
    EXPECT_TRUE(sound.soundClips_ch1[0]->pause);
    // An entry that has already ended must not be marked as held, because held entries are never
    // removed as finished and it would stay in the list for the whole pause.
    EXPECT_FALSE(sound.soundClips_ch1[1]->pause) << "not playing when the pause came";
    EXPECT_TRUE(sound.soundClips_ch2[0]->pause);
    EXPECT_FALSE(sound.soundClips_ch3[0]->pause);

    scene->Frames(1);
    EXPECT_EQ(Clips(sound.soundClips_ch1), std::vector<std::string>{"portal_loop"})
        << "an effect that had ended is removed, not kept";
    // The pause flags are set within the call, whereas the sources of the effects are checked only
    // after the next frame. The music's source is paused at once.
    EXPECT_TRUE(sound.soundClips_ch1[0]->source()->isPaused());
    EXPECT_TRUE(sound.soundClips_ch2[0]->source()->isPaused());
    EXPECT_TRUE(sound.soundClips_ch3[0]->source()->isPlaying());
    SoundManager::Click();
    ASSERT_EQ(sound.soundClips_ch3.size(), 2u);
    EXPECT_TRUE(sound.soundClips_ch3[1]->source()->isPlaying()) << "a click is heard in the pause";

    // Five seconds are far more than the 0.4 s award sound and the 0.1 s click need, so the third
    // channel must run empty while the other two keep their entries.
    scene->Frames(300);
    EXPECT_TRUE(sound.soundClips_ch3.empty()) << "interface sounds run out in the pause";
    ASSERT_EQ(sound.soundClips_ch2.size(), 1u) << "a held entry stays however long";
    EXPECT_EQ(sound.soundClips_ch1[0]->source()->time(), portalAt);

    sound.Pause(false);
    EXPECT_TRUE(sound.musicAudioOut->isPlaying());
    EXPECT_FALSE(sound.soundClips_ch1[0]->pause || sound.soundClips_ch2[0]->pause);
    // Resuming follows the same order as pausing: the music plays at once and the flags are
    // cleared in the call, then the effects are checked after a frame.
    scene->Frames(1);
    EXPECT_TRUE(sound.soundClips_ch1[0]->source()->isPlaying());
    EXPECT_TRUE(sound.soundClips_ch2[0]->source()->isPlaying());
    // The elevator lasts 0.3 s, or 18 frames, and about 6 of them were played before the pause.
    // Some 12 remain, so 30 frames are plenty, while the looping portal sound stays.
    scene->Frames(30);
    EXPECT_TRUE(sound.soundClips_ch2.empty()) << "the rest of the 0.3 s effect played out";
    EXPECT_EQ(sound.soundClips_ch1.size(), 1u);
}

TEST_F(SoundManagerPause, AnEntryStartedDuringThePauseIsNotHeld) {
    SoundManager& sound = scene->Manager();
    scene->Frames(1);
    // Pausing marks the entries that exist at that moment and does not block later ones. The 0.2 s
    // clip lasts 12 frames, so it still plays after 3 frames and is gone after 23.
    sound.Pause(true);
    sound.PlayFX("tapByOther", SoundFXChannel::First);
    scene->Frames(3);
    ASSERT_EQ(sound.soundClips_ch1.size(), 1u);
    EXPECT_TRUE(sound.soundClips_ch1[0]->source()->isPlaying());
    scene->Frames(20);
    EXPECT_TRUE(sound.soundClips_ch1.empty());
}

}  // namespace
}  // namespace wr
