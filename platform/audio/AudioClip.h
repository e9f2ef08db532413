#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace wr {

/// A finished piece of audio, ready for a mixer.
///
/// Samples are signed 16-bit PCM, interleaved by frame (left, right, left, right, ... for
/// stereo): the format SDL_mixer's chunks take as AUDIO_S16SYS, so a sound device plays the
/// clip's own samples, and a clip costs half of what 32-bit floats would. Everything the
/// synthesiser renders is stereo at 44100 Hz so that clips can be mixed without conversion;
/// `channels` is kept so a backend never has to guess.
///
/// A clip may also be known by its length alone (no samples, `lengthFrames` set): all that a
/// silent backend needs, made without rendering anything (see ClipDetail).
/// A clip is a plain value: copying it copies the samples. Safe to read from any thread once
/// built.
struct AudioClip {
    /// The sample value of 1.0.
    static constexpr float kFullScale = 32767.0f;

    int sampleRate = 44100;
    int channels = 2;
    std::vector<int16_t> samples;
    /// Frames of a clip known by its length alone; unused when it has samples.
    std::size_t lengthFrames = 0;

    bool HasSamples() const { return !samples.empty(); }
    /// Number of frames (one sample per channel each).
    std::size_t Frames() const {
        if (!HasSamples()) return lengthFrames;
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    /// Length in seconds.
    double Seconds() const {
        return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0;
    }
    /// Sample `i` (interleaved index) as a value in [-1, 1].
    float Sample(std::size_t i) const { return samples[i] / kFullScale; }
    /// Largest absolute sample value, in [0, 1].
    float Peak() const;
};

/// Samples in [-1, 1] as 16-bit PCM, each rounded to the nearest step and clamped, so 1.0
/// becomes 32767 and -1.0 becomes -32767; NaN becomes 0.
std::vector<int16_t> ToInt16(std::span<const float> samples);

}  // namespace wr
