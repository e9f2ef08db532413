#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wr {

/// Downloaded pictures kept on disk between runs, checked and decoded before they are kept.
///
/// An entry is a PNG named by the hash of the picture's URL, so the next start finds it without
/// a download. Store takes the bytes as they came from the network: their header must name a
/// PNG or JPEG of at most PictureHeader::kMaxSide pixels either way, and they must decode whole
/// (through SDL_image) to that size; only then is the decoded picture written, whole to a
/// temporary file renamed into place, so a reader sees a complete entry or none. The sprite
/// cache draws an entry by its path. Deleting the folder is always safe.
///
/// Stateless beyond its folder: Find and Store may run on any thread, for different URLs at once.
class PictureCache {
  public:
    explicit PictureCache(std::filesystem::path dir) : dir_(std::move(dir)) {}

    /// $XDG_CACHE_HOME/wobbleroot/pictures, else ~/.cache/wobbleroot/pictures; empty when
    /// neither variable is set.
    static std::filesystem::path DefaultDir();

    /// The entry of `url`, when one is kept.
    std::optional<std::filesystem::path> Find(std::string_view url) const;
    /// Checks and decodes `bytes` and keeps them as the entry of `url`; its path, or nullopt
    /// with `error` saying why the picture was refused or could not be kept.
    std::optional<std::filesystem::path> Store(std::string_view url, std::string_view bytes,
                                               std::string& error) const;

    /// Frees what the decoder keeps per thread; the last call of a thread that ran Store
    /// (never on the main thread, whose state SDL keeps).
    static void ReleaseThreadState();

    /// Where the entry of `url` lives.
    std::filesystem::path EntryPath(std::string_view url) const;
    const std::filesystem::path& dir() const { return dir_; }

  private:
    std::filesystem::path dir_;
};

}  // namespace wr
