/*
 * Binds the AudioSource fields and playback operations to their scene-file names in one chained
 * call, with the range 0 to 1 attached to volume so that this function needs no reader of its own.
 */
#include "platform/audio/Registration.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"

namespace wr {

void RegisterAudioTypes(ComponentRegistry& registry) {
    registry.Add<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("volume", &AudioSource::volume, Range{0, 1})
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mixerGroup", &AudioSource::mixerGroup)
        .Op("Play", &AudioSource::Play)
        .Op("Pause", &AudioSource::Pause)
        .Op("UnPause", &AudioSource::UnPause)
        .Op("Stop", &AudioSource::Stop);
}

}  // namespace wr
