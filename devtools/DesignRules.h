#pragma once

#include <string>
#include <vector>

#include "devtools/DesignProbe.h"
#include "platform/core/FieldCodec.h"

namespace wr {

/// A design rule a level leaves aside, as its file names it:
/// "waives": [{"rule": "3", "why": "first tutorial"}].
struct DesignWaiver {
    std::string rule;
    std::string why;
};

/// One design rule broken: its number ("3b") and the figure that breaks it.
struct DesignBreach {
    std::string rule;
    std::string figure;
    /// The level waives the rule: reported, but not a problem.
    bool waived = false;
    std::string why;
};

/// One level's design figures and what they break.
struct DesignLevel {
    DesignFigures figures;
    std::vector<DesignWaiver> waivers;
    std::vector<DesignBreach> breaches;
};

/// The thresholds of the level design rules, applied to the figures DesignProbe measures.
/// Rules of a level: 1 timing windows, 1b a travelling cookie's loop, 2 late starts, 3 random
/// tapping, 3b rushes, 5 taps off their point, 5b the cookie over tappables, 6 Senior's sides, 7
/// undecided rests, 11 frame rates. Rules of a tale: 4 orderings, 10 the difficulty curve.
class DesignRules {
  public:
    /// Rule 1: every tap's window, in physics steps, for the top stars and for a win.
    static constexpr int kTopWindowSteps = 25;
    static constexpr int kWinWindowSteps = 40;
    /// Rule 1b: a travelling cookie's longest loop and the least time in each loop in which
    /// starting the solution catches it, game seconds.
    static constexpr double kCookieCycleSeconds = 4;
    static constexpr double kCookieCatchSeconds = 0.8;
    /// Rule 2: share of late starts (0 to 8 s) that must still win.
    static constexpr double kLateStartRate = 0.9;
    /// Rule 3: most random wins and random top wins.
    static constexpr double kRandomWinRate = 0.3;
    static constexpr double kRandomTopRate = 0.02;
    /// Rule 4: most orderings of the winning set that give the top stars, in at least half a
    /// tale's levels.
    static constexpr double kTopOrderingShare = 1.0 / 3;
    /// Rule 7: most undecided rests among random attempts.
    static constexpr double kUndecidedRate = 0.05;
    /// Rule 10: the difficulty eases at least once in every run of this many levels.
    static constexpr int kBreatherEvery = 5;

    /// The waivers a level document lists (the loader has checked their shape).
    static std::vector<DesignWaiver> Waivers(const Json& level);

    /// Every level rule `figures` break, each marked waived when `waivers` names its rule.
    static std::vector<DesignBreach> Judge(const DesignFigures& figures,
                                           const std::vector<DesignWaiver>& waivers);
    /// The tale rules over a tale's levels in order; a level that waives one is left out of it.
    static std::vector<DesignBreach> JudgeTale(const std::vector<DesignLevel>& levels);

    /// The level's figures on one line.
    static std::string Line(const DesignFigures& figures);
};

}  // namespace wr
