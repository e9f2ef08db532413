#include "platform/audio/Reverb.h"

#include <algorithm>
#include <cmath>

namespace wr {

namespace {
/// Line lengths at 44.1 kHz: primes, spread so that no two share echoes early on.
constexpr int kLineTunings[8] = {1153, 1327, 1559, 1801, 2069, 2311, 2663, 2969};
constexpr int kDiffuserTunings[2] = {142, 379};
/// Each line's share of the input, with alternating signs so the lines start decorrelated.
constexpr float kInputSigns[8] = {1.0f, -1.0f, 1.0f, 1.0f, -1.0f, 1.0f, -1.0f, -1.0f};
/// Brings the wet level of a steady signal near the dry level at "mix" 1.
constexpr float kOutputGain = 0.35f;
}  // namespace

Reverb::Reverb(const ReverbSpec& spec, int sampleRate) {
    const double scale = sampleRate / 44100.0;
    const double size = 0.75 + 0.5 * spec.room;
    rt60_ = 0.3 + 2.5 * spec.room;
    for (int i = 0; i < kLines; ++i) {
        // Process relies on every line being longer than a block.
        const auto delay = static_cast<uint32_t>(
            std::max<long>(kMaxBlock + 1, std::lround(kLineTunings[i] * size * scale)));
        uint32_t capacity = 1;
        while (capacity <= delay) capacity <<= 1;
        lines_[i].assign(capacity, 0.0f);
        delay_[i] = delay;
        mask_[i] = capacity - 1;
        // -60 dB after rt60 seconds, whatever the line's length.
        gain_[i] = static_cast<float>(std::pow(10.0, -3.0 * delay / (rt60_ * sampleRate)));
    }
    diffuse1_.buffer.assign(static_cast<std::size_t>(std::lround(kDiffuserTunings[0] * scale)), 0.0f);
    diffuse2_.buffer.assign(static_cast<std::size_t>(std::lround(kDiffuserTunings[1] * scale)), 0.0f);
    damp_ = static_cast<float>(spec.damp * 0.7);
    keep_ = 1.0f - damp_;
    const double wet = spec.mix * kOutputGain;
    wet1_ = static_cast<float>(wet * (spec.width / 2.0 + 0.5));
    wet2_ = static_cast<float>(wet * ((1.0 - spec.width) / 2.0));
}

double Reverb::TailSeconds() const {
    const double diffusers = (kDiffuserTunings[0] + kDiffuserTunings[1]) * 8.0 / 44100.0;
    return rt60_ * 80.0 / 60.0 + diffusers;
}

void Reverb::Process(float* left, float* right, int n) {
    // Every line is longer than a block, so a whole block's reads come from samples written
    // before the block began: read the block, run the network frame by frame on small arrays
    // (which the compiler vectorises across the eight lines), then write the block back.
    alignas(16) float in[kMaxBlock];
    alignas(16) float x[kMaxBlock][kLines];
    for (int k = 0; k < n; ++k) in[k] = diffuse2_.Run(diffuse1_.Run(left[k] + right[k]));
    for (int i = 0; i < kLines; ++i) {
        const float* line = lines_[i].data();
        const uint32_t mask = mask_[i];
        const uint32_t from = write_ - delay_[i];
        for (int k = 0; k < n; ++k) x[k][i] = line[(from + k) & mask];
    }
    float lp[kLines], gain[kLines];
    for (int i = 0; i < kLines; ++i) {
        lp[i] = lowpass_[i];
        gain[i] = gain_[i];
    }
    for (int k = 0; k < n; ++k) {
        float sum = 0.0f;
        for (int i = 0; i < kLines; ++i) {
            lp[i] = x[k][i] * keep_ + lp[i] * damp_;
            x[k][i] = lp[i] * gain[i];
            sum += x[k][i];
        }
        const float outLeft = x[k][0] - x[k][2] + x[k][4] - x[k][6];
        const float outRight = x[k][1] - x[k][3] + x[k][5] - x[k][7];
        // Householder reflection: energy-preserving, and every line feeds every other.
        const float reflect = sum * (2.0f / kLines);
        for (int i = 0; i < kLines; ++i) x[k][i] += in[k] * kInputSigns[i] - reflect;
        left[k] = outLeft * wet1_ + outRight * wet2_;
        right[k] = outRight * wet1_ + outLeft * wet2_;
    }
    for (int i = 0; i < kLines; ++i) {
        float* line = lines_[i].data();
        const uint32_t mask = mask_[i];
        for (int k = 0; k < n; ++k) line[(write_ + k) & mask] = x[k][i];
        lowpass_[i] = lp[i];
    }
    write_ += static_cast<uint32_t>(n);
}

}  // namespace wr
