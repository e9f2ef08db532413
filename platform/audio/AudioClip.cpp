#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace wr {

float AudioClip::Peak() const {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

std::vector<int16_t> ToInt16(const AudioClip& clip) {
    std::vector<int16_t> out(clip.samples.size());
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        const float raw = clip.samples[i];
        const float s = std::isnan(raw) ? 0.0f : std::clamp(raw, -1.0f, 1.0f);
        out[i] = static_cast<int16_t>(std::lround(s * 32767.0f));
    }
    return out;
}

}  // namespace wr
