/*
 * Checks how font names become font files, how a text is split among fonts and broken into lines,
 * and where the drawn text ends up on the screen. The font tests ask the FontLibrary of a tiny
 * scene's device directly and expect certain font families to be installed on the machine. The
 * render tests put a label on a white canvas, call Frame and look for dark pixels in the picture
 * read back. Run positions and visible lengths are counted in characters, not in bytes of the
 * UTF-8 text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/FontLibrary.h"
#include "platform/render/TextLayout.h"
#include "render/RenderFixture.h"
#include "support/LogCapture.h"

namespace wr::test {
namespace {

/// Which of the three installed families a font file belongs to.
std::string FamilyOf(const std::string& file) {
    if (file.find("DroidSansFallback") != std::string::npos) return "Droid";
    if (file.find("LiberationSans") != std::string::npos) return "Liberation";
    if (file.find("DejaVuSans") != std::string::npos) return "DejaVu";
    if (file.find("NanumGothic") != std::string::npos) return "Nanum";
    // An unexpected file keeps its path in the result, so a failed comparison shows which font was
    // picked.
    return "other:" + file;
}

struct FontTest : ::testing::Test {
    HeadlessScene scene{32, 32};
    // The reference points into the scene's device, so `scene` has to be declared first: members
    // are built in the order they are declared.
    FontLibrary& fonts = scene.render->device().fonts();
};

TEST_F(FontTest, FontNamesResolveThroughFontconfig) {
    EXPECT_EQ(FamilyOf(fonts.Resolve("")), "DejaVu");
    EXPECT_EQ(FamilyOf(fonts.Resolve("Arial.ttf")), "Liberation");
    EXPECT_EQ(FamilyOf(fonts.Resolve("Droid Sans Fallback")), "Droid");
    EXPECT_EQ(FamilyOf(fonts.Resolve("DejaVu Sans")), "DejaVu");

    // Capturing starts after the names that resolve, so the count covers the unknown family alone.
    // Both calls must fall back to the default font, but only one may warn.
    wr::testing::LogCapture log;
    EXPECT_EQ(FamilyOf(fonts.Resolve("No Such Family 42")), "DejaVu");
    EXPECT_EQ(FamilyOf(fonts.Resolve("No Such Family 42")), "DejaVu");
    EXPECT_EQ(log.Lines("warning").size(), 1u);
}

TEST_F(FontTest, TextsAreSplitIntoRunsOfAFontThatHasTheirGlyphs) {
    struct Run {
        std::string family, text;
        int first, count;
        // The defaulted comparison covers all four fields and lets EXPECT_EQ compare whole vectors
        // of runs.
        bool operator==(const Run&) const = default;
    };
    // A space stays with the run before it: in "Play 游戏" the first run takes five characters with
    // its space, so the second starts at 5. A line break does not end a run either.
    const struct {
        std::string font, text;
        std::vector<Run> runs;
    } cases[] = {
        {"", "Hello", {{"DejaVu", "Hello", 0, 5}}},
        {"", "你好", {{"Droid", "你好", 0, 2}}},
        {"", "Play 游戏", {{"DejaVu", "Play ", 0, 5}, {"Droid", "游戏", 5, 2}}},
        {"", "こんにちは world", {{"Droid", "こんにちは ", 0, 6}, {"DejaVu", "world", 6, 5}}},
        // Hangul goes to the Korean font first (Droid Sans Fallback has only a few syllables).
        {"", "가 OK", {{"Nanum", "가 ", 0, 2}, {"DejaVu", "OK", 2, 2}}},
        {"", "진행 초기화", {{"Nanum", "진행 초기화", 0, 6}}},
        {"Arial.ttf", "Hi 你", {{"Liberation", "Hi ", 0, 3}, {"Droid", "你", 3, 1}}},
        // Liberation Sans has no precomposed ế or ệ: those two come from DejaVu Sans.
        {"Arial.ttf",
         "Tiếng Việt",
         {{"Liberation", "Ti", 0, 2},
          {"DejaVu", "ế", 2, 1},
          {"Liberation", "ng Vi", 3, 5},
          {"DejaVu", "ệ", 8, 1},
          {"Liberation", "t", 9, 1}}},
        {"", "a\nb", {{"DejaVu", "a\nb", 0, 3}}},
    };
    for (const auto& c : cases) {
        std::vector<Run> got;
        // File paths are reduced to family names, so the table does not depend on where the fonts
        // are installed.
        for (const TextRun& r : fonts.SplitRuns(c.text, c.font))
            got.push_back({FamilyOf(r.fontFile), r.text, r.firstChar, r.charCount});
        EXPECT_EQ(got, c.runs) << c.text;
    }
}

TEST_F(FontTest, LinesWrapAtSpacesAndBetweenCjkCharactersButNotInsideWords) {
    // A line can consist of several pieces, so they are joined by line number before comparing. A
    // width of 0 means no wrapping.
    auto lines = [&](const std::string& text, float width) {
        const TextLayout layout = TextLayout::Build(fonts, text, "", 20, width);
        std::vector<std::string> out(layout.lineWidths.size());
        for (const TextPiece& p : layout.pieces) out[p.line] += p.text;
        return out;
    };
    // The limit is measured with the same font and size as the layout, so exactly two words fit
    // whatever the font's widths are; the 2 added is slack.
    const float word =
        static_cast<float>(FontLibrary::Measure(fonts.Get(fonts.Resolve(""), 20), "alpha beta"));
    // The space at the break belongs to neither line.
    EXPECT_EQ(lines("alpha beta gamma", word + 2),
              (std::vector<std::string>{"alpha beta", "gamma"}));
    EXPECT_EQ(lines("alpha beta gamma", 0), (std::vector<std::string>{"alpha beta gamma"}));
    EXPECT_EQ(lines("one\ntwo", 0), (std::vector<std::string>{"one", "two"}));
    // A word wider than the limit is left whole and runs over it.
    EXPECT_EQ(lines("unbreakable", 5), (std::vector<std::string>{"unbreakable"}));
    const float ideograph = static_cast<float>(
        FontLibrary::Measure(fonts.Get(fonts.Resolve("Droid Sans Fallback"), 20), "你好"));
    // Room for two characters gives two lines of two, though the text has no space to break at.
    EXPECT_EQ(lines("你好世界", ideograph + 1), (std::vector<std::string>{"你好", "世界"}));
}

TEST(TextTest, CharacterCountCountsCodePoints) {
    // Spaces and line breaks count as characters, so "a\nb c" has 5. The last row is not valid
    // UTF-8, and there each byte counts as one.
    const struct {
        const char* text;
        int count;
    } cases[] = {{"", 0}, {"abc", 3}, {"你好", 2}, {"a\nb c", 5}, {"Việt", 4}, {"\xff\xfe", 2}};
    for (const auto& c : cases) {
        Text t;
        t.text = c.text;
        EXPECT_EQ(t.CharacterCount(), c.count) << c.text;
    }
}

/// Columns of the picture that hold dark ink (text drawn dark on white).
std::vector<bool> InkColumns(const Raster& r) {
    // One dark pixel is enough to mark a column. Red alone is tested, which works because the text
    // is black on white and its edges are grey.
    std::vector<bool> ink(r.width, false);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x)
            if (Red(PixelAt(r, x, y)) < 128) ink[x] = true;
    return ink;
}

TEST(TextRenderTest, MaxVisibleCharactersRevealsTheTextWithoutMovingIt) {
    HeadlessScene s(200, 40);
    GameObject* canvas = s.Object("Canvas");
    canvas->AddComponent<Canvas>();
    auto* background = canvas->AddComponent<Image>();
    background->color = {1, 1, 1, 1};
    GameObject* label = s.Object("Label", {}, canvas);
    label->AddComponent<RectTransform>()->Stretch();
    auto* text = label->AddComponent<Text>();
    // Nine characters with the space, so a limit of 4 shows the first word and 9 shows everything,
    // the same as -1.
    text->text = "WWWW WWWW";
    text->fontSize = 20;
    text->color = {0, 0, 0, 1};
    text->alignment = TextAlignment::MiddleCenter;

    auto inkFor = [&](int limit) {
        text->maxVisibleCharacters = limit;
        s.Frame();
        return InkColumns(s.Pixels());
    };
    const std::vector<bool> all = inkFor(-1);
    const std::vector<bool> none = inkFor(0);
    const std::vector<bool> half = inkFor(4);
    const std::vector<bool> everything = inkFor(9);
    const auto first = std::find(all.begin(), all.end(), true) - all.begin();
    // Measured from the reverse end, this is one past the last column with ink. Without any ink,
    // first would be the width and last 0, so the assertion below also catches an empty picture.
    const auto last = all.rend() - std::find(all.rbegin(), all.rend(), true);
    ASSERT_LT(first, last);
    EXPECT_EQ(std::count(none.begin(), none.end(), true), 0);
    EXPECT_EQ(everything, all);
    // The first half shows where it shows in the whole text, and nothing right of the middle.
    const auto middle = (first + last) / 2;
    // The middle falls in the gap between the words. The six columns before it are left out of
    // both comparisons as a margin.
    for (auto x = 0; x < middle - 6; ++x) EXPECT_EQ(half[x], all[x]) << x;
    for (auto x = middle; x < static_cast<long>(half.size()); ++x) EXPECT_FALSE(half[x]) << x;
}

TEST(TextRenderTest, AlignmentPlacesTheTextInItsRectangle) {
    HeadlessScene s(200, 100);
    GameObject* canvas = s.Object("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<Image>()->color = {1, 1, 1, 1};
    GameObject* label = s.Object("Label", {}, canvas);
    label->AddComponent<RectTransform>()->Stretch();
    auto* text = label->AddComponent<Text>();
    text->text = "II";
    text->fontSize = 16;
    text->color = {0, 0, 0, 1};
    const struct {
        TextAlignment alignment;
        // The lower bounds are included and the upper ones are not, so LowerRight reaches to the
        // edges of the 200 × 100 screen.
        int xMin, xMax, yMin, yMax;  // where the ink must lie
    } cases[] = {{TextAlignment::UpperLeft, 0, 30, 0, 30},
                 {TextAlignment::MiddleCenter, 80, 120, 30, 70},
                 {TextAlignment::LowerRight, 170, 200, 70, 100}};
    for (const auto& c : cases) {
        text->alignment = c.alignment;
        s.Frame();
        const Raster r = s.Pixels();
        // Each dark pixel adds to one of the two counts. Requiring some ink inside keeps an empty
        // frame from passing just because nothing lies outside.
        int inside = 0, outside = 0;
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                if (Red(PixelAt(r, x, y)) < 128)
                    (x >= c.xMin && x < c.xMax && y >= c.yMin && y < c.yMax ? inside : outside)++;
        EXPECT_GT(inside, 10) << static_cast<int>(c.alignment);
        EXPECT_EQ(outside, 0) << static_cast<int>(c.alignment);
    }
}

}  // namespace
}  // namespace wr::test
