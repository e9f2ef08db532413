#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wr {

/// Finds the game's assets folder. The candidates, in this order: the folder named by
/// $WOBBLEROOT_ASSETS, `share/wobbleroot/assets` beside the executable's `bin/` (an installed
/// game), and the source tree a development build was made from. A candidate holds the assets
/// when it has `tuning.json`.
class AssetsLocator {
  public:
    /// `variable`: the value of $WOBBLEROOT_ASSETS, empty when unset. `executable`: this
    /// program's file, empty when unknown. `sourceTree`: a development build's assets folder,
    /// empty for none. Empty ones are left out of the candidates.
    AssetsLocator(const std::string& variable, const std::filesystem::path& executable,
                  const std::filesystem::path& sourceTree);

    /// The locator for this process: its environment, its executable (/proc/self/exe) and the
    /// source tree it was built from.
    static AssetsLocator ForThisProcess();

    /// Every folder looked at, in order.
    const std::vector<std::filesystem::path>& candidates() const { return candidates_; }
    /// The first candidate that holds the assets; nullopt when none does.
    std::optional<std::filesystem::path> Find() const;
    /// What to tell the player when Find finds nothing: every folder tried, in order.
    std::string NotFoundMessage() const;

  private:
    std::vector<std::filesystem::path> candidates_;
};

}  // namespace wr
