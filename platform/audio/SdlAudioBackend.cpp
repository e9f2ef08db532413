/*
 * Opens the sound device, turns clips into mixer chunks and maps voices to mixer channels. Start
 * fetches or builds the chunk, finds an idle channel, plays, and then records the voice in two
 * tables that mirror each other, channelVoice_ and voiceChannel_. Later calls look the voice up
 * and do nothing when it no longer holds a channel. A process-wide flag, taken in Open and
 * returned by the destructor, keeps a second backend out.
 */
#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include <spdlog/spdlog.h>

#include "platform/audio/MixerLibrary.h"

namespace wr {

namespace {

constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;

const MixerLibrary& Mixer() {
    return MixerLibrary::Get();
}

// SDL_mixer keeps one device for the whole process.
std::atomic<bool> deviceTaken{false};

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    // The exchange tests and claims the flag in one step, so two threads cannot both win. Each
    // failure below must give it back, or no later Open could succeed.
    if (deviceTaken.exchange(true)) {
        spdlog::warn("audio: the sound device is held by another game of this process; silent");
        return nullptr;
    }
    if (!Mixer().loaded) {
        spdlog::warn("audio: no SDL_mixer ({}); playing silently", Mixer().error);
        deviceTaken = false;
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::warn("audio: no sound device ({}); playing silently", SDL_GetError());
        deviceTaken = false;
        return nullptr;
    }
    if (Mixer().OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        spdlog::warn("audio: the sound device cannot be opened ({}); playing silently",
                     SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        deviceTaken = false;
        return nullptr;
    }
    // Clips are converted to what QuerySpec reports, which may differ from the values requested
    // above.
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mixer().QuerySpec(&frequency, &format, &channels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(frequency, format, channels));
}

SdlAudioBackend::SdlAudioBackend(int frequency, uint16_t format, int channels)
    : frequency_(frequency), format_(format), channels_(channels) {
    channelVoice_.assign(static_cast<size_t>(Mixer().AllocateChannels(kInitialChannels)), 0);
    spdlog::info("audio: {} Hz, {} channel(s)", frequency_, channels_);
}

SdlAudioBackend::~SdlAudioBackend() {
    // Every channel lets go of its chunk before the chunks go.
    Mixer().HaltChannel(-1);
    // QuickLoad_RAW leaves sample memory with its caller, so FreeChunk does not release it; the
    // buffers go when the map is cleared.
    for (auto& [clip, chunk] : chunks_) Mixer().FreeChunk(chunk.chunk);
    chunks_.clear();
    Mixer().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Comes last, so another Open cannot start before this device is closed.
    deviceTaken = false;
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    // The lookup is by clip address, so two clips with equal samples get separate chunks. Failures
    // are not stored, and the next Start tries again.
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
    if (!clip->HasSamples() || clip->channels <= 0 || clip->sampleRate <= 0) return nullptr;

    const size_t bytes = clip->samples.size() * sizeof(int16_t);
    SDL_AudioCVT cvt;
    const int build =
        SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels), clip->sampleRate,
                          format_, static_cast<Uint8>(channels_), frequency_);
    if (build < 0) {
        spdlog::warn("audio: a clip of {} Hz, {} channel(s) cannot be played: {}", clip->sampleRate,
                     clip->channels, SDL_GetError());
        return nullptr;
    }
    Chunk entry;
    entry.clip = clip;
    // In the device's own format the chunk plays the clip's samples, which SDL_mixer only
    // reads; otherwise it plays a converted copy.
    Uint8* pcm = reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip->samples.data()));
    size_t length = bytes;
    if (build != 0) {
        // SDL converts in place, and the intermediate steps can need more room than the input,
        // hence len_mult.
        entry.pcm.resize(bytes * static_cast<size_t>(cvt.len_mult));
        std::memcpy(entry.pcm.data(), clip->samples.data(), bytes);
        cvt.buf = entry.pcm.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) != 0) {
            spdlog::warn("audio: clip conversion failed: {}", SDL_GetError());
            return nullptr;
        }
        // Trims the buffer to the converted length: 2000 bytes of mono become 4000 in stereo at
        // the same rate and format.
        entry.pcm.resize(static_cast<size_t>(cvt.len_cvt));
        pcm = entry.pcm.data();
        length = entry.pcm.size();
    }
    entry.chunk = Mixer().QuickLoad_RAW(pcm, static_cast<Uint32>(length));
    if (!entry.chunk) {
        spdlog::warn("audio: SDL_mixer refused a clip: {}", SDL_GetError());
        return nullptr;
    }
    Mix_Chunk* chunk = entry.chunk;
    // The vector's buffer does not move when the entry is moved into the map.
    chunks_.emplace(clip.get(), std::move(entry));
    return chunk;
}

int SdlAudioBackend::FreeChannel() {
    // A channel we gave up is free only once the device has played it out; a paused channel
    // counts as playing.
    for (;;) {
        for (size_t c = 0; c < channelVoice_.size(); ++c) {
            if (Mixer().Playing(static_cast<int>(c))) continue;
            // A voice that ended by itself is still in the tables; it is forgotten here, before
            // its channel passes to a new one.
            if (Voice old = channelVoice_[c]) voiceChannel_.erase(old);
            channelVoice_[c] = 0;
            return static_cast<int>(c);
        }
        // With every channel busy the count doubles, 32, 64, 128, 256, and the scan runs again. It
        // gives up at the limit or when the mixer grants no more.
        const int count = static_cast<int>(channelVoice_.size());
        if (count >= kMaxChannels) return -1;
        channelVoice_.resize(
            static_cast<size_t>(Mixer().AllocateChannels(std::min(count * 2, kMaxChannels))), 0);
        if (static_cast<int>(channelVoice_.size()) <= count) return -1;
    }
}

// Callers must check for -1 before using the result, because SDL_mixer takes channel -1 to mean
// all channels.
int SdlAudioBackend::ChannelOf(Voice voice) const {
    const auto it = voiceChannel_.find(voice);
    return it == voiceChannel_.end() ? -1 : it->second;
}

AudioBackend::Voice SdlAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip, bool loop,
                                           float gain) {
    if (!clip) return 0;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    const int channel = FreeChannel();
    if (channel < 0) {
        spdlog::debug("audio: all {} channels busy; a voice is dropped", channelVoice_.size());
        return 0;
    }
    // The volume goes first, so the voice never sounds at the channel's previous level.
    Mixer().Volume(channel,
                   static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // A loop count of -1 repeats without end and 0 plays once. On failure nothing needs undoing,
    // since FreeChannel has already cleared the channel's entry.
    if (Mixer().PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        spdlog::debug("audio: a voice could not start: {}", SDL_GetError());
        return 0;
    }
    const Voice voice = nextVoice_++;
    // 0 means no voice, so the counter skips it when it wraps.
    if (nextVoice_ == 0) nextVoice_ = 1;
    channelVoice_[static_cast<size_t>(channel)] = voice;
    voiceChannel_[voice] = channel;
    return voice;
}

// Gain 0.5 becomes volume 64 of 128, and values outside 0 to 1 are clamped.
void SdlAudioBackend::SetGain(Voice voice, float gain) {
    const int channel = ChannelOf(voice);
    if (channel >= 0)
        Mixer().Volume(
            channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlAudioBackend::Pause(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mixer().Pause(channel);
}

void SdlAudioBackend::Resume(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mixer().Resume(channel);
}

void SdlAudioBackend::Stop(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    // Halting silences the channel at once, so FreeChannel can hand it out again.
    Mixer().HaltChannel(channel);
    channelVoice_[static_cast<size_t>(channel)] = 0;
    voiceChannel_.erase(voice);
}

// Unlike Stop, this does not halt: the voice is forgotten while its channel plays out, and
// FreeChannel skips that channel until it falls idle.
void SdlAudioBackend::Finished(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    channelVoice_[static_cast<size_t>(channel)] = 0;
    voiceChannel_.erase(voice);
}

}  // namespace wr
