#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct _TTF_Font;

namespace wr {

/// A stretch of a text drawn with one font.
struct TextRun {
    std::string fontFile;
    std::string text;   ///< UTF-8
    int firstChar = 0;  ///< index of its first character in the whole text
    int charCount = 0;
};

/// The fonts texts are drawn with, found through fontconfig, and the choice of font per
/// character.
///
/// Font names: "" is the default font (DejaVu Sans); "Arial.ttf" (or "Arial") is the built-in
/// Arial, served by Liberation Sans; a file under the fonts folder (assets/fonts) or an
/// absolute file is used as it is; anything else is a family name for fontconfig. A name that
/// cannot be found is logged once and drawn with the default font.
///
/// SDL_ttf draws every glyph from the one font it is given, so texts are split into runs: each
/// character goes to the text's own font if that has the glyph, else to the first fallback
/// that has it (DejaVu Sans, Droid Sans Fallback for Chinese and Japanese, a Korean font
/// (NanumGothic) for Korean, tried first for Hangul, then Liberation Sans). Main thread of the
/// renderer only (fontconfig look-ups are shared and locked).
class FontLibrary {
  public:
    explicit FontLibrary(std::filesystem::path fontsDir);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    static constexpr const char* kDefaultFamily = "DejaVu Sans";
    static constexpr const char* kArialFamily = "Liberation Sans";
    static constexpr const char* kCjkFamily = "Droid Sans Fallback";
    /// Debian's fonts-nanum.
    static constexpr const char* kKoreanFamily = "NanumGothic";

    /// The font file for a font name (see above); "" only when not even the default exists.
    const std::string& Resolve(const std::string& fontName);
    /// The file of the installed family `family` (exact family name, any case); "" if none.
    static std::string FindFamily(const std::string& family);

    /// The font `file` opened at `pixels` (line height about that many pixels); nullptr
    /// (logged once) when it cannot be opened. Owned by the library.
    _TTF_Font* Get(const std::string& file, int pixels);
    /// Whether `file` has a glyph for `codepoint`.
    bool Provides(const std::string& file, char32_t codepoint);

    /// Whether a text whose own font is `fontName` can draw `codepoint` with that font or a
    /// fallback (false: a missing-glyph box).
    bool Covers(const std::string& fontName, char32_t codepoint);

    /// `text` split into runs by font, for a text whose own font is `fontName`.
    std::vector<TextRun> SplitRuns(std::string_view text, const std::string& fontName);

    /// Width of `text` in `font`, pixels.
    static int Measure(_TTF_Font* font, const std::string& text);

  private:
    /// The fallback files in the order tried for `codepoint`.
    const std::vector<std::string>& Fallbacks(char32_t codepoint);
    /// The file that draws `codepoint` for a text in `primary`; nullptr when none has it.
    const std::string* FontFor(const std::string& primary, char32_t codepoint);

    std::filesystem::path fontsDir_;
    std::unordered_map<std::string, std::string> resolved_;
    std::map<std::pair<std::string, int>, _TTF_Font*> fonts_;
    std::unordered_map<std::string, std::unordered_map<char32_t, bool>> coverage_;
    std::vector<std::string> fallbacks_;
    std::vector<std::string> hangulFallbacks_;
    bool fallbacksReady_ = false;
};

}  // namespace wr
