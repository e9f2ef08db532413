#pragma once

#include "platform/audio/AudioBackend.h"

namespace wr {

/// The backend of headless runs and tests, and the fallback when there is no sound device:
/// nothing is heard, and nothing outside the process is touched. Voices still get ids, and a
/// clip known by its length alone is enough.
class SilentAudioBackend final : public AudioBackend {
  public:
    const char* name() const override { return "silent"; }
    bool needsSamples() const override { return false; }
    Voice Start(const std::shared_ptr<const AudioClip>& /*clip*/, bool /*loop*/,
                float /*gain*/) override {
        return nextVoice_++;
    }
    void SetGain(Voice /*voice*/, float /*gain*/) override {}
    void Pause(Voice /*voice*/) override {}
    void Resume(Voice /*voice*/) override {}
    void Stop(Voice /*voice*/) override {}
    void Finished(Voice /*voice*/) override {}

  private:
    Voice nextVoice_ = 1;
};

}  // namespace wr
