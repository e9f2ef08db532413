#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/SoundFXChannel.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wr {

class AudioMixer;
class AudioSource;
class SoundCell;
struct AudioClip;

/// Plays the game's music and sound effects.
///
/// One looping music source (a child object "Music") and any number of short-lived effect
/// entries: objects "sound_" + clip with an AudioSource and a SoundCell, each listed in the
/// list of its channel, which owns it (leaving the list destroys the object). Clips are looked
/// up by name in `sounds`, and played from the runtime's clip library (the synthesiser's
/// sounds). Music and effects are muted through the mixer's "VolumeMusic" and "VolumeSFX"
/// (-80 dB muted, 0 dB full), and both switches are kept in the store under "music" and "sfx"
/// (1 muted, 0 on).
///
/// Every frame each entry's source is held paused or let run as its cell says, and an entry
/// whose sound has ended (or was stopped) and is not held is destroyed in the next frame's
/// pass. Pause(true) holds the music and the effects of channels First and Second that are
/// playing at that moment; interface sounds (Third) are never held.
///
/// The class-wide operations (PlaySfx, StopSfx, StopAllSfx, PlaySfxAtPoint, Click) do nothing
/// when the game has no SoundManager. Main thread only.
class SoundManager : public Component {
  public:
    /// The one SoundManager of this thread's game; a later one destroys itself.
    static thread_local SoundManager* instance;

    /// The clip names this manager plays, in lookup order (scene data).
    std::vector<std::string> sounds;
    /// Mixer groups of the music and of the three effect channels. A group the mixer lacks is
    /// added at creation, the music's under "Music" and the effects' under "SFX", so the two
    /// volume parameters reach every sound.
    std::string MusicMixerGroup = "Music";
    std::string SoundFX1MixerGroup = "SFX1";
    std::string SoundFX2MixerGroup = "SFX2";
    std::string SoundFXUIMixerGroup = "SFXUI";
    bool musicMute = false;
    bool sfxMute = false;
    /// Play startMusic deleayPlayMusicOnStart whole seconds of game time after the start.
    bool playMusicOnStart = false;
    int deleayPlayMusicOnStart = 0;
    std::string startMusic = "music";

    /// The music source, made at creation.
    AudioSource* musicAudioOut = nullptr;
    /// The live entries of channels First, Second and Third, in order of creation.
    std::vector<SoundCell*> soundClips_ch1;
    std::vector<SoundCell*> soundClips_ch2;
    std::vector<SoundCell*> soundClips_ch3;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Plays `name` on the music source, always looping (`loop` has no effect). An unknown
    /// name leaves the music stopped.
    void PlayMusic(const std::string& name, bool loop);
    void StopMusic();
    /// Plays effect `name` on a new entry of `channel` at `position` (world units) with
    /// `volume` (0..1), tagged `ID`. Nothing when the clip is unknown. Muted effects are still
    /// created (the mixer silences them).
    void PlayFX(const std::string& name, SoundFXChannel channel, bool loop = false,
                const std::string& ID = "sound", Vec2 position = {}, float volume = 1);
    /// Stops every entry tagged `ID`; the next pass removes them.
    void StopFX(const std::string& ID);
    void StopAllFX();
    /// Holds (true) or releases (false) the music and the effects of channels First and Second.
    void Pause(bool value);
    /// Destroys every effect entry at once; the music goes on.
    void ClearSounds();
    void MuteMusic();
    void UnMuteMusic();
    void MuteSFX();
    void UnMuteSFX();
    /// The first clip of `sounds` named `name` (exact match), or null. Answered by its length:
    /// the samples may not be made yet (music rendered on the way), and nothing waits for them.
    std::shared_ptr<const AudioClip> GetClip(const std::string& name);

    /// PlayFX at the origin on channel 1 (First), 2 (Second) or 3 (Third); nothing without a
    /// manager, while effects are muted, or for any other channel.
    static void PlaySfx(const std::string& name, float volume, const std::string& ID, bool loop,
                        int channel);
    static void StopSfx(const std::string& ID);
    static void StopAllSfx();
    /// PlayFX on First, not looping, ID "sound"; nothing without a manager or while muted.
    static void PlaySfxAtPoint(const std::string& name, Vec2 position, float volume);
    /// "button_1" or "button_2", picked at random, as an interface sound.
    static void Click();
    /// PlayFX of `name` on `channel` (not looping, ID "sound", at the origin, full volume) when
    /// there is a sound manager; the level objects' sounds go through here.
    static void PlayEffect(const std::string& name, SoundFXChannel channel = SoundFXChannel::First);

    /// Drops an entry destroyed from outside (with its scene) from the lists.
    void Forget(SoundCell* cell);

  private:
    void RemovalPass();
    AudioMixer* Mixer();
    void SetVolume(const char* parameter, float decibels);
    void StoreSwitch(const char* key, int value);
};

}  // namespace wr
