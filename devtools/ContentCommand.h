#pragma once

#include <iosfwd>

#include "devtools/ContentCheck.h"

namespace CLI {
class App;
}

namespace wr {

/// The command line of the check:
///
///     wobbleroot check-content [--threads K] [--quick] [--max-simulations N] [--level FILE]
///                              [--design [--random-attempts N] [--human-attempts N]
///                               [--curve [DIR]]]
///
/// Prints one line per level (minimum pops, allowance, cookie, three stars possible, solve
/// time), with --design one line of design figures per level and the rules it waives, then
/// every problem; exit code 0 when nothing is wrong, 1 otherwise.
///
/// Usage: construct on the App before parsing; after parsing, if `chosen()`, return `Run()`.
class ContentCommand {
  public:
    explicit ContentCommand(CLI::App& app);

    bool chosen() const;
    int Run();
    int Run(std::ostream& out, std::ostream& err);

  private:
    CLI::App* command_ = nullptr;
    ContentCheckOptions options_;
};

}  // namespace wr
