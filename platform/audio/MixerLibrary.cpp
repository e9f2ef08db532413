/*
 * Fills a table of SDL_mixer function pointers at run time. The first Get call runs Load, and
 * later calls return the same table.
 */
#include "platform/audio/MixerLibrary.h"

#include "platform/core/SharedLibrary.h"

namespace wr {

namespace {

MixerLibrary Load() {
    const SharedLibrary& library = SharedLibrary::Get("libSDL2_mixer-2.0.so.0");
    MixerLibrary mixer;
    bool found = true;
    // Find stands left of && so that it runs even after an earlier miss; swapping the operands
    // would stop the lookups at the first failure.
    found = library.Find(mixer.OpenAudio, "Mix_OpenAudio") && found;
    found = library.Find(mixer.CloseAudio, "Mix_CloseAudio") && found;
    found = library.Find(mixer.QuerySpec, "Mix_QuerySpec") && found;
    found = library.Find(mixer.AllocateChannels, "Mix_AllocateChannels") && found;
    found = library.Find(mixer.QuickLoad_RAW, "Mix_QuickLoad_RAW") && found;
    found = library.Find(mixer.FreeChunk, "Mix_FreeChunk") && found;
    found = library.Find(mixer.PlayChannel, "Mix_PlayChannel") && found;
    found = library.Find(mixer.Playing, "Mix_Playing") && found;
    found = library.Find(mixer.Volume, "Mix_Volume") && found;
    found = library.Find(mixer.Pause, "Mix_Pause") && found;
    found = library.Find(mixer.Resume, "Mix_Resume") && found;
    found = library.Find(mixer.HaltChannel, "Mix_HaltChannel") && found;
    mixer.error = library.Failure(found);
    mixer.loaded = mixer.error.empty();
    return mixer;
}

}  // namespace

const MixerLibrary& MixerLibrary::Get() {
    // Initialisation of a local static runs once, even with several threads calling. A failed load
    // is kept as well, so it is not tried again.
    static const MixerLibrary mixer = Load();
    return mixer;
}

}  // namespace wr
