/*
 * Turns font names into files, opens them at pixel sizes, and cuts text into runs that each use
 * one font. SplitRuns resolves the primary font, then asks FontFor for each character, which tries
 * the primary and then the fallbacks through Provides. Each lookup is cached, failures included,
 * so a font installed later is not noticed. The family cache is shared by the whole process under
 * a mutex; the other caches belong to the instance and take no lock, so an instance must not be
 * used from two threads at once.
 */
#include "platform/render/FontLibrary.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <set>

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <spdlog/spdlog.h>

#include "platform/render/Utf8.h"

#if defined(__SANITIZE_ADDRESS__)
// fontconfig 2.14 loses a few bytes of every configuration it parses (inside
// FcInitLoadConfigAndFonts); the leak checker of sanitised builds is told so. The library has
// no frame pointers, so only its name shows in the checker's short stacks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif

namespace wr {

namespace {
// Guards familyFiles and is held through the fontconfig query as well, so lookups from several
// libraries run one after another.
std::mutex fcMutex;
std::map<std::string, std::string> familyFiles;  // lower-case family → file ("" none)

std::string Lower(std::string s) {
    // std::tolower is undefined for negative values, which bytes of UTF-8 text become where char
    // is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Only `s` is lowered, so `tail` must be given in lower case: "Title.TTF" ends with ".ttf".
bool EndsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && Lower(s.substr(s.size() - tail.size())) == tail;
}
}  // namespace

FontLibrary::FontLibrary(std::filesystem::path fontsDir) : fontsDir_(std::move(fontsDir)) {}

// Fonts returned by Get belong to the library and end with it. Entries for files that failed to
// open are null and are skipped.
FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

std::string FontLibrary::FindFamily(const std::string& family) {
    const std::string key = Lower(family);
    std::lock_guard lock(fcMutex);
    if (auto it = familyFiles.find(key); it != familyFiles.end()) return it->second;
    std::string file;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // FcFontMatch expects both substitutions to have been applied: the first adds the
    // configuration's rules, the second fills in what is still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match) {
        // fontconfig always answers with something; only the family asked for will do.
        bool sameFamily = false;
        FcChar8* name = nullptr;
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
            if (Lower(reinterpret_cast<const char*>(name)) == key) sameFamily = true;
        FcChar8* path = nullptr;
        if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
            file = reinterpret_cast<const char*>(path);
        // The strings read from `match` belong to it, so the path had to be copied into `file`
        // before this.
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    // An empty result is stored too, so a missing family is searched for only once.
    familyFiles[key] = file;
    return file;
}

// The first rule that fits wins: the empty name, Arial, an absolute path, a file in fontsDir_, the
// same with ".ttf" added, and last an installed family. "Title.otf", if absent from fontsDir_, is
// looked up as the family "Title".
const std::string& FontLibrary::Resolve(const std::string& fontName) {
    if (auto it = resolved_.find(fontName); it != resolved_.end()) return it->second;
    std::string file;
    const std::string lower = Lower(fontName);
    namespace fs = std::filesystem;
    // With an error code, is_regular_file returns false on a failure instead of throwing.
    std::error_code ec;
    if (fontName.empty()) {
        file = FindFamily(kDefaultFamily);
    } else if (lower == "arial.ttf" || lower == "arial") {
        file = FindFamily(kArialFamily);
    } else if (fs::path(fontName).is_absolute() && fs::is_regular_file(fontName, ec)) {
        file = fontName;
    } else if (!fontsDir_.empty() && fs::is_regular_file(fontsDir_ / fontName, ec)) {
        file = (fontsDir_ / fontName).string();
    } else if (!fontsDir_.empty() && fs::is_regular_file(fontsDir_ / (fontName + ".ttf"), ec)) {
        file = (fontsDir_ / (fontName + ".ttf")).string();
    } else {
        std::string family = fontName;
        if (EndsWith(family, ".ttf") || EndsWith(family, ".otf"))
            family = family.substr(0, family.size() - 4);
        file = FindFamily(family);
    }
    if (file.empty()) {
        file = FindFamily(kDefaultFamily);
        spdlog::warn("font '{}' not found; drawing with {}", fontName, kDefaultFamily);
    }
    // Can still be empty when the default family is missing as well; Get then yields a null font.
    return resolved_[fontName] = file;
}

_TTF_Font* FontLibrary::Get(const std::string& file, int pixels) {
    // Clamped before the key is made, so sizes 0 and 1 share one entry and 5000 becomes 1024.
    pixels = std::clamp(pixels, 1, 1024);
    const auto key = std::make_pair(file, pixels);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixels);
    if (!font) {
        // Each size of a bad file fails separately, but the file is reported once per thread.
        static thread_local std::set<std::string> reported;
        if (reported.insert(file).second)
            spdlog::error("font file '{}' cannot be opened: {}", file, TTF_GetError());
    }
    // A null font is kept as well, so a failed open is not tried again.
    fonts_[key] = font;
    return font;
}

bool FontLibrary::Provides(const std::string& file, char32_t cp) {
    if (cp < 0x20) return true;  // line breaks and tabs are layout, not glyphs
    auto& known = coverage_[file];
    if (auto it = known.find(cp); it != known.end()) return it->second;
    // Which characters a font has does not depend on its size, so one small size serves for all. A
    // font that cannot be opened provides nothing from 0x20 up.
    TTF_Font* probe = Get(file, 16);
    const bool has = probe && TTF_GlyphIsProvided32(probe, cp) != 0;
    known[cp] = has;
    return has;
}

namespace {
/// Hangul syllables, jamo and compatibility jamo.
bool IsHangul(char32_t cp) {
    return (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0x1100 && cp <= 0x11FF) ||
           (cp >= 0x3130 && cp <= 0x318F);
}
}  // namespace

const std::vector<std::string>& FontLibrary::Fallbacks(char32_t codepoint) {
    if (!fallbacksReady_) {
        // Both lists are built on the first call and not changed afterwards, which keeps the
        // pointers FontFor returns into them valid.
        fallbacksReady_ = true;
        const char* required[] = {kDefaultFamily, kCjkFamily};
        const char* korean[] = {kKoreanFamily, "Noto Sans CJK KR", "UnDotum"};
        std::vector<std::string> koreanFiles;
        for (const char* family : required) {
            std::string file = FindFamily(family);
            if (file.empty()) {
                spdlog::warn("fallback font '{}' is not installed", family);
            } else {
                fallbacks_.push_back(std::move(file));
            }
        }
        for (const char* family : korean)
            if (std::string file = FindFamily(family); !file.empty())
                koreanFiles.push_back(std::move(file));
        if (koreanFiles.empty()) spdlog::warn("no Korean font is installed ({})", kKoreanFamily);
        // Droid Sans Fallback has a few Hangul syllables and lacks the rest: Korean text takes
        // a Korean font first, so a word is never drawn in two fonts.
        hangulFallbacks_ = koreanFiles;
        hangulFallbacks_.insert(hangulFallbacks_.end(), fallbacks_.begin(), fallbacks_.end());
        // Must follow the copy above, or the Korean fonts would appear twice in the Hangul list.
        // The general order is default, CJK, Korean; the Hangul order is Korean, default, CJK.
        // Arial ends both.
        fallbacks_.insert(fallbacks_.end(), koreanFiles.begin(), koreanFiles.end());
        for (std::vector<std::string>* list : {&fallbacks_, &hangulFallbacks_})
            if (std::string arial = FindFamily(kArialFamily); !arial.empty())
                list->push_back(std::move(arial));
    }
    return IsHangul(codepoint) ? hangulFallbacks_ : fallbacks_;
}

// The result points at `primary` itself or into a fallback list, so `primary` must outlive it.
// Null means that no font has the character.
const std::string* FontLibrary::FontFor(const std::string& primary, char32_t codepoint) {
    if (Provides(primary, codepoint)) return &primary;
    for (const std::string& fallback : Fallbacks(codepoint))
        if (Provides(fallback, codepoint)) return &fallback;
    return nullptr;
}

// True also when only a fallback has the character, not the named font.
bool FontLibrary::Covers(const std::string& fontName, char32_t codepoint) {
    return FontFor(Resolve(fontName), codepoint) != nullptr;
}

// Joined together, the runs give back the whole text; their start and length count characters, not
// bytes. If the primary font lacks Hangul, "ab", a space, one syllable and "c" become three runs:
// start 0 with 3 characters, start 3 with 1, and start 4 with 1.
std::vector<TextRun> FontLibrary::SplitRuns(std::string_view text, const std::string& fontName) {
    const std::string primary = Resolve(fontName);
    std::vector<TextRun> runs;
    int index = 0;
    // The index advances in the loop header so that the `continue` below counts its character too.
    for (size_t i = 0; i < text.size(); ++index) {
        const size_t start = i;
        const char32_t cp = utf8::Next(text, i);
        const std::string_view bytes = text.substr(start, i - start);
        // Spaces and line breaks stay with the run they are in, so a fallback word inside a
        // sentence does not split it into more pieces than needed.
        const bool neutral = cp < 0x20 || utf8::IsSpace(cp);
        if (!runs.empty() && neutral && Provides(runs.back().fontFile, cp)) {
            runs.back().text += bytes;
            ++runs.back().charCount;
            continue;
        }
        const std::string* found = FontFor(primary, cp);
        // A character no font has stays in the primary font, so it is not dropped from the text.
        const std::string* chosen = found ? found : &primary;
        if (runs.empty() || runs.back().fontFile != *chosen) {
            runs.push_back({*chosen, std::string(bytes), index, 1});
        } else {
            runs.back().text += bytes;
            ++runs.back().charCount;
        }
    }
    return runs;
}

// Width in pixels; a null font, empty text and a failed measurement all give 0.
int FontLibrary::Measure(_TTF_Font* font, const std::string& text) {
    if (!font || text.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace wr
