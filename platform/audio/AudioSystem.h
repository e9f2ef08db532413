#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Runtime.h"

namespace wr {

class AudioSource;

/// The audio of one runtime: its mixer, its clip library, the backend that renders, and the
/// playing state of every source (see AudioSource), advanced in phase 4 of the frame on real
/// time. Main thread of the runtime only.
///
/// No frame waits for a clip's samples: a source plays on its clip's length, which a silent
/// backend is content with; on a sound device a clip whose samples are still being made is
/// heard from its beginning in the first frame after they are.
class AudioSystem : public RuntimeSystem {
  public:
    /// Renders silently when the runtime is headless, else on the sound device (silently, with
    /// one log line, when it has none). Clips come from `clips`, or from a new empty library.
    explicit AudioSystem(Runtime& runtime, std::shared_ptr<AudioClipLibrary> clips = {});
    AudioSystem(Runtime& runtime, std::shared_ptr<AudioClipLibrary> clips,
                std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    /// The sound device's backend, or the silent one when `useDevice` is false or the device
    /// cannot be opened.
    static std::unique_ptr<AudioBackend> MakeBackend(bool useDevice);

    AudioMixer& mixer() { return mixer_; }
    AudioClipLibrary& clips() { return *clips_; }
    const std::shared_ptr<AudioClipLibrary>& sharedClips() const { return clips_; }
    AudioBackend& backend() { return *backend_; }
    /// Sources playing or paused.
    size_t activeSourceCount() const { return active_.size(); }

    void Advance(double gameDelta, double realDelta) override;
    void OnObjectDestroyed(GameObject& object) override;

  private:
    friend class AudioSource;
    void Play(AudioSource& source);
    void Pause(AudioSource& source);
    void UnPause(AudioSource& source);
    void Stop(AudioSource& source);
    /// Starts the voice of a source that has just begun playing its clip, or marks it as
    /// waiting for the clip's samples when the backend needs them and they are not made yet.
    void StartVoice(AudioSource& source);
    /// The voice of a waiting source starts, from the clip's beginning, once its samples are made.
    void StartVoiceIfMade(AudioSource& source);
    /// Ends the source's voice and its place here, leaving it stopped.
    void Release(AudioSource& source, bool cut);
    float GainOf(AudioSource& source);
    void SendGain(AudioSource& source);

    Runtime& runtime_;
    std::shared_ptr<AudioClipLibrary> clips_;
    std::unique_ptr<AudioBackend> backend_;
    AudioMixer mixer_;
    std::vector<AudioSource*> active_;  ///< playing or paused, in the order they started
    std::set<std::string, std::less<>> unknownGroups_;
};

}  // namespace wr
