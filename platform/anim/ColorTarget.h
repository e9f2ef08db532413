#pragma once

#include "platform/core/Math.h"

namespace wr {

/// A component whose colour an animation may drive ("color" and "alpha" tracks): UI images,
/// texts and opacity groups implement it next to Component. SpriteRenderer is driven directly
/// and needs no such base.
///
///     class Image : public Component, public ColorTarget { ... };
class ColorTarget {
  public:
    virtual ~ColorTarget() = default;
    /// The colour the component draws with, channels 0..1.
    virtual Color AnimatedColor() const = 0;
    virtual void SetAnimatedColor(const Color& color) = 0;
};

}  // namespace wr
