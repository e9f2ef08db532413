/*
 * Turns a text into positioned pieces, one per stretch of a line in a single font. Build cuts the
 * font runs into atoms, measures them, fills lines greedily and then merges neighbouring atoms of
 * one font. Positions are relative to the block's top left, with no alignment applied. FitPixels
 * looks for a size by asking its caller for one layout after another, so it works with cached
 * layouts as well as fresh ones.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL_ttf.h>

#include "platform/render/FontLibrary.h"
#include "platform/render/Utf8.h"

namespace wr {

namespace {
enum class AtomKind { Word, Space, Newline };

/// The smallest unit the line breaker places: a word (or part of one in another font), a
/// stretch of spaces, a single CJK character, or a line break.
struct Atom {
    AtomKind kind = AtomKind::Word;
    // Points into the TextRun the atom came from, so the runs must outlive the atoms. SplitAtoms
    // compares the address, which keeps atoms from reaching across two runs.
    const std::string* fontFile = nullptr;
    std::string text;
    int firstChar = 0;
    int charCount = 0;
    // False only for a word that continues straight from the previous run, where a line break
    // would tear it apart at the font change.
    bool breakBefore = true;  ///< a line may end right before it
    float width = 0;
};

// Walks the runs one character at a time and either extends the last atom or starts a new one. In
// a single font, "ab 中c" gives four atoms: "ab", " ", "中" and "c". The "c" starts its own atom
// because the CJK character before it allows a break.
std::vector<Atom> SplitAtoms(const std::vector<TextRun>& runs) {
    std::vector<Atom> atoms;
    bool previousAllowsBreak = true;
    for (const TextRun& run : runs) {
        const std::string_view text = run.text;
        // Counts characters over the whole text, not bytes; a malformed byte counts as one, as it
        // does in utf8::Count.
        int index = run.firstChar;
        for (size_t i = 0; i < text.size(); ++index) {
            const size_t start = i;
            const char32_t cp = utf8::Next(text, i);
            const std::string_view bytes = text.substr(start, i - start);
            AtomKind kind = AtomKind::Word;
            if (cp == '\n') kind = AtomKind::Newline;
            if (utf8::IsSpace(cp)) kind = AtomKind::Space;
            const bool cjk = utf8::IsCjk(cp);
            const bool extend = !atoms.empty() && atoms.back().fontFile == &run.fontFile &&
                                atoms.back().kind == kind && kind != AtomKind::Newline && !cjk &&
                                !previousAllowsBreak;
            // Spaces need their own test: a space sets previousAllowsBreak, which rules out
            // `extend` for whatever follows it.
            const bool sameSpace = !atoms.empty() && atoms.back().kind == AtomKind::Space &&
                                   kind == AtomKind::Space &&
                                   atoms.back().fontFile == &run.fontFile;
            if (extend || sameSpace) {
                atoms.back().text += bytes;
                ++atoms.back().charCount;
            } else {
                Atom atom;
                atom.kind = kind;
                atom.fontFile = &run.fontFile;
                atom.text = std::string(bytes);
                atom.firstChar = index;
                atom.charCount = 1;
                atom.breakBefore = kind != AtomKind::Word || previousAllowsBreak || cjk;
                atoms.push_back(std::move(atom));
            }
            previousAllowsBreak = kind != AtomKind::Word || cjk;
        }
    }
    return atoms;
}
}  // namespace

TextLayout TextLayout::Build(FontLibrary& fonts, std::string_view text, const std::string& fontName,
                             int pixelSize, float wrapWidth, float lineSpacing) {
    TextLayout layout;
    layout.pixelSize = pixelSize;
    layout.characterCount = static_cast<int>(utf8::Count(text));
    const std::string& primaryFile = fonts.Resolve(fontName);
    TTF_Font* primary = fonts.Get(primaryFile, pixelSize);
    // Without the main font the result has no pieces and no height; only the pixel size and the
    // character count are set.
    if (!primary) return layout;
    // Ascent and line height come from the main font alone, so a fallback font on a line does not
    // change the line spacing.
    const int primaryAscent = TTF_FontAscent(primary);
    layout.lineHeight = static_cast<float>(TTF_FontLineSkip(primary)) * lineSpacing;

    const std::vector<TextRun> runs = fonts.SplitRuns(text, fontName);
    std::vector<Atom> atoms = SplitAtoms(runs);
    for (Atom& atom : atoms)
        if (atom.kind != AtomKind::Newline)
            atom.width = static_cast<float>(
                FontLibrary::Measure(fonts.Get(*atom.fontFile, pixelSize), atom.text));

    // Greedy line filling; each line is a list of atoms with their x.
    struct Placed {
        // Points into `atoms`, which must not grow or move from here on.
        const Atom* atom;
        float x;
    };
    std::vector<std::vector<Placed>> lines(1);
    float x = 0;
    bool wrapped = false;  // the current line began at a wrap, so leading spaces go
    // Ends the current line and strips its trailing spaces. After a "\n" the flag is false, so
    // spaces that indent the next line are kept; after a wrap they are dropped.
    auto newLine = [&](bool byWrap) {
        auto& line = lines.back();
        while (!line.empty() && line.back().atom->kind == AtomKind::Space) line.pop_back();
        lines.emplace_back();
        x = 0;
        wrapped = byWrap;
    };
    for (const Atom& atom : atoms) {
        if (atom.kind == AtomKind::Newline) {
            newLine(false);
            continue;
        }
        if (atom.kind == AtomKind::Space && wrapped && lines.back().empty()) continue;
        // A line that holds no word yet does not wrap. This is what keeps a word wider than the
        // box whole, and it avoids an empty line above it.
        const bool hasWords =
            std::any_of(lines.back().begin(), lines.back().end(),
                        [](const Placed& p) { return p.atom->kind == AtomKind::Word; });
        // Half a pixel of tolerance absorbs rounding. With a wrap width of 100 and x at 60, a word
        // 40 wide stays on the line and one 41 wide moves to the next.
        if (atom.kind == AtomKind::Word && wrapWidth > 0 && atom.breakBefore && hasWords &&
            x + atom.width > wrapWidth + 0.5f) {
            newLine(true);
        }
        lines.back().push_back({&atom, x});
        x += atom.width;
    }

    for (size_t l = 0; l < lines.size(); ++l) {
        auto& line = lines[l];
        float lineWidth = 0;
        // The right edge of the last word wins, so trailing spaces do not count. This matters for
        // the last line, which newLine has not stripped.
        for (const Placed& p : line)
            if (p.atom->kind == AtomKind::Word) lineWidth = p.x + p.atom->width;
        layout.lineWidths.push_back(lineWidth);
        layout.width = std::max(layout.width, lineWidth);
        const float top = static_cast<float>(l) * layout.lineHeight;
        for (const Placed& p : line) {
            const Atom& atom = *p.atom;
            // Joins an atom to the piece before it when both line and font file match; the piece
            // keeps the x and firstChar of its first atom. Files are compared by name here, so
            // atoms from different runs can join too.
            if (!layout.pieces.empty() && layout.pieces.back().line == static_cast<int>(l) &&
                layout.pieces.back().fontFile == *atom.fontFile) {
                layout.pieces.back().text += atom.text;
                layout.pieces.back().charCount += atom.charCount;
                continue;
            }
            TextPiece piece;
            piece.fontFile = *atom.fontFile;
            piece.text = atom.text;
            piece.x = p.x;
            TTF_Font* font = fonts.Get(piece.fontFile, pixelSize);
            // Shifts the glyph box so that baselines meet: with a main ascent of 20 and a fallback
            // ascent of 24, the fallback piece starts 4 pixels above the line's top.
            piece.y = top + static_cast<float>(primaryAscent -
                                               (font ? TTF_FontAscent(font) : primaryAscent));
            piece.line = static_cast<int>(l);
            piece.firstChar = atom.firstChar;
            piece.charCount = atom.charCount;
            layout.pieces.push_back(std::move(piece));
        }
    }
    // Empty lines count, so "a\n" is two lines high. An empty text also has one line in the list,
    // hence the reset to zero below.
    layout.height = static_cast<float>(lines.size()) * layout.lineHeight;
    if (text.empty()) layout.height = 0;
    return layout;
}

// Tries sizes one pixel at a time from the top, so the first that fits is the largest. A size of
// 20 gives a lower limit of 12 and at most nine layouts. Each layout is used only before the next
// is requested, so `layoutAt` may return a reference into a cache.
int TextLayout::FitPixels(const std::function<const TextLayout&(int pixels)>& layoutAt,
                          int pixelSize, float boxWidth, float boxHeight, bool* fits) {
    const int smallest =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(pixelSize) * kMinFitFraction)));
    for (int pixels = pixelSize; pixels >= smallest; --pixels) {
        if (layoutAt(pixels).FitsIn(boxWidth, boxHeight)) {
            if (fits) *fits = true;
            return pixels;
        }
    }
    if (fits) *fits = false;
    // For a size of zero or less the loop does not run, and min returns that size unchanged
    // instead of raising it to 1.
    return std::min(smallest, pixelSize);
}

// The spare matches the tolerance used for wrapping in Build, so a line allowed to run slightly
// past the wrap width still fits a box of that width.
bool TextLayout::FitsIn(float boxWidth, float boxHeight) const {
    constexpr float kSpare = 0.5f;  // pixels: rounding of the box
    return width <= boxWidth + kSpare && height <= boxHeight + kSpare;
}

}  // namespace wr
