#pragma once

namespace wr {

/// Easing curves of the tweens. Each maps the elapsed fraction t of a tween (0..1) to the
/// fraction of the way covered: 0 at t = 0 and 1 at t = 1.
///   Linear      t
///   SineIn      1 - cos(t * pi / 2)
///   SineOut     sin(t * pi / 2)
///   SineInOut   (1 - cos(t * pi)) / 2
///   QuadIn      t^2
///   QuadOut     1 - (1 - t)^2
///   CubicIn     t^3
///   CubicOut    1 - (1 - t)^3
///   CubicInOut  4t^3 below t = 1/2, 1 - (2 - 2t)^3 / 2 above
enum class Ease {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    CubicIn,
    CubicOut,
    CubicInOut
};

/// The curve a tween gets when it names none.
inline constexpr Ease kDefaultEase = Ease::Linear;

/// The covered fraction at elapsed fraction `t`; `t` is clamped to 0..1 first.
float EaseFraction(Ease ease, float t);

}  // namespace wr
