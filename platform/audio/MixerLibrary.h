#pragma once

#include <SDL_mixer.h>

#include <string>

namespace wr {

/// The SDL_mixer functions SdlAudioBackend calls, taken from the library when the first sound
/// device is opened (SharedLibrary): a headless game never loads SDL_mixer and the decoders and
/// synthesisers behind it. Each member is the function of the same name without its "Mix_"
/// prefix; all are set when `loaded`.
struct MixerLibrary {
    /// The process's one copy.
    static const MixerLibrary& Get();

    bool loaded = false;
    std::string error;  ///< why it is not loaded
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
};

}  // namespace wr
