#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wr {

class FontLibrary;

/// A stretch of one line drawn with one font: one texture.
struct TextPiece {
    std::string fontFile;
    std::string text;  ///< UTF-8
    float x = 0;       ///< pixels from the left of its line
    float y = 0;       ///< pixels from the top of the block to the top of the glyph box
    int line = 0;
    int firstChar = 0;  ///< index of its first character in the whole text
    int charCount = 0;
};

/// A text broken into lines and font runs at one pixel size, before alignment.
///
/// Lines break at "\n", and, when a wrap width is given, before a word that would pass it (at
/// spaces, and between Chinese, Japanese and Korean characters); a word longer than the width
/// stays whole. Runs of different fonts on a line share the first font's baseline.
class TextLayout {
  public:
    /// Lays out `text` in font `fontName` at `pixelSize`; `wrapWidth` ≤ 0: no wrapping.
    static TextLayout Build(FontLibrary& fonts, std::string_view text, const std::string& fontName,
                            int pixelSize, float wrapWidth, float lineSpacing = 1);

    /// The smallest size a text shrinks to, as a fraction of its own size.
    static constexpr float kMinFitFraction = 0.6f;

    /// The largest pixel size from `pixelSize` down to kMinFitFraction of it at which the
    /// layout that `layoutAt` gives for a size fits `boxWidth` × `boxHeight` pixels: a text
    /// too big for its box first shrinks, and wraps (when its layout wraps) at each size it
    /// tries. The smallest size when none fits; `fits` tells which.
    static int FitPixels(const std::function<const TextLayout&(int pixels)>& layoutAt,
                         int pixelSize, float boxWidth, float boxHeight, bool* fits = nullptr);
    /// Whether this layout lies inside `boxWidth` × `boxHeight` pixels (half a pixel spare).
    bool FitsIn(float boxWidth, float boxHeight) const;

    std::vector<TextPiece> pieces;
    std::vector<float> lineWidths;  ///< pixels, without trailing spaces
    float width = 0;                ///< widest line, pixels
    float height = 0;               ///< all lines, pixels
    float lineHeight = 0;
    int pixelSize = 0;
    int characterCount = 0;
};

}  // namespace wr
