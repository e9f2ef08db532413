/*
 * Binds the `check-content` options to the fields of `options_`, runs one ContentCheck with them
 * and prints its report. Parsing writes straight into this object, so it has to outlive the parse
 * and `Run` has to follow it. Level lines, notes and design figures go to `out` and problems to
 * `err`, and the exit code depends only on whether there are problems.
 */
#include "devtools/ContentCommand.h"

#include <iostream>
#include <limits>

#include <spdlog/fmt/fmt.h>
#include <CLI/CLI.hpp>

#include "devtools/OptionChecks.h"

namespace wr {

namespace {

constexpr int kBroken = 1;

// The widths are minimums: a level name longer than 12 characters pushes the later columns right
// instead of being cut. A level without a known win shows its pops as -1, which still fits the two
// columns.
std::string Line(const LevelContentLine& level, bool quick) {
    std::string text =
        fmt::format("{:<12} pops {:>2}  allowance {:>2}  cookie {:<3}  three stars {:<3}",
                    level.level, level.minimumPops, level.allowance, level.hasCookie ? "yes" : "no",
                    level.threeStars ? "yes" : "no");
    text += quick ? std::string("  solve skipped")
                  : fmt::format("  solve {:.2f} s", level.solveSeconds);
    return text;
}

}  // namespace

ContentCommand::ContentCommand(CLI::App& app) {
    command_ = app.add_subcommand(
        "check-content",
        "Check every level, scene and resource, replay each level's solution and solve each level");
    // The lower bound is 1, so the field's 0, meaning the hardware threads, is had by leaving the
    // option out.
    command_
        ->add_option("--threads", options_.threads,
                     "Solver simulations at once (default: the hardware threads)")
        ->check(OptionChecks::Count(1, std::numeric_limits<int>::max()));
    command_->add_flag("--quick", options_.quick,
                       "Skip the solver: the replays alone show the levels can be won");
    command_
        ->add_option("--max-simulations", options_.maxSimulations, "The solver's budget per level")
        ->check(OptionChecks::Count(1, std::numeric_limits<long long>::max()));
    command_->add_flag("--design", options_.design,
                       "Also play each level many ways and judge it by the design rules");
    command_
        ->add_option("--random-attempts", options_.designProbe.randomAttempts,
                     "The design pass's random tapping attempts per level")
        ->check(OptionChecks::Count(1, std::numeric_limits<int>::max()));
    command_
        ->add_option("--human-attempts", options_.designProbe.humanAttempts,
                     "The design pass's human-model attempts per level")
        ->check(OptionChecks::Count(1, std::numeric_limits<int>::max()));
    command_
        ->add_option("--level", options_.levelFile,
                     "Check only this level file (its replay in solutions/ beside it)")
        ->check(OptionChecks::Path());
    // The folder is optional: a bare `--curve` takes "docs/levels", while leaving the option out
    // keeps `curveDir` empty, which draws nothing.
    command_
        ->add_option("--curve", options_.curveDir,
                     "With --design: draw each tale's difficulty curve as a PNG into this folder")
        ->expected(0, 1)
        ->default_str("docs/levels");
}

bool ContentCommand::chosen() const {
    return command_->parsed();
}

int ContentCommand::Run() {
    return Run(std::cout, std::cerr);
}

int ContentCommand::Run(std::ostream& out, std::ostream& err) {
    const ContentReport report = ContentCheck(options_).Run();
    for (const LevelContentLine& level : report.levels) out << Line(level, options_.quick) << "\n";
    for (const std::string& note : report.notes) out << note << "\n";
    for (const DesignLevel& level : report.design) {
        out << DesignRules::Line(level.figures) << "\n";
        // Only waived breaches are printed here; the design pass has already put the others among
        // the problems below.
        for (const DesignBreach& breach : level.breaches)
            if (breach.waived)
                out << "  rule " << breach.rule << " waived (" << breach.why
                    << "): " << breach.figure << "\n";
    }
    for (const std::string& problem : report.problems)
        err << "wobbleroot check-content: " << problem << "\n";
    // `ok()` means an empty problem list, so the count printed here is at least 1.
    if (!report.ok()) {
        err << "wobbleroot check-content: " << report.problems.size()
            << (report.problems.size() == 1 ? " problem\n" : " problems\n");
        return kBroken;
    }
    out << report.levels.size() << " levels, all content present\n";
    return 0;
}

}  // namespace wr
