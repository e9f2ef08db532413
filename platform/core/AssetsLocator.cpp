/*
 * Collects the possible assets folders once, at construction, so that the search and the message
 * about a failed search walk the same list in the same order.
 */
#include "platform/core/AssetsLocator.h"

#include <cstdlib>
#include <system_error>

namespace wr {

AssetsLocator::AssetsLocator(const std::string& variable, const std::filesystem::path& executable,
                             const std::filesystem::path& sourceTree) {
    if (!variable.empty()) candidates_.emplace_back(variable);
    // The `..` is folded by text alone, without touching the disk: /opt/game/bin/play gives
    // /opt/game/share/wobbleroot/assets.
    if (!executable.empty())
        candidates_.push_back((executable.parent_path() / ".." / "share" / "wobbleroot" / "assets")
                                  .lexically_normal());
    if (!sourceTree.empty()) candidates_.push_back(sourceTree);
}

AssetsLocator AssetsLocator::ForThisProcess() {
    const char* variable = std::getenv("WOBBLEROOT_ASSETS");
    std::error_code ec;
    // With an error_code this doesn't throw; if the link can't be read, an empty path goes in and
    // that candidate drops out.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    return AssetsLocator(variable ? variable : "", ec ? std::filesystem::path() : executable,
                         WR_ASSETS_DIR);
}

std::optional<std::filesystem::path> AssetsLocator::Find() const {
    for (const std::filesystem::path& folder : candidates_) {
        std::error_code ec;
        // A folder that can't be examined counts as one without the file, and the search goes on.
        if (std::filesystem::is_regular_file(folder / "tuning.json", ec)) return folder;
    }
    return std::nullopt;
}

std::string AssetsLocator::NotFoundMessage() const {
    std::string message = "no assets folder found (set WOBBLEROOT_ASSETS to one); tried:";
    for (const std::filesystem::path& folder : candidates_) message += "\n  " + folder.string();
    return message;
}

}  // namespace wr
