#pragma once

#include <vector>

#include "platform/audio/SoundDescription.h"

namespace wr {

/// A stereo feedback delay with a gentle low-pass in the loop, so each repeat is darker than
/// the last. In ping-pong mode the repeats alternate between the sides. Returns the wet part.
class Echo {
  public:
    Echo(const EchoParams& params, int sampleRate);

    /// Seconds for the repeats to fall by 80 dB after the input stops.
    double TailSeconds() const;

    /// Runs `n` frames: reads `left`/`right` and replaces them with the wet signal.
    void Process(float* left, float* right, int n) {
        for (int k = 0; k < n; ++k) {
            const float delayedLeft = left_[index_];
            const float delayedRight = right_[index_];
            storeLeft_ = delayedLeft * keep_ + storeLeft_ * damp_;
            storeRight_ = delayedRight * keep_ + storeRight_ * damp_;
            if (pingPong_) {
                left_[index_] = (left[k] + right[k]) * 0.5f + storeRight_ * feedback_;
                right_[index_] = storeLeft_ * feedback_;
            } else {
                left_[index_] = left[k] + storeLeft_ * feedback_;
                right_[index_] = right[k] + storeRight_ * feedback_;
            }
            if (++index_ == left_.size()) index_ = 0;
            left[k] = delayedLeft * mix_;
            right[k] = delayedRight * mix_;
        }
    }

  private:
    std::vector<float> left_, right_;
    std::size_t index_ = 0;
    float storeLeft_ = 0.0f, storeRight_ = 0.0f;
    float feedback_, mix_, damp_, keep_;
    bool pingPong_;
    double delaySeconds_;
};

}  // namespace wr
