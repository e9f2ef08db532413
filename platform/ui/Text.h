#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace wr {

/// Where a text sits in its rectangle.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// A text in its object's rectangle.
///
/// `font` names a font as FontLibrary does ("" DejaVu Sans, "Arial.ttf" the built-in Arial,
/// else a file under assets/fonts or an installed family); characters that font lacks are
/// drawn with a fallback that has them (Chinese, Japanese and Korean with Droid Sans
/// Fallback). `fontSize` is in reference units. Lines break at "\n" and, with `wrap`, at the
/// rectangle's width.
class Text : public Graphic {
  public:
    std::string text;
    std::string font;
    float fontSize = 24;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    /// How many characters (code points, spaces and line breaks included) are drawn, for the
    /// typewriter effect; negative draws all. The layout is that of the whole text, so
    /// revealing characters never moves the ones already shown.
    int maxVisibleCharacters = -1;
    bool wrap = true;
    float lineSpacing = 1;

    /// Length of `text` in characters, as maxVisibleCharacters counts them.
    int CharacterCount() const;
};

}  // namespace wr
