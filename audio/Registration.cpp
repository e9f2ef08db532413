/*
 * Ties the names used in scene files to the members of the four sound components. Each Add call
 * names a type, and the chained Field and Op calls name its data and the methods that can be
 * called by name. The strings are the contract with the scene data: renaming a C++ member is free,
 * while changing a string cuts off the scenes that use it.
 */
#include "audio/Registration.h"

#include "audio/SoundButton.h"
#include "audio/SoundCell.h"
#include "audio/SoundManager.h"
#include "audio/SoundPlay.h"
#include "platform/core/ComponentRegistry.h"

namespace wr {

void RegisterSoundTypes(ComponentRegistry& registry) {
    // musicAudioOut and the three entry lists are not registered, because Awake and PlayFX fill
    // them while the game runs.
    registry.Add<SoundManager>("SoundManager")
        .Field("sounds", &SoundManager::sounds)
        .Field("MusicMixerGroup", &SoundManager::MusicMixerGroup)
        .Field("SoundFX1MixerGroup", &SoundManager::SoundFX1MixerGroup)
        .Field("SoundFX2MixerGroup", &SoundManager::SoundFX2MixerGroup)
        .Field("SoundFXUIMixerGroup", &SoundManager::SoundFXUIMixerGroup)
        .Field("musicMute", &SoundManager::musicMute)
        .Field("sfxMute", &SoundManager::sfxMute)
        .Field("playMusicOnStart", &SoundManager::playMusicOnStart)
        .Field("deleayPlayMusicOnStart", &SoundManager::deleayPlayMusicOnStart, Range::Seconds)
        .Field("startMusic", &SoundManager::startMusic)
        .Op("StopMusic", &SoundManager::StopMusic)
        .Op("StopFX", &SoundManager::StopFX)
        .Op("StopAllFX", &SoundManager::StopAllFX)
        .Op("ClearSounds", &SoundManager::ClearSounds)
        .Op("MuteMusic", &SoundManager::MuteMusic)
        .Op("UnMuteMusic", &SoundManager::UnMuteMusic)
        .Op("MuteSFX", &SoundManager::MuteSFX)
        .Op("UnMuteSFX", &SoundManager::UnMuteSFX);

    // These flags are working state: SoundManager sets them on the cells it creates in PlayFX.
    registry.Add<SoundCell>("SoundCell")
        .Field("toRemove", &SoundCell::toRemove)
        .Field("pause", &SoundCell::pause)
        .Field("stoped", &SoundCell::stoped)
        .Field("ID", &SoundCell::ID);

    // The three operations take a clip name or the beginning of one; soundName stands in only for
    // PlaySound.
    registry.Add<SoundPlay>("SoundPlay")
        .Field("soundName", &SoundPlay::soundName)
        .Field("playOnAwake", &SoundPlay::playOnAwake)
        .Field("loop", &SoundPlay::loop)
        .Op("PlaySound", &SoundPlay::PlaySound)
        .Op("PlaySoundRnd", &SoundPlay::PlaySoundRnd)
        .Op("PlaySoundRnd2", &SoundPlay::PlaySoundRnd2);

    registry.Add<SoundButton>("SoundButton")
        .Field("iconMusic", &SoundButton::iconMusic)
        .Field("iconSound", &SoundButton::iconSound)
        .Field("iconMute", &SoundButton::iconMute)
        .Op("BT_Click", &SoundButton::BT_Click)
        .Op("ManualUpdate", &SoundButton::ManualUpdate)
        .Op("SetMute", &SoundButton::SetMute);
}

}  // namespace wr
