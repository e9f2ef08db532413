#pragma once

#include <string>

namespace wr {

/// A component whose picture an animation may swap ("sprite" tracks), such as a UI image.
/// SpriteRenderer is driven directly and needs no such base.
class SpriteTarget {
  public:
    virtual ~SpriteTarget() = default;
    /// `sprite` names a picture under assets/art without extension, as SpriteRenderer::sprite.
    virtual void SetAnimatedSprite(const std::string& sprite) = 0;
};

}  // namespace wr
