#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace wr {

/// Draws one picture from assets/art (an SVG, by path without extension, e.g.
/// "level/junior_normal") centred on its object, `size` world units wide and high before the
/// object's scale. Drawn by sorting layer, then order, then creation (fields in Renderer).
///
/// A size of 0 on one axis takes that axis from the picture's own aspect ratio. The picture is
/// rasterised at the pixel size it appears at, so it stays sharp at any window size; a missing
/// picture draws as a magenta box and is logged once.
class SpriteRenderer : public Renderer {
  public:
    std::string sprite;
    Vec2 size{1, 1};
    /// Multiplies the picture; alpha 0 hides it.
    Color color;
    bool flipX = false;
    bool flipY = false;
    /// Also draws the picture mirrored on each of its sides and corners, edge to edge: a
    /// backdrop that reaches past the edges of a wider screen, or of a camera moved or zoomed
    /// towards one of its edges, without a seam.
    bool mirrorSides = false;
};

}  // namespace wr
