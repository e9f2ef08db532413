/*
 * Evaluates keyframed tracks at a point in time and picks the timed events inside a window. Sample
 * finds the key in effect through KeyAt, bends the progress towards the next key with Shape and
 * blends the channels that Channels counts. Both lean on the loaded data: at least one key per
 * track, key times strictly increasing, events sorted by time.
 */
#include "platform/anim/AnimClip.h"

#include <algorithm>

namespace wr {

int AnimClip::Channels(AnimProperty property) {
    switch (property) {
        case AnimProperty::Position:
        case AnimProperty::Scale:
            return 2;
        case AnimProperty::Color:
            return 4;
        case AnimProperty::Sprite:
            return 0;
        default:
            return 1;
    }
}

double AnimClip::Shape(AnimEase ease, double u) {
    switch (ease) {
        case AnimEase::In:
            return u * u * u;
        case AnimEase::Out: {
            const double v = 1 - u;
            return 1 - v * v * v;
        }
        case AnimEase::InOut: {
            // Two cubic halves that meet at 0.5: u = 0.25 gives 0.0625 and u = 0.75 gives 0.9375.
            if (u < 0.5) return 4 * u * u * u;
            const double v = -2 * u + 2;
            return 1 - v * v * v / 2;
        }
        case AnimEase::Step:
            return 0;
        case AnimEase::Linear:
            break;
    }
    return u;
}

const AnimKey& AnimClip::KeyAt(const AnimTrack& track, double time) {
    const auto& keys = track.keys;
    // The last key whose time is not after `time`; the first key before it starts.
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](double t, const AnimKey& k) { return t < k.time; });
    return it == keys.begin() ? keys.front() : *(it - 1);
}

void AnimClip::Sample(const AnimTrack& track, double time, float out[4]) {
    const auto& keys = track.keys;
    const int channels = Channels(track.property);
    const AnimKey& from = KeyAt(track, time);
    // Works because KeyAt returns a reference into this same vector, not a copy.
    const size_t i = static_cast<size_t>(&from - keys.data());
    if (i + 1 >= keys.size() || time <= from.time || from.ease == AnimEase::Step) {
        std::copy(from.value, from.value + 4, out);
        return;
    }
    const AnimKey& to = keys[i + 1];
    // Strictly increasing times keep the divisor above zero. Linear keys 10 at 0 s and 20 at 2 s
    // give u = 0.25 and 12.5 at 0.5 s.
    const double u = Shape(from.ease, (time - from.time) / (to.time - from.time));
    for (int c = 0; c < 4; ++c)
        out[c] = c < channels
                     ? static_cast<float>(from.value[c] + (to.value[c] - from.value[c]) * u)
                     : from.value[c];
}

void AnimClip::CollectEvents(double from, double to, bool includeFrom,
                             std::vector<const AnimEvent*>& out) const {
    for (const auto& e : events) {
        // Relies on the events being sorted by time.
        if (e.time > to) break;
        if (e.time > from || (includeFrom && e.time >= from)) out.push_back(&e);
    }
}

}  // namespace wr
