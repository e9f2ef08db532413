/*
 * Sizes the delay rings from the delay time and estimates how long the repeats last.
 */
#include "platform/audio/Echo.h"

#include <algorithm>
#include <cmath>

namespace wr {

Echo::Echo(const EchoParams& params, int sampleRate)
    : feedback_(static_cast<float>(params.feedback)),
      mix_(static_cast<float>(params.mix)),
      damp_(static_cast<float>(params.damp * 0.7)),
      keep_(1.0f - static_cast<float>(params.damp * 0.7)),
      pingPong_(params.pingPong),
      delaySeconds_(params.delay) {
    // At least one frame, since Process reads the ring before wrapping its index.
    const auto frames =
        static_cast<std::size_t>(std::max(1L, std::lround(params.delay * sampleRate)));
    left_.assign(frames, 0.0f);
    right_.assign(frames, 0.0f);
}

double Echo::TailSeconds() const {
    if (feedback_ <= 0.0f) return delaySeconds_ * (pingPong_ ? 2.0 : 1.0);
    // Solves feedback^n = 1e-4: feedback 0.5 gives about 13.3 repeats, so a 0.25 s delay lasts
    // about 3.6 s.
    const double repeats = std::log(1e-4) / std::log(static_cast<double>(feedback_));
    return delaySeconds_ * (repeats + 1.0) * (pingPong_ ? 2.0 : 1.0);
}

}  // namespace wr
