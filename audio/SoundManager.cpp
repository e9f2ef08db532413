/*
 * Runs the music source and the effect entries of one game. PlayFX creates an object with a source
 * and a cell and lists the cell by channel; the stop and pause calls mark cells, and Update
 * applies the marks, finds the sounds that have ended and lets RemovalPass destroy them. The
 * static functions go through `instance`, which Awake sets, so they do nothing before that. Mute
 * switches live in three places that are changed together: the flag, the store and the mixer
 * volume.
 */
#include "audio/SoundManager.h"

#include <algorithm>

#include "audio/SoundCell.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"

namespace wr {

// One pointer per thread, so games running side by side on several threads each have their own
// manager.
thread_local SoundManager* SoundManager::instance = nullptr;

namespace {
constexpr float kMutedDecibels = AudioMixer::kSilentDecibels;
constexpr float kFullDecibels = 0;
}  // namespace

void SoundManager::Awake() {
    if (!instance) {
        instance = this;
        // The main scene is never unloaded, so the manager outlives every level without more.
        GameObject* music = runtime().CreateObject("Music", &gameObject());
        musicAudioOut = music->AddComponent<AudioSource>();
        // This cell is put in no channel list, so StopFX, ClearSounds and Update pass the music
        // by, even though its ID is the default "sound".
        music->AddComponent<SoundCell>();
        musicAudioOut->mixerGroup = MusicMixerGroup;
        if (AudioMixer* mixer = Mixer()) {
            if (!MusicMixerGroup.empty() && !mixer->HasGroup(MusicMixerGroup))
                mixer->AddGroup(MusicMixerGroup, AudioMixer::kMusic);
            // An empty name is skipped and an existing group is left as it is. When two channels
            // share a name, the group is added once.
            for (const std::string* group :
                 {&SoundFX1MixerGroup, &SoundFX2MixerGroup, &SoundFXUIMixerGroup})
                if (!group->empty() && !mixer->HasGroup(*group))
                    mixer->AddGroup(*group, AudioMixer::kSfx);
        }
    } else if (instance != this) {
        runtime().Destroy(&gameObject());
    }
}

void SoundManager::OnDestroy() {
    // The test keeps a duplicate's destruction from clearing the pointer to the real manager.
    if (instance == this) instance = nullptr;
}

void SoundManager::Start() {
    // A duplicate only waits for its destruction at the end of this frame.
    if (instance != this) return;
    Store& store = runtime().store();
    // The mute functions write the switch back as well, so any stored value other than 0 becomes
    // 1.
    if (store.GetInt("sfx") != 0) {
        MuteSFX();
    } else {
        UnMuteSFX();
    }
    if (store.GetInt("music") != 0) {
        MuteMusic();
    } else {
        UnMuteMusic();
    }
    // Scheduled after the switches are applied, so muted music does not sound for a moment at the
    // start.
    if (playMusicOnStart)
        Invoke("PlayStartMusic", deleayPlayMusicOnStart, [this] { PlayMusic(startMusic, false); });
}

AudioMixer* SoundManager::Mixer() {
    AudioSystem* audio = runtime().GetSystem<AudioSystem>();
    // Null when the runtime has no AudioSystem. The mute flags and the store still work then; only
    // the volume change is dropped.
    return audio ? &audio->mixer() : nullptr;
}

void SoundManager::SetVolume(const char* parameter, float decibels) {
    if (AudioMixer* mixer = Mixer()) mixer->SetFloat(parameter, decibels);
}

void SoundManager::StoreSwitch(const char* key, int value) {
    runtime().store().SetInt(key, value);
}

void SoundManager::MuteMusic() {
    musicMute = true;
    StoreSwitch("music", 1);
    SetVolume("VolumeMusic", kMutedDecibels);
}

void SoundManager::UnMuteMusic() {
    StoreSwitch("music", 0);
    musicMute = false;
    SetVolume("VolumeMusic", kFullDecibels);
}

void SoundManager::MuteSFX() {
    StoreSwitch("sfx", 1);
    sfxMute = true;
    SetVolume("VolumeSFX", kMutedDecibels);
}

void SoundManager::UnMuteSFX() {
    StoreSwitch("sfx", 0);
    sfxMute = false;
    SetVolume("VolumeSFX", kFullDecibels);
}

std::shared_ptr<const AudioClip> SoundManager::GetClip(const std::string& name) {
    AudioSystem* audio = runtime().GetSystem<AudioSystem>();
    if (!audio) return nullptr;
    // The list is a gate: a name missing from `sounds` is refused without asking the clip library.
    for (const std::string& sound : sounds)
        if (sound == name) return audio->clips().Find(name, ClipDetail::Length);
    return nullptr;
}

void SoundManager::PlayMusic(const std::string& name, bool /*loop*/) {
    if (!musicAudioOut) return;
    // Stopping comes before the lookup, which is why an unknown name also ends the music that was
    // playing.
    musicAudioOut->Stop();
    if (!GetClip(name)) return;
    musicAudioOut->loop = true;
    musicAudioOut->clip = name;
    musicAudioOut->Play();
}

void SoundManager::StopMusic() {
    if (musicAudioOut) musicAudioOut->Stop();
}

void SoundManager::PlayFX(const std::string& name, SoundFXChannel channel, bool loop,
                          const std::string& ID, Vec2 position, float volume) {
    // Checked before the object is made, so an unknown name leaves no empty entry behind. sfxMute
    // is not checked here, unlike in PlaySfx.
    if (!GetClip(name)) return;
    // A channel Second entry is made under the manager, so it goes on when the level scene is
    // unloaded; the others belong to the active scene.
    GameObject* entry = runtime().CreateObject(
        "sound_" + name, channel == SoundFXChannel::Second ? &gameObject() : nullptr);
    // Set in world units because a Second entry is a child of the manager, where a local position
    // would be relative to it.
    entry->SetWorldPosition(position);
    auto* source = entry->AddComponent<AudioSource>();
    auto* cell = entry->AddComponent<SoundCell>();
    cell->ID = ID;
    source->loop = loop;
    source->volume = volume;
    switch (channel) {
        case SoundFXChannel::Third:
            soundClips_ch3.push_back(cell);
            source->mixerGroup = SoundFXUIMixerGroup;
            break;
        case SoundFXChannel::Second:
            soundClips_ch2.push_back(cell);
            source->mixerGroup = SoundFX2MixerGroup;
            break;
        case SoundFXChannel::First:
        default:
            soundClips_ch1.push_back(cell);
            source->mixerGroup = SoundFX1MixerGroup;
            break;
    }
    // Group, volume and loop are already set at this point, so the sound starts with them.
    source->clip = name;
    source->Play();
}

void SoundManager::StopFX(const std::string& ID) {
    // Entries stay listed here and Update removes them later. Effects started without a tag share
    // the ID "sound", so StopFX("sound") stops all of those at once.
    for (auto* list : {&soundClips_ch1, &soundClips_ch2, &soundClips_ch3})
        for (SoundCell* cell : *list)
            if (cell->ID == ID) {
                if (AudioSource* source = cell->source()) source->Stop();
                cell->stoped = true;
            }
}

void SoundManager::StopAllFX() {
    for (auto* list : {&soundClips_ch1, &soundClips_ch2, &soundClips_ch3})
        for (SoundCell* cell : *list) {
            if (AudioSource* source = cell->source()) source->Stop();
            cell->stoped = true;
        }
}

void SoundManager::Pause(bool value) {
    if (value) {
        // The music source is paused directly, since Update does not visit it. Effects only get
        // their flag here and are paused by the next Update.
        if (musicAudioOut) musicAudioOut->Pause();
        for (auto* list : {&soundClips_ch1, &soundClips_ch2})
            for (SoundCell* cell : *list)
                if (AudioSource* source = cell->source(); source && source->isPlaying())
                    cell->pause = true;
    } else {
        if (musicAudioOut) musicAudioOut->UnPause();
        for (auto* list : {&soundClips_ch1, &soundClips_ch2})
            for (SoundCell* cell : *list)
                if (cell->pause) cell->pause = false;
    }
}

void SoundManager::Update() {
    if (instance != this) return;
    for (auto* list : {&soundClips_ch1, &soundClips_ch2, &soundClips_ch3}) {
        for (SoundCell* cell : *list) {
            if (cell->toRemove) continue;
            AudioSource* source = cell->source();
            if (!source) {
                cell->toRemove = true;
                continue;
            }
            // Brings the source in line with the cell's flag. It runs before isPlaying is asked,
            // since a source just released but still paused could otherwise be taken for one that
            // has ended.
            const auto hold = [&] {
                if (cell->pause) {
                    source->Pause();
                } else {
                    source->UnPause();
                }
            };
            hold();
            if (source->isPlaying()) {
                hold();
            } else if (!cell->pause) {
                cell->toRemove = true;
            }
        }
    }
    RemovalPass();
}

void SoundManager::RemovalPass() {
    for (auto* list : {&soundClips_ch1, &soundClips_ch2, &soundClips_ch3}) {
        std::vector<SoundCell*> going;
        // Cells leave the list first and are destroyed after the walk, because
        // SoundCell::OnDestroy calls Forget, which erases from these same lists. The remaining
        // cells keep their order.
        std::erase_if(*list, [&](SoundCell* cell) {
            if (!cell->toRemove) return false;
            going.push_back(cell);
            return true;
        });
        for (SoundCell* cell : going) runtime().Destroy(&cell->gameObject());
    }
}

void SoundManager::ClearSounds() {
    for (auto* list : {&soundClips_ch1, &soundClips_ch2, &soundClips_ch3})
        for (SoundCell* cell : *list) cell->toRemove = true;
    // Run here directly, so the lists are empty on return without waiting for the next Update.
    RemovalPass();
}

void SoundManager::Forget(SoundCell* cell) {
    for (auto* list : {&soundClips_ch1, &soundClips_ch2, &soundClips_ch3}) std::erase(*list, cell);
}

void SoundManager::PlaySfx(const std::string& name, float volume, const std::string& ID, bool loop,
                           int channel) {
    // While muted no entry is made, so a loop requested now stays absent after unmuting.
    // PlayEffect does create one, which can become audible once effects are unmuted.
    if (!instance || instance->sfxMute) return;
    switch (channel) {
        case 1:
            instance->PlayFX(name, SoundFXChannel::First, loop, ID, {}, volume);
            break;
        case 2:
            instance->PlayFX(name, SoundFXChannel::Second, loop, ID, {}, volume);
            break;
        case 3:
            instance->PlayFX(name, SoundFXChannel::Third, loop, ID, {}, volume);
            break;
        default:
            break;
    }
}

void SoundManager::StopSfx(const std::string& ID) {
    if (instance) instance->StopFX(ID);
}

void SoundManager::StopAllSfx() {
    if (instance) instance->StopAllFX();
}

void SoundManager::PlaySfxAtPoint(const std::string& name, Vec2 position, float volume) {
    if (instance && !instance->sfxMute)
        instance->PlayFX(name, SoundFXChannel::First, false, "sound", position, volume);
}

void SoundManager::Click() {
    if (!instance) return;
    // Drawn before PlaySfx looks at sfxMute, so a muted click still takes a number from the
    // runtime's random source.
    const int variant = instance->runtime().random().Range(1, 3);
    PlaySfx("button_" + std::to_string(variant), 1, "sound", false, 3);
}

void SoundManager::PlayEffect(const std::string& name, SoundFXChannel channel) {
    if (instance) instance->PlayFX(name, channel);
}

}  // namespace wr
