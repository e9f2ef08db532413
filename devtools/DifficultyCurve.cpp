/*
 * Draws difficulty plots as SVG text and turns them into PNG files. Svg plots one tale with two
 * curves, difficulty and solver effort, while GameSvg lays the tales end to end on one shared
 * axis; Write and WriteGame hand that text to WritePicture, which goes through a temporary SVG on
 * disk. Both plots start from Header and Grid and place their points with PlotX and PlotY, so
 * curves, grid and labels agree. Header leaves the svg element open, and the legend appended last
 * closes it.
 */
#include "devtools/DifficultyCurve.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <spdlog/fmt/fmt.h>

#include "platform/render/ImageFile.h"
#include "platform/render/SvgDocument.h"

namespace wr {

namespace {

// These size both the SVG's viewBox and the rendered bitmap, so one SVG unit is one pixel of the
// PNG.
constexpr int kWidth = 960;
constexpr int kHeight = 480;
/// The plot area inside the picture, pixels.
constexpr double kLeft = 70, kRight = 30, kTop = 50, kBottom = 60;

// Works character by character, so the ampersand of an entity just written is not escaped again.
// Quotes pass through unchanged: the result may stand between tags, as here, but not inside a
// quoted attribute.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

/// "1-7" for "Level_1_7", so fifteen or thirty labels fit under the axis.
std::string ShortName(const std::string& level) {
    // The rfind from position 0 matches only a leading prefix. A name without it is kept whole,
    // though its underscores still become hyphens.
    std::string name = level.rfind("Level_", 0) == 0 ? level.substr(6) : level;
    std::replace(name.begin(), name.end(), '_', '-');
    return name;
}

/// Where level `i` of `n` stands across the plot, pixels.
double PlotX(size_t i, size_t n) {
    // The plot is 960 - 70 - 30 = 860 pixels wide. Of 15 levels, the first stands at 70, the
    // eighth at 500 and the last at 930. A single level is centred at 500, which also avoids
    // dividing by n - 1 = 0.
    const double plotW = kWidth - kLeft - kRight;
    return kLeft +
           (n > 1 ? plotW * static_cast<double>(i) / static_cast<double>(n - 1) : plotW / 2);
}

/// Where the figure `v` (0 to 1) stands up the plot, pixels.
double PlotY(double v) {
    // SVG's y grows downwards, hence 1 - v: with a plot 370 pixels high, 1 lands at 50, 0.25 at
    // 327.5 and 0 at 420. Clamping keeps a figure outside 0 to 1 on the plot's edge.
    const double plotH = kHeight - kTop - kBottom;
    return kTop + plotH * (1 - std::clamp(v, 0.0, 1.0));
}

/// The horizontal grid with its difficulty labels, 0 to 1 in quarters.
std::string Grid() {
    std::string svg;
    for (int tick = 0; tick <= 4; ++tick) {
        const double v = tick / 4.0;
        // The label ends 8 pixels left of the plot, and its baseline sits 4 pixels below the line
        // so that the digits look centred on it.
        svg += fmt::format(
            "<line x1='{0}' y1='{1}' x2='{2}' y2='{1}' stroke='#ddd'/>"
            "<text x='{3}' y='{4}' font-family='DejaVu Sans' font-size='13' fill='#666' "
            "text-anchor='end'>{5:.2f}</text>",
            kLeft, PlotY(v), kWidth - kRight, kLeft - 8, PlotY(v) + 4, v);
    }
    return svg;
}

// The svg element is left open on purpose: whoever calls this must append the closing tag after
// the last shape.
std::string Header(const std::string& title) {
    return fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{1}' viewBox='0 0 {0} {1}'>"
        "<rect width='{0}' height='{1}' fill='#fdfaf3'/>"
        "<text x='{2}' y='30' font-family='DejaVu Sans' font-size='20' fill='#333'>{3}</text>",
        kWidth, kHeight, kLeft, Escaped(title));
}

/// Rasterises `svg` with the game's own SVG renderer into the PNG `file` (its folder is made).
bool WritePicture(const std::string& svg, const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    // The result in ec is not looked at; a folder that could not be made shows up when the SVG
    // inside it fails to open.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path svgFile = file;
    // "curve.png" gives "curve.tmp.svg" in the same folder, so a file of that name there is
    // overwritten.
    svgFile.replace_extension(".tmp.svg");
    {
        // The inner scope closes the stream, which flushes the text to disk before Load reads the
        // file.
        std::ofstream out(svgFile);
        out << svg;
        if (!out) {
            error = svgFile.string() + ": cannot be written";
            return false;
        }
    }
    const std::unique_ptr<SvgDocument> document = SvgDocument::Load(svgFile, error);
    // Removed before the null check, so the temporary file goes whether or not it loaded.
    std::filesystem::remove(svgFile, ec);
    if (!document) return false;
    if (!image_file::WritePng(document->Render(kWidth, kHeight), file)) {
        error = file.string() + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace

std::string DifficultyCurve::Svg(const std::string& title,
                                 const std::vector<DesignFigures>& levels) {
    const size_t n = levels.size();
    const auto x = [n](size_t i) { return PlotX(i, n); };
    const auto y = PlotY;
    // Starting at 1 keeps the divisor below from being log10(1) = 0 when no level has any
    // simulations.
    long long most = 1;
    for (const DesignFigures& f : levels) most = std::max(most, f.solverSimulations);
    const auto effort = [&](const DesignFigures& f) {
        // Adding 1 lets a level with 0 simulations plot at 0. With a most of 999, a level of 99
        // gives log10(100) / log10(1000) = 2/3.
        return most > 1 ? std::log10(1.0 + f.solverSimulations) / std::log10(1.0 + most) : 0.0;
    };

    std::string svg = Header(title) + Grid();
    // Takes the figure to plot as a function, so both curves share this code. The circles are
    // added after the line and so lie on top of it; with no levels the line has no points and no
    // circles follow.
    const auto polyline = [&](auto value, const char* colour, const char* dash) {
        std::string points;
        for (size_t i = 0; i < n; ++i)
            points += fmt::format("{:.1f},{:.1f} ", x(i), y(value(levels[i])));
        std::string out = fmt::format(
            "<polyline points='{}' fill='none' stroke='{}' stroke-width='3' "
            "stroke-dasharray='{}'/>",
            points, colour, dash);
        for (size_t i = 0; i < n; ++i)
            out += fmt::format("<circle cx='{:.1f}' cy='{:.1f}' r='5' fill='{}'/>", x(i),
                               y(value(levels[i])), colour);
        return out;
    };
    svg += polyline([](const DesignFigures& f) { return f.difficulty; }, "#c0392b", "none");
    svg += polyline(effort, "#2e86c1", "8 5");
    for (size_t i = 0; i < n; ++i)
        svg += fmt::format(
            "<text x='{:.1f}' y='{}' font-family='DejaVu Sans' font-size='12' fill='#444' "
            "text-anchor='middle'>{}</text>",
            x(i), kHeight - kBottom + 20, Escaped(ShortName(levels[i].level)));
    svg += fmt::format(
        "<text x='{0}' y='{1}' font-family='DejaVu Sans' font-size='14' fill='#c0392b'>"
        "difficulty: 1 - the human model's top-star rate</text>"
        "<text x='{2}' y='{1}' font-family='DejaVu Sans' font-size='14' fill='#2e86c1'>"
        "solver effort (log, tale's most = 1)</text></svg>",
        kLeft, kHeight - 15, kLeft + 420);
    return svg;
}

bool DifficultyCurve::Write(const std::string& title, const std::vector<DesignFigures>& levels,
                            const std::filesystem::path& file, std::string& error) {
    return WritePicture(Svg(title, levels), file, error);
}

double DifficultyCurve::MeanDifficulty(const std::vector<DesignFigures>& levels) {
    double sum = 0;
    for (const DesignFigures& f : levels) sum += f.difficulty;
    // The empty case is caught first, as 0.0 / 0 would give NaN and spoil the plot's coordinates.
    return levels.empty() ? 0 : sum / static_cast<double>(levels.size());
}

std::string DifficultyCurve::GameSvg(const std::vector<Tale>& tales) {
    static const char* const kColours[] = {"#27ae60", "#2e86c1", "#8e44ad", "#d68910", "#c0392b"};
    // Levels are counted over all tales because they share one x axis; `first` below is the
    // position on it of the current tale's first level.
    size_t n = 0;
    for (const Tale& tale : tales) n += tale.second.size();
    const auto x = [n](size_t i) { return PlotX(i, n); };
    const auto y = PlotY;

    std::string svg = Header("The game: difficulty by level, tale by tale") + Grid();
    size_t first = 0;
    for (size_t t = 0; t < tales.size(); ++t) {
        const auto& [name, levels] = tales[t];
        // Must come before `last` is worked out: with no levels, first + 0 - 1 would wrap round at
        // first = 0. The tale still uses up its colour, as that goes by t.
        if (levels.empty()) continue;
        const char* colour = kColours[t % std::size(kColours)];
        const size_t last = first + levels.size() - 1;
        std::string points;
        for (size_t i = 0; i < levels.size(); ++i)
            points += fmt::format("{:.1f},{:.1f} ", x(first + i), y(levels[i].difficulty));
        const double mean = MeanDifficulty(levels);
        svg += fmt::format(
            "<polyline points='{0}' fill='none' stroke='{1}' stroke-width='2.5'/>"
            "<line x1='{2:.1f}' y1='{4:.1f}' x2='{3:.1f}' y2='{4:.1f}' stroke='{1}' "
            "stroke-width='2' stroke-dasharray='6 4'/>"
            "<text x='{5:.1f}' y='{6}' font-family='DejaVu Sans' font-size='13' fill='{1}' "
            "text-anchor='middle'>Tale {7}</text>"
            "<text x='{5:.1f}' y='{8}' font-family='DejaVu Sans' font-size='12' fill='{1}' "
            "text-anchor='middle'>mean {9:.2f}</text>",
            points, colour, x(first), x(last), y(mean), (x(first) + x(last)) / 2,
            kHeight - kBottom + 20, Escaped(name), kHeight - kBottom + 36, mean);
        // Divides neighbouring tales halfway between the last level of one and the first of the
        // next. The first tale drawn has nothing to its left and gets no line.
        if (first > 0)
            svg += fmt::format("<line x1='{0:.1f}' y1='{1}' x2='{0:.1f}' y2='{2}' stroke='#bbb'/>",
                               (x(first - 1) + x(first)) / 2, kTop, kHeight - kBottom);
        first = last + 1;
    }
    svg += fmt::format(
        "<text x='{}' y='{}' font-family='DejaVu Sans' font-size='14' fill='#555'>"
        "difficulty: 1 - the human model's top-star rate; dashed: the tale's mean</text></svg>",
        kLeft, kHeight - 8);
    return svg;
}

bool DifficultyCurve::WriteGame(const std::vector<Tale>& tales, const std::filesystem::path& file,
                                std::string& error) {
    return WritePicture(GameSvg(tales), file, error);
}

}  // namespace wr
