#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/audio/SoundDescription.h"

namespace wr {

/// A small stereo room: a feedback delay network of eight damped delay lines mixed by a
/// Householder matrix, behind two short all-pass diffusers. The network is dense and smooth at
/// a fraction of the cost of a bank of comb filters. Feed it the send signal; it returns only
/// the wet part.
class Reverb {
  public:
    /// Largest block Process takes at once.
    static constexpr int kMaxBlock = 256;

    Reverb(const ReverbParams& params, int sampleRate);

    /// Seconds for the tail to fall by 80 dB after the input stops.
    double TailSeconds() const;

    /// Runs `n` (≤ kMaxBlock) frames: reads `left`/`right` and replaces them with the wet
    /// signal. The result does not depend on how the frames are split into calls.
    void Process(float* left, float* right, int n);

  private:
    static constexpr int kLines = 8;

    struct Diffuser {
        std::vector<float> buffer;
        std::size_t index = 0;
        float Run(float in) {
            const float delayed = buffer[index];
            const float out = delayed - kGain * in;
            buffer[index] = in + kGain * out;
            if (++index == buffer.size()) index = 0;
            return out;
        }
        static constexpr float kGain = 0.6f;
    };

    std::array<std::vector<float>, kLines> lines_;
    std::array<uint32_t, kLines> delay_{}, mask_{};
    std::array<float, kLines> gain_{}, lowpass_{};
    uint32_t write_ = 0;
    Diffuser diffuse1_, diffuse2_;
    float damp_, keep_, wet1_, wet2_;
    double rt60_;
};

}  // namespace wr
