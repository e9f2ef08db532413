#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace wr {

/// Plays voices on the sound device through SDL_mixer: one mixer channel per voice, each clip
/// turned once into a chunk in the device's format (its own samples when the device takes 16-bit
/// PCM at the clip's rate, else a converted copy) and kept for the backend's lifetime. A
/// looping voice loops its chunk on its channel, which is seamless. The device is opened by
/// the process once at a time: SDL_mixer is process-wide. Main thread only.
class SdlAudioBackend final : public AudioBackend {
  public:
    /// Opens the default output; nullptr, with one log line, when there is no usable device or
    /// another game of this process holds it.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    const char* name() const override { return "sdl"; }
    Voice Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain) override;
    void SetGain(Voice voice, float gain) override;
    void Pause(Voice voice) override;
    void Resume(Voice voice) override;
    void Stop(Voice voice) override;
    void Finished(Voice voice) override;

    int deviceFrequency() const { return frequency_; }
    int deviceChannels() const { return channels_; }
    /// Mixer channels currently allocated (they grow when every one is busy).
    int channelCount() const { return static_cast<int>(channelVoice_.size()); }

  private:
    SdlAudioBackend(int frequency, uint16_t format, int channels);
    struct Chunk {
        /// Keeps the key's address from being reused, and the samples a chunk in the device's
        /// format plays.
        std::shared_ptr<const AudioClip> clip;
        std::vector<uint8_t> pcm;  ///< the converted samples, when the device needs others
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    int FreeChannel();
    int ChannelOf(Voice voice) const;

    int frequency_;
    uint16_t format_;
    int channels_;
    std::unordered_map<const AudioClip*, Chunk> chunks_;
    std::vector<Voice> channelVoice_;  ///< by mixer channel; 0 when no voice of ours holds it
    std::unordered_map<Voice, int> voiceChannel_;
    Voice nextVoice_ = 1;
};

}  // namespace wr
