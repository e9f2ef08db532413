/*
 * Describes AudioSource to the component registry: data fields go by member pointer, the volume
 * through a custom reader, and four playback calls as operations.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"

namespace wr {

void RegisterAudioTypes(ComponentRegistry& registry) {
    registry.Add<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Custom("volume",
                [](AudioSource& source, const Json& j, LoadContext& ctx) {
                    // Reads into a local that starts at 1, then checks it: 0 and 1 themselves
                    // pass, while 1.5 is reported through ctx.Fail.
                    float volume = 1;
                    FieldCodec<float>::Read(j, volume, ctx);
                    if (volume < 0 || volume > 1) ctx.Fail("volume must be between 0 and 1");
                    source.volume = volume;
                })
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mixerGroup", &AudioSource::mixerGroup)
        .Op("Play", &AudioSource::Play)
        .Op("Pause", &AudioSource::Pause)
        .Op("UnPause", &AudioSource::UnPause)
        .Op("Stop", &AudioSource::Stop);
}

}  // namespace wr
