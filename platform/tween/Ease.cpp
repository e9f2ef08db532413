/*
 * Clamps the elapsed fraction and runs the matching tweeny curve from 0 to 1, so that the result
 * is itself the covered fraction and callers can scale it to their own range.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cstdint>  // tweeny's headers use the fixed-width integers without including it

#include <tweeny.h>

namespace wr {

float EaseFraction(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    using e = tweeny::easing;
    switch (ease) {
        case Ease::Linear:
            return e::linear.run(t, 0.0f, 1.0f);
        case Ease::SineIn:
            return e::sinusoidalIn.run(t, 0.0f, 1.0f);
        case Ease::SineOut:
            return e::sinusoidalOut.run(t, 0.0f, 1.0f);
        case Ease::SineInOut:
            return e::sinusoidalInOut.run(t, 0.0f, 1.0f);
        case Ease::QuadIn:
            return e::quadraticIn.run(t, 0.0f, 1.0f);
        case Ease::QuadOut:
            return e::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::CubicIn:
            return e::cubicIn.run(t, 0.0f, 1.0f);
        case Ease::CubicOut:
            return e::cubicOut.run(t, 0.0f, 1.0f);
        case Ease::CubicInOut:
            return e::cubicInOut.run(t, 0.0f, 1.0f);
    }
    // Reached only by a value outside the enumerators, as each case returns; it then moves evenly,
    // like Linear.
    return t;
}

}  // namespace wr
