#include "platform/audio/Biquad.h"

#include <algorithm>

#include "platform/audio/SynthMath.h"

namespace wr {

void Biquad::Set(FilterType type, double cutoff, double q, double sampleRate) {
    using synth_math::SinCycles;
    if (type == FilterType::None) {
        b0_ = 1.0;
        b1_ = b2_ = a1_ = a2_ = 0.0;
        return;
    }
    // Sweeping filters set new coefficients every block, so this avoids libm; 1 - cos(w) comes
    // from 2·sin²(w/2), which stays accurate at the low cutoffs where 1 - cos would cancel.
    const double cycles = std::clamp(cutoff, 10.0, sampleRate * 0.45) / sampleRate;
    const double sinw = SinCycles(cycles);
    const double half = SinCycles(cycles * 0.5);
    const double oneMinusCos = 2.0 * half * half;
    const double cosw = 1.0 - oneMinusCos;
    const double alpha = sinw / (2.0 * std::max(q, 0.05));
    const double a0 = 1.0 + alpha;
    double b0 = 0.0, b1 = 0.0, b2 = 0.0;
    switch (type) {
        case FilterType::LowPass:
            b0 = b2 = oneMinusCos / 2.0;
            b1 = oneMinusCos;
            break;
        case FilterType::HighPass:
            b0 = b2 = (2.0 - oneMinusCos) / 2.0;
            b1 = -(2.0 - oneMinusCos);
            break;
        case FilterType::BandPass:
            b0 = alpha;
            b1 = 0.0;
            b2 = -alpha;
            break;
        case FilterType::None:
            break;
    }
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2.0 * cosw / a0;
    a2_ = (1.0 - alpha) / a0;
}

}  // namespace wr
