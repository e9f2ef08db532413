/*
 * Draws the interface by walking the nodes UiLayout builds, in their order, and sending each
 * enabled image or text to the device as quads. Sizes and positions are worked out in the node's
 * rectangle, in reference units with y up, and the node's toScreen transform places them on the
 * screen. Text is laid out in font pixels and brought back to reference units by dividing by the
 * canvas scale.
 */
#include "platform/ui/CanvasRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/TextCache.h"
#include "platform/render/Utf8.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

namespace wr {

namespace {

// Colour, tint and the node's alpha multiply, so a zero in any of the three alphas hides the
// graphic.
Color Shade(const Graphic& g, float alpha) {
    return {g.color.r * g.tint.r, g.color.g * g.tint.g, g.color.b * g.tint.b,
            g.color.a * g.tint.a * alpha};
}

void DrawImage(RenderDevice& device, const UiNode& node, const Image& image) {
    const Color color = Shade(image, node.alpha);
    if (color.a <= 0) return;
    Vec2 size = node.rectSize;
    const Vec2 center = node.rectMin + size * 0.5f;
    const std::string& sprite = image.shownSprite();
    if (sprite.empty()) {
        device.Fill(Quad::From(node.toScreen, center, size), color);
        return;
    }
    if (image.preserveAspect) {
        if (auto natural = device.sprites().NaturalSize(sprite);
            natural && natural->y > 0 && size.y != 0) {
            const float aspect = natural->x / natural->y;
            // The side that is too long is cut, and the centre taken earlier keeps the picture in
            // the middle. A square picture (aspect 1) in a 200 by 100 rectangle has 2 > 1, so its
            // width becomes 100.
            if (std::fabs(size.x / size.y) > aspect) {
                size.x = size.y * aspect;
            } else {
                size.y = size.x / aspect;
            }
        }
    }
    const Quad quad = Quad::From(node.toScreen, center, size);
    // The texture is requested at the quad's size rounded up to whole pixels; fabs keeps the
    // request from going negative.
    SDL_Texture* texture =
        device.sprites().Get(sprite, static_cast<int>(std::ceil(std::fabs(quad.size.x))),
                             static_cast<int>(std::ceil(std::fabs(quad.size.y))));
    device.Draw(texture, quad, color);
}

void DrawText(RenderDevice& device, const UiNode& node, const Text& text) {
    const Color color = Shade(text, node.alpha);
    if (color.a <= 0 || text.text.empty() || text.maxVisibleCharacters == 0) return;
    // The font is sized by the canvas alone; the object's own scale stretches the rendered text,
    // so a pulsing label does not render anew every frame.
    const float k = 1.0f / node.canvasScale;  // reference units per font pixel
    const float wrapWidth = text.wrap ? node.rectSize.x * node.canvasScale : 0;
    const auto layoutAt = [&](int size) -> const TextLayout& {
        return device.texts().Layout(text.text, text.font, size, wrapWidth, text.lineSpacing);
    };
    // A text too big for its rectangle shrinks until it fits (down to a floor).
    const int pixels = TextLayout::FitPixels(
        layoutAt,
        std::clamp(static_cast<int>(std::lround(text.fontSize * node.canvasScale)), 1, 1024),
        node.rectSize.x * node.canvasScale, node.rectSize.y * node.canvasScale);
    // The fit yields only a size, so the layout is fetched again for the size that was chosen.
    const TextLayout& layout = layoutAt(pixels);

    // Alignment counts row by row: 5 gives column 2 and row 1, which is right and middle.
    const int column = static_cast<int>(text.alignment) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(text.alignment) / 3;     // 0 upper, 1 middle, 2 lower
    const float blockHeight = layout.height * k;
    const float rectTop = node.rectMin.y + node.rectSize.y;
    // With a rectangle from y 0 to 100 and a block 40 high, the top lands at 100, 70 or 40 for the
    // three rows.
    const float blockTop = row == 0   ? rectTop
                           : row == 1 ? node.rectMin.y + (node.rectSize.y + blockHeight) / 2
                                      : node.rectMin.y + blockHeight;
    const int limit = text.maxVisibleCharacters;
    for (const TextPiece& piece : layout.pieces) {
        // A negative limit shows everything. Stopping here relies on the pieces coming in
        // character order.
        if (limit >= 0 && piece.firstChar >= limit) break;
        std::string_view shown = piece.text;
        // With a limit of 5, a piece of 4 characters starting at 3 reaches 7, so only its first 2
        // are drawn.
        if (limit >= 0 && piece.firstChar + piece.charCount > limit)
            shown = utf8::Prefix(shown, static_cast<size_t>(limit - piece.firstChar));
        const TextCache::Entry& entry = device.texts().Get(piece.fontFile, pixels, shown);
        if (!entry.texture) continue;
        const float lineWidth = layout.lineWidths[piece.line] * k;
        // Column 0, 1 or 2 puts none, half or all of the spare width on the left. The width is
        // that of the full line, so text being revealed does not shift as the limit grows.
        const float left = node.rectMin.x + (node.rectSize.x - lineWidth) * 0.5f * column;
        const Vec2 size{entry.width * k, entry.height * k};
        // Piece offsets grow downwards from the top of the block while y points up here, hence the
        // subtraction.
        const Vec2 topLeft{left + piece.x * k, blockTop - piece.y * k};
        const Vec2 center{topLeft.x + size.x / 2, topLeft.y - size.y / 2};
        device.Draw(entry.texture, Quad::From(node.toScreen, center, size), color);
    }
}

}  // namespace

void CanvasRenderer::Draw(Runtime& runtime, RenderDevice& device, Vec2 screen,
                          std::vector<const Component*>* drawn) {
    const std::vector<UiNode> nodes = UiLayout::Build(runtime, screen);
    for (const UiNode& node : nodes) {
        for (const auto& component : node.object->components()) {
            if (!component->isActiveAndEnabled()) continue;
            if (const auto* image = dynamic_cast<const Image*>(component.get())) {
                DrawImage(device, node, *image);
                // Recorded even when DrawImage returned early, for instance at zero alpha.
                if (drawn) drawn->push_back(image);
            } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
                DrawText(device, node, *text);
                if (drawn) drawn->push_back(text);
            }
        }
    }
}

}  // namespace wr
