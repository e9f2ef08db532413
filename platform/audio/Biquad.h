#pragma once

#include "platform/audio/SoundDescription.h"

namespace wr {

/// A second-order filter section (RBJ cookbook shapes, direct form I). Coefficients may be
/// changed between samples while it runs; the state is kept, so sweeps stay smooth. Direct
/// form I puts a single multiply-subtract on the feedback path, so a sample costs about two
/// thirds of the transposed form's latency.
class Biquad {
  public:
    /// `cutoff` in Hz, clamped to what the sample rate can carry; band-pass has 0 dB peak gain.
    void Set(FilterType type, double cutoff, double q, double sampleRate);

    double Process(double x) {
        const double feedforward = b0_ * x + b1_ * x1_ + b2_ * x2_ - a2_ * y2_;
        const double y = feedforward - a1_ * y1_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

    /// Filters `n` samples in place, with the state held in registers for the run.
    void Process(float* io, int n) {
        double x1 = x1_, x2 = x2_, y1 = y1_, y2 = y2_;
        for (int k = 0; k < n; ++k) {
            const double x = io[k];
            const double y = b0_ * x + b1_ * x1 + b2_ * x2 - a2_ * y2 - a1_ * y1;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            io[k] = static_cast<float>(y);
        }
        x1_ = x1;
        x2_ = x2;
        y1_ = y1;
        y2_ = y2;
    }

    void Reset() { x1_ = x2_ = y1_ = y2_ = 0.0; }

  private:
    // Double precision keeps low cutoffs (a bass filter at 60 Hz) stable and quiet.
    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

}  // namespace wr
