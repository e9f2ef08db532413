#pragma once

#include <cstdint>

#include "platform/audio/SoundDescription.h"

namespace wr {

/// One sounding of one voice: a note of an instrument, or a timed voice of an effect, with
/// every choice already made (frequency, length, loudness, seed).
struct VoiceEvent {
    const VoiceParams* params = nullptr;  ///< not owned; outlives the event
    double freq = 0.0;                    ///< Hz at the start (0 for unpitched noise)
    double freqEnd = 0.0;                 ///< Hz at the end of the glide; 0 = no glide
    int64_t gateFrames = 0;               ///< frames before the release starts
    bool oneShot = false;                 ///< attack and decay play out whatever the gate
    int64_t holdFrames = 0;               ///< > 0: a held loop voice of this period
    double amplitude = 1.0;
    uint32_t seed = 1;
};

/// Renders single voice events to mono samples. Holds nothing but the sample rate, so one
/// instance may serve any number of threads.
class SynthVoice {
  public:
    explicit SynthVoice(int sampleRate) : sampleRate_(sampleRate) {}

    /// Frames the event produces: gate plus release (a held voice gives two periods, of which
    /// the second is the steady one to use).
    int64_t Frames(const VoiceEvent& event) const;

    /// Writes Frames(event) mono samples to `out`.
    void Render(const VoiceEvent& event, float* out) const;

  private:
    int sampleRate_;
};

}  // namespace wr
