/*
 * Measures 16-bit samples on a 0..1 scale and converts float samples to 16 bits, both relative to
 * kFullScale.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace wr {

float AudioClip::Peak() const {
    int peak = 0;
    // Loudness counts in either direction; a clip without samples gives 0.
    for (const int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return static_cast<float>(peak) / kFullScale;
}

std::vector<int16_t> ToInt16(std::span<const float> samples) {
    std::vector<int16_t> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float raw = samples[i];
        // clamp would let NaN through to lround, so NaN becomes silence; 1.7 is held at 1.
        const float s = std::isnan(raw) ? 0.0f : std::clamp(raw, -1.0f, 1.0f);
        out[i] = static_cast<int16_t>(std::lround(s * AudioClip::kFullScale));
    }
    return out;
}

}  // namespace wr
