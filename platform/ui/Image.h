#pragma once

#include <string>

#include "platform/anim/SpriteTarget.h"
#include "platform/ui/Graphic.h"

namespace wr {

/// Draws a picture (as SpriteRenderer::sprite) filling its object's rectangle, tinted by
/// `color`; without a picture, a rectangle of solid `color`.
class Image : public Graphic, public SpriteTarget {
  public:
    std::string sprite;
    /// Fit the picture inside the rectangle keeping its aspect ratio, instead of stretching.
    bool preserveAspect = false;
    /// Drawn instead of `sprite` while not empty; a Button's pressed and disabled pictures.
    std::string overrideSprite;

    const std::string& shownSprite() const {
        return overrideSprite.empty() ? sprite : overrideSprite;
    }
    void SetAnimatedSprite(const std::string& name) override { sprite = name; }
};

}  // namespace wr
