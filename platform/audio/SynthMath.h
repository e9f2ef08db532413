#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

/// Small numeric kernels shared by the synthesiser's voices and filters. Our own code rather
/// than <cmath> for two reasons: they are branch-free (so per-sample loops vectorise at the
/// baseline x86-64 instruction set) and they give the same bits on every platform and libm.
namespace wr::synth_math {

inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

/// Rounds to the nearest whole number (ties to even) by pushing the value through the range
/// where floating-point numbers have no fraction bits. Valid for |x| < 2^51 (double) or 2^22
/// (float), far beyond any phase we keep.
inline double RoundNearest(double x) {
    constexpr double kMagic = 6755399441055744.0;  // 1.5 * 2^52
    return (x + kMagic) - kMagic;
}
inline float RoundNearest(float x) {
    constexpr float kMagic = 12582912.0f;  // 1.5 * 2^23
    return (x + kMagic) - kMagic;
}

/// Phase in cycles reduced to [0, 1] (an exact whole number may give 1, which every wave shape
/// treats like 0).
inline double Wrap(double x) {
    return x - RoundNearest(x - 0.5);
}
inline float Wrap(float x) {
    return x - RoundNearest(x - 0.5f);
}

/// sin(2π·phase), phase in cycles; within 4e-6 of the true value, and relative-accurate near 0.
inline double SinCycles(double phase) {
    const double x = phase - RoundNearest(phase);            // [-0.5, 0.5]
    const double a = 0.25 - std::fabs(std::fabs(x) - 0.25);  // folded into [0, 0.25]
    const double z = kTwoPi * a;
    const double z2 = z * z;
    const double s =
        z * (1.0 +
             z2 * (-1.0 / 6.0 + z2 * (1.0 / 120.0 + z2 * (-1.0 / 5040.0 + z2 * (1.0 / 362880.0)))));
    return std::copysign(s, x);
}

/// The single-precision twin for per-sample loops: four lanes per SSE register instead of two.
inline float SinCycles(float phase) {
    const float x = phase - RoundNearest(phase);
    const float a = 0.25f - std::fabs(std::fabs(x) - 0.25f);
    const float z = static_cast<float>(kTwoPi) * a;
    const float z2 = z * z;
    const float s =
        z * (1.0f + z2 * (-1.0f / 6.0f +
                          z2 * (1.0f / 120.0f + z2 * (-1.0f / 5040.0f + z2 * (1.0f / 362880.0f)))));
    return std::copysign(s, x);
}

/// 2^x within about 2e-10 relative for |x| < 1000 (pitch ratios, exponential sweeps).
inline double Exp2(double x) {
    x = x < -1000.0 ? -1000.0 : (x > 1000.0 ? 1000.0 : x);
    const double whole = RoundNearest(x);
    const double f = x - whole;  // [-0.5, 0.5]
    // Taylor series of e^(f·ln2) to the 10th power; the remainder is below 2e-10 on the range.
    constexpr double l = std::numbers::ln2;
    double p = 1.0 / 3628800.0;
    p = p * (f * l) + 1.0 / 362880.0;
    p = p * (f * l) + 1.0 / 40320.0;
    p = p * (f * l) + 1.0 / 5040.0;
    p = p * (f * l) + 1.0 / 720.0;
    p = p * (f * l) + 1.0 / 120.0;
    p = p * (f * l) + 1.0 / 24.0;
    p = p * (f * l) + 1.0 / 6.0;
    p = p * (f * l) + 0.5;
    p = p * (f * l) + 1.0;
    p = p * (f * l) + 1.0;
    // Scale by 2^whole through the exponent bits.
    const auto e = static_cast<int64_t>(whole);
    if (e < -1022) return 0.0;
    uint64_t bits = static_cast<uint64_t>(e + 1023) << 52;
    double scale;
    std::memcpy(&scale, &bits, sizeof scale);
    return p * scale;
}

}  // namespace wr::synth_math
