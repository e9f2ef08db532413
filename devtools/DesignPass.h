#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "devtools/DesignProbe.h"
#include "devtools/DesignRules.h"

namespace wr {

struct ContentReport;

/// The content check's design pass: measures each level (DesignProbe), judges it by the design
/// rules (DesignRules) with the waivers its file names, then judges each tale as a whole and
/// draws its difficulty curve (DifficultyCurve). Broken rules that are not waived become
/// problems of the report, each naming the file, the rule and its figure.
class DesignPass {
  public:
    /// `curveDir`: where each tale's curve goes as "Tale_S_difficulty.png"; empty draws none.
    DesignPass(DesignProbeOptions options, std::filesystem::path curveDir);

    /// Measures the level `file` with its stored `solution` into `report`.
    void CheckLevel(const std::filesystem::path& file, const std::filesystem::path& solution,
                    ContentReport& report);
    /// The tale rules and curves over the levels checked so far, grouped by tale ("Level_S_N";
    /// other names form one group of their own).
    void CheckTales(ContentReport& report);

  private:
    DesignProbeOptions options_;
    std::filesystem::path curveDir_;
};

}  // namespace wr
