#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "devtools/DesignProbe.h"

namespace wr {

/// A tale's difficulty curve as a picture: the difficulty of each level (1 − the human
/// model's top-star rate) and the solver's effort on a log scale, level by level.
class DifficultyCurve {
  public:
    /// Draws `levels` (in tale order) titled `title` as an SVG, rasterises it with the game's
    /// own SVG renderer and writes the PNG `file` (its folder is created); false with `error`.
    static bool Write(const std::string& title, const std::vector<DesignFigures>& levels,
                      const std::filesystem::path& file, std::string& error);

    /// The SVG text of the plot.
    static std::string Svg(const std::string& title, const std::vector<DesignFigures>& levels);

    /// One tale's levels in tale order, under the tale's number ("3").
    using Tale = std::pair<std::string, std::vector<DesignFigures>>;

    /// The whole game's curve: the tales side by side in the order given, each in a colour of
    /// its own with its mean difficulty, so that one can see the game grow harder tale by tale.
    static bool WriteGame(const std::vector<Tale>& tales, const std::filesystem::path& file,
                          std::string& error);

    /// The SVG text of the whole game's plot.
    static std::string GameSvg(const std::vector<Tale>& tales);

    /// The mean difficulty of `levels`; 0 for none.
    static double MeanDifficulty(const std::vector<DesignFigures>& levels);
};

}  // namespace wr
