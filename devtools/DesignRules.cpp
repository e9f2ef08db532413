/*
 * Turns the figures measured on levels into a list of broken rules, and into one printable line a
 * level. Judge takes one level's figures with the waivers read by Waivers and returns each breach,
 * the waived ones marked rather than dropped. JudgeTale compares the levels of a tale with one
 * another and leaves a level out of a rule that it waives. All of it is stateless: the results
 * depend only on the arguments and the limits declared in DesignRules.
 */
#include "devtools/DesignRules.h"

#include <algorithm>

#include <spdlog/fmt/fmt.h>

#include "platform/core/Runtime.h"

namespace wr {

namespace {

std::string Percent(double rate) {
    return fmt::format("{:.1f}%", rate * 100);
}

// The first entry wins when a rule is waived twice. The result points into `waivers`, so it must
// not outlive that vector; null means not waived.
const DesignWaiver* WaiverOf(const std::vector<DesignWaiver>& waivers, const std::string& rule) {
    const auto found = std::find_if(waivers.begin(), waivers.end(),
                                    [&](const DesignWaiver& w) { return w.rule == rule; });
    return found == waivers.end() ? nullptr : &*found;
}

// Never marked as waived, because JudgeTale has already taken out the levels that waive the rule.
DesignBreach TaleBreach(const std::string& rule, const std::string& figure) {
    return {rule, figure, false, ""};
}

// True when few enough orderings earn the top stars, that is, when the order of taps matters. The
// first test is needed because a level with no orderings played would otherwise pass as 0 <= 0.
bool KeepsOrdering(const DesignFigures& f) {
    return f.orderings > 0 && f.topOrderings <= f.orderings * DesignRules::kTopOrderingShare;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

}  // namespace

std::vector<DesignWaiver> DesignRules::Waivers(const Json& level) {
    std::vector<DesignWaiver> out;
    const auto waives = level.find("waives");
    // A level without a "waives" array waives nothing.
    if (waives == level.end() || !waives->is_array()) return out;
    for (const Json& w : *waives)
        out.push_back({w.value("rule", std::string()), w.value("why", std::string())});
    return out;
}

std::vector<DesignBreach> DesignRules::Judge(const DesignFigures& f,
                                             const std::vector<DesignWaiver>& waivers) {
    std::vector<DesignBreach> out;
    const auto breach = [&](const std::string& rule, const std::string& figure) {
        DesignBreach b{rule, figure, false, ""};
        // A waived breach is still returned, with its reason, so the caller decides what to do
        // with it.
        if (const DesignWaiver* w = WaiverOf(waivers, rule)) {
            b.waived = true;
            b.why = w->why;
        }
        out.push_back(std::move(b));
    };
    // Without a won solution these figures keep their default of 0 and would be reported as
    // breaches of rules 1 and 2 that nobody measured.
    if (f.solutionWon) {
        // The top window is 0 when the unshifted solution wins with fewer than the top stars.
        if (f.smallestTopWindow < kTopWindowSteps || f.smallestWinWindow < kWinWindowSteps)
            breach("1", fmt::format("smallest tap window {} steps for the top stars (at least {}), "
                                    "{} for a win (at least {})",
                                    f.smallestTopWindow, kTopWindowSteps, f.smallestWinWindow,
                                    kWinWindowSteps));
        // The loop is measured in whole steps: half a step of it is no breach.
        const double loopSlack = TimeState::kFixedDeltaTime / 2;
        // A cycle of 0 means no loop was measured, so there is nothing to judge. The catch window
        // is the loop times the share of late starts that catch the cookie: 10 of 41 starts on a 4
        // s loop give about 0.98 s.
        if (f.cookieCycle > 0 && (f.cookieCycle > kCookieCycleSeconds + loopSlack ||
                                  f.cookieCatchWindow < kCookieCatchSeconds))
            breach("1b", fmt::format("the cookie comes round every {:.2f} s (at most {:g}) and a "
                                     "start catches it {:.2f} s of each loop (at least {:g})",
                                     f.cookieCycle, kCookieCycleSeconds, f.cookieCatchWindow,
                                     kCookieCatchSeconds));
        if (f.lateStartRate < kLateStartRate)
            breach("2", fmt::format("late starts win {} (at least {})", Percent(f.lateStartRate),
                                    Percent(kLateStartRate)));
    }
    if (f.randomWinRate > kRandomWinRate || f.randomTopRate > kRandomTopRate)
        breach("3", fmt::format("random tapping wins {} (at most {}), top stars {} (at most {})",
                                Percent(f.randomWinRate), Percent(kRandomWinRate),
                                Percent(f.randomTopRate), Percent(kRandomTopRate)));
    if (f.rushTopWins > 0)
        breach("3b", fmt::format("{} of {} rushes earn the top stars", f.rushTopWins, f.rushes));
    // Each tap is tried in eight directions, so a solution of 3 taps counts 24 here, and a single
    // loss is a breach.
    if (f.offsetLosses > 0)
        breach("5",
               fmt::format("{} of {} taps 0.3 units off lose stars", f.offsetLosses, f.offsetTaps));
    if (!f.coveredByCookie.empty()) breach("5b", "the cookie covers " + Joined(f.coveredByCookie));
    if (f.sideWins > 0 || f.wedges > 0)
        breach("6", fmt::format("{} side wins and {} wedges beside Senior in {} random attempts",
                                f.sideWins, f.wedges, f.randomAttempts));
    if (f.undecidedRate > kUndecidedRate)
        breach("7", fmt::format("undecided rests {} of random attempts (at most {})",
                                Percent(f.undecidedRate), Percent(kUndecidedRate)));
    if (!f.frameRateDifferences.empty())
        breach("11", "plays otherwise at " + Joined(f.frameRateDifferences));
    return out;
}

std::vector<DesignBreach> DesignRules::JudgeTale(const std::vector<DesignLevel>& levels) {
    std::vector<DesignBreach> out;
    // Keeps the order of `levels`, on which the slope and the breather test depend. The pointers
    // refer to elements of `levels`.
    const auto counted = [&](const std::string& rule) {
        std::vector<const DesignFigures*> kept;
        for (const DesignLevel& level : levels)
            if (level.figures.solutionWon && !WaiverOf(level.waivers, rule))
                kept.push_back(&level.figures);
        return kept;
    };
    const std::vector<const DesignFigures*> ordered = counted("4");
    const auto keeping = std::count_if(ordered.begin(), ordered.end(),
                                       [](const DesignFigures* f) { return KeepsOrdering(*f); });
    // Doubling the count avoids rounding half of an odd number: of 5 levels, 2 give 4 < 5, a
    // breach, while 3 pass; of 4 levels, 2 pass.
    if (!ordered.empty() && keeping * 2 < static_cast<long>(ordered.size()))
        out.push_back(
            TaleBreach("4", fmt::format("order matters in {} of {} levels (at least half)", keeping,
                                        ordered.size())));

    // Levels left out close the gap, so a level's place is its index among those kept.
    const std::vector<const DesignFigures*> curve = counted("10");
    const size_t n = curve.size();
    // Also keeps `den` above 0. Difficulties 0.2, 0.5, 0.4 give num 0.2 and den 2, a slope of 0.1;
    // a flat curve has slope 0 and is a breach.
    if (n >= 3) {
        // Least-squares slope of the difficulty over the level's place in the tale.
        double meanX = (n - 1) / 2.0, meanY = 0;
        for (const DesignFigures* f : curve) meanY += f->difficulty / n;
        double num = 0, den = 0;
        for (size_t i = 0; i < n; ++i) {
            num += (i - meanX) * (curve[i]->difficulty - meanY);
            den += (i - meanX) * (i - meanX);
        }
        if (num / den <= 0)
            out.push_back(TaleBreach(
                "10", fmt::format("difficulty does not rise (slope {:.3f} a level)", num / den)));
    }
    // Every run of kBreatherEvery neighbouring levels needs at least one strict drop in
    // difficulty; equal values do not count as easing. Adding to `first` rather than subtracting
    // from the unsigned `n` keeps short tales from wrapping round.
    for (size_t first = 0; first + kBreatherEvery <= n; ++first) {
        bool eases = false;
        for (size_t i = first + 1; i < first + kBreatherEvery; ++i)
            eases = eases || curve[i]->difficulty < curve[i - 1]->difficulty;
        if (!eases) {
            out.push_back(
                TaleBreach("10", fmt::format("no breather from {} to {}", curve[first]->level,
                                             curve[first + kBreatherEvery - 1]->level)));
            // One report is enough, since the runs overlap and a long climb would repeat itself.
            break;
        }
    }
    return out;
}

// Prints the raw figures, whatever was waived. In the paired columns the top-star window comes
// before the win window, and the cookie's catch window before its loop.
std::string DesignRules::Line(const DesignFigures& f) {
    std::string frames = f.frameRateDifferences.empty()
                             ? std::string("same")
                             : fmt::format("{} differ", f.frameRateDifferences.size());
    const std::string cookie =
        f.cookieCycle > 0 ? fmt::format("{:.1f}/{:.1f} s", f.cookieCatchWindow, f.cookieCycle)
                          : std::string("still");
    return fmt::format(
        "{:<12} windows {:>2}/{:>2}  cookie {}  late {:>4}  random {:>4} win {:>4} top {:>4} "
        "undecided  "
        "side {} wedge {}  rush {}/{}  order {}/{}  touch {}/{} lost  cookie over {}  "
        "frames {}  solver {}  human {:>4}",
        f.level, f.smallestTopWindow, f.smallestWinWindow, cookie, Percent(f.lateStartRate),
        Percent(f.randomWinRate), Percent(f.randomTopRate), Percent(f.undecidedRate), f.sideWins,
        f.wedges, f.rushTopWins, f.rushes, f.topOrderings, f.orderings, f.offsetLosses,
        f.offsetTaps, f.coveredByCookie.size(), frames, f.solverSimulations,
        Percent(f.humanTopRate));
}

}  // namespace wr
