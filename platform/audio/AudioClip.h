#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wr {

/// A finished piece of audio, ready for a mixer.
///
/// Samples are 32-bit floats in [-1, 1], interleaved by frame (left, right, left, right, ...
/// for stereo). Everything the synthesiser renders is stereo at 44100 Hz so that clips can be
/// mixed without conversion; `channels` is kept so a backend never has to guess.
/// A clip is a plain value: copying it copies the samples. Safe to read from any thread once
/// built.
struct AudioClip {
    int sampleRate = 44100;
    int channels = 2;
    std::vector<float> samples;

    /// Number of frames (one sample per channel each).
    std::size_t Frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    /// Length in seconds.
    double Seconds() const {
        return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0;
    }
    /// Largest absolute sample value.
    float Peak() const;
};

/// The clip as signed 16-bit PCM in the same interleaving (the format SDL_mixer's chunks take
/// as AUDIO_S16SYS). Values are rounded to the nearest step and clamped, so a sample of
/// exactly 1.0 becomes 32767 and -1.0 becomes -32767.
std::vector<int16_t> ToInt16(const AudioClip& clip);

}  // namespace wr
