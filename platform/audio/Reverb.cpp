#include "platform/audio/Reverb.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

Reverb::Reverb(const ReverbParams& params, int sampleRate) {
    const double scale = sampleRate / 44100.0;
    const double size = 0.75 + 0.5 * params.room;
    rt60_ = 0.3 + 2.5 * params.room;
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
    diffuse1_.buffer.assign(static_cast<std::size_t>(std::lround(kDiffuserTunings[0] * scale)),
                            0.0f);
    diffuse2_.buffer.assign(static_cast<std::size_t>(std::lround(kDiffuserTunings[1] * scale)),
                            0.0f);
    damp_ = static_cast<float>(params.damp * 0.7);
    keep_ = 1.0f - damp_;
    const double wet = params.mix * kOutputGain;
    wet1_ = static_cast<float>(wet * (params.width / 2.0 + 0.5));
    wet2_ = static_cast<float>(wet * ((1.0 - params.width) / 2.0));
}

double Reverb::TailSeconds() const {
    const double diffusers = (kDiffuserTunings[0] + kDiffuserTunings[1]) * 8.0 / 44100.0;
    return rt60_ * 80.0 / 60.0 + diffusers;
}

void Reverb::Process(float* left, float* right, int n) {
    // Every line is longer than a block, so a whole block's reads come from samples written
    // before the block began: read the block, run the network frame by frame with the eight
    // lines in two four-lane vectors, then write the block back.
    using V4 = float __attribute__((vector_size(16)));
    alignas(16) float in[kMaxBlock];
    alignas(16) float x[kLines][kMaxBlock];
    for (int k = 0; k < n; ++k) in[k] = diffuse2_.Run(diffuse1_.Run(left[k] + right[k]));
    // Lines are rings; each block is at most two straight runs of one.
    for (int i = 0; i < kLines; ++i) {
        const float* line = lines_[i].data();
        const uint32_t start = (write_ - delay_[i]) & mask_[i];
        const auto first = static_cast<int>(std::min<uint32_t>(n, mask_[i] + 1 - start));
        std::memcpy(x[i], line + start, sizeof(float) * first);
        std::memcpy(x[i] + first, line, sizeof(float) * (n - first));
    }
    auto load = [](const float* p) {
        V4 v;
        std::memcpy(&v, p, sizeof v);
        return v;
    };
    V4 lpA = load(&lowpass_[0]), lpB = load(&lowpass_[4]);
    const V4 gainA = load(&gain_[0]), gainB = load(&gain_[4]);
    const V4 signA = load(&kInputSigns[0]), signB = load(&kInputSigns[4]);
    const float keep = keep_, damp = damp_;
    for (int k = 0; k < n; ++k) {
        const V4 xa = {x[0][k], x[1][k], x[2][k], x[3][k]};
        const V4 xb = {x[4][k], x[5][k], x[6][k], x[7][k]};
        lpA = xa * keep + lpA * damp;
        lpB = xb * keep + lpB * damp;
        const V4 ya = lpA * gainA;
        const V4 yb = lpB * gainB;
        const V4 both = ya + yb;
        // Householder reflection: energy-preserving, and every line feeds every other.
        const float reflect = (both[0] + both[1] + both[2] + both[3]) * (2.0f / kLines);
        const float outLeft = ya[0] - ya[2] + yb[0] - yb[2];
        const float outRight = ya[1] - ya[3] + yb[1] - yb[3];
        const V4 za = ya + (signA * in[k] - reflect);
        const V4 zb = yb + (signB * in[k] - reflect);
        for (int i = 0; i < 4; ++i) {
            x[i][k] = za[i];
            x[i + 4][k] = zb[i];
        }
        left[k] = outLeft * wet1_ + outRight * wet2_;
        right[k] = outRight * wet1_ + outLeft * wet2_;
    }
    std::memcpy(&lowpass_[0], &lpA, sizeof lpA);
    std::memcpy(&lowpass_[4], &lpB, sizeof lpB);
    for (int i = 0; i < kLines; ++i) {
        float* line = lines_[i].data();
        const uint32_t start = write_ & mask_[i];
        const auto first = static_cast<int>(std::min<uint32_t>(n, mask_[i] + 1 - start));
        std::memcpy(line + start, x[i], sizeof(float) * first);
        std::memcpy(line, x[i] + first, sizeof(float) * (n - first));
    }
    write_ += static_cast<uint32_t>(n);
}

}  // namespace wr
