#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"

namespace wr {

/// Where voices are heard. The AudioSystem keeps the playing state of every source itself (on
/// the runtime's real time), the same with every backend, so the game behaves alike with a
/// sound device and without one; a backend only renders what it is told.
class AudioBackend {
  public:
    /// Names one started clip; 0 names none.
    using Voice = uint32_t;

    virtual ~AudioBackend() = default;
    /// "silent", "sdl".
    virtual const char* name() const = 0;
    /// Whether Start needs the clip's samples; a backend that hears nothing is content with
    /// its length (ClipDetail::Length).
    virtual bool needsSamples() const { return true; }
    /// Starts `clip` from its beginning at linear `gain` (0..1), looping or once. 0 when the
    /// clip cannot be heard (or has no samples); the source still counts as playing.
    virtual Voice Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain) = 0;
    virtual void SetGain(Voice voice, float gain) = 0;
    virtual void Pause(Voice voice) = 0;
    virtual void Resume(Voice voice) = 0;
    /// Cuts the voice off now.
    virtual void Stop(Voice voice) = 0;
    /// The voice has reached the end of its clip by the runtime's clock: whatever the device
    /// still has of it plays out, and the voice is forgotten.
    virtual void Finished(Voice voice) = 0;
};

}  // namespace wr
