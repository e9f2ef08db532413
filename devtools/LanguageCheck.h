#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wr {

struct ContentReport;

/// What the language check counted.
struct LanguageReport {
    int languages = 0;      ///< offered by the main scene
    int ids = 0;            ///< text ids in the localisation
    int missing = 0;        ///< (id, language) pairs without a text, or with an empty one
    int overflowing = 0;    ///< ids shown on a screen that do not fit their box in a language
    int missingGlyphs = 0;  ///< (language, character) pairs no font of the chain draws
    /// Every broken rule, one line each.
    std::vector<std::string> problems;

    /// "12 languages, 150 ids, 0 missing, 0 overflowing, 0 missing glyphs".
    std::string Line() const;
};

/// The texts of every language the main scene offers:
///
/// - every id of assets/text/localisation.json has a text that is not empty in each offered
///   language, with the same placeholders ("{name}", "%d") as in English;
/// - every text a screen of the main scene shows through LocalisedText fits its box on the
///   smallest supported window (640 × 360) in each offered language, shrinking as the
///   renderer does (TextLayout::FitPixels); the ids that still overflow are named with their
///   box and languages;
/// - the font chain draws every character of every text in the font the text uses in that
///   language (the built-in Arial in Vietnamese).
///
/// Plays the main scene headless, drawing offscreen. Main thread only.
class LanguageCheck {
  public:
    static constexpr int kSmallestWidth = 640;   ///< pixels
    static constexpr int kSmallestHeight = 360;  ///< pixels

    explicit LanguageCheck(std::filesystem::path assetsDir);

    LanguageReport Run();
    /// Runs the check and adds its line and problems to `report`.
    static void AddTo(const std::filesystem::path& assetsDir, ContentReport& report);

  private:
    std::filesystem::path assetsDir_;
};

}  // namespace wr
