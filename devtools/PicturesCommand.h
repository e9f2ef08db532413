#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

namespace CLI {
class App;
}

namespace wr {

/// The command line of the level pictures for the stores:
///
///     wobbleroot pictures DIR [--stages FIRST LAST] [--size W H]
///
/// plays the game headless and lets the main scene's Screenshoter walk every level of the
/// stages FIRST to LAST (4 and 5 unless told), saving "Level_S_N.png" of each into DIR.
/// Usage: construct on the App before parsing; after parsing, if `chosen()`, return `Run()`.
class PicturesCommand {
  public:
    explicit PicturesCommand(CLI::App& app);

    bool chosen() const;
    int Run();
    /// 0 when the walk ran to its end; 1 when the game or its Screenshoter did not come up,
    /// the folder cannot be made, or the walk did not end in time.
    int Run(std::ostream& out);

  private:
    CLI::App* command_ = nullptr;
    std::filesystem::path dir_;
    std::vector<int> stages_{4, 5};
    std::vector<int> size_{1280, 720};
};

}  // namespace wr
