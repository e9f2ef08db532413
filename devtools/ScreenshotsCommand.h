#pragma once

#include <iosfwd>
#include <vector>

#include "devtools/ScreenTour.h"

namespace CLI {
class App;
}

namespace wr {

/// The command line of the screenshot tour:
///
///     wobbleroot screenshots DIR [--size W H] [--lang CODE]
///
/// Usage: construct on the App before parsing; after parsing, if `chosen()`, return `Run()`.
class ScreenshotsCommand {
  public:
    explicit ScreenshotsCommand(CLI::App& app);

    bool chosen() const;
    int Run();
    int Run(std::ostream& out);

  private:
    CLI::App* command_ = nullptr;
    ScreenTourOptions options_;
    std::vector<int> size_;
};

}  // namespace wr
