#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "platform/render/SvgDocument.h"

namespace wr {

/// Rasterised pictures kept on disk between runs, so a start need not render its SVGs again.
///
/// An entry is keyed by the content hash of the SVG file's bytes and the size of the screen
/// it was drawn on: one raster per picture and screen size, of whatever size the picture was
/// drawn at there (the largest); a changed picture or another screen size is simply a miss. Entries
/// are written whole to a temporary file and renamed into place, so a reader sees a complete entry
/// or none. One that does not read back with the expected header, size and format (damaged, cut
/// short, from an older build) counts as a miss and is overwritten by the next Save; nothing here
/// fails the game, failures are logged once.
///
/// Save hands the raster to a writer thread, so the frame that rendered it does not wait for
/// the disk. When the folder holds more than `budgetBytes`, the writer removes the entries
/// written longest ago. Load and Save may be called from any thread; Flush and the destructor
/// wait for the writes handed over so far.
class RasterCache {
  public:
    explicit RasterCache(std::filesystem::path dir);
    ~RasterCache();
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;

    /// $XDG_CACHE_HOME/wobbleroot/raster, else ~/.cache/wobbleroot/raster; empty when neither
    /// variable is set.
    static std::filesystem::path DefaultDir();
    /// The content hash of a file's bytes (64-bit FNV-1a).
    static uint64_t ContentHash(std::string_view bytes);

    /// The raster kept for `contentHash` on a screen of screenWidth × screenHeight pixels;
    /// nullopt when there is none or it cannot be read back.
    std::optional<Raster> Load(uint64_t contentHash, int screenWidth, int screenHeight) const;
    /// Keeps `raster` for `contentHash` on that screen size, in place of the one kept before
    /// (written on the writer thread).
    void Save(uint64_t contentHash, int screenWidth, int screenHeight, Raster raster);
    /// Waits until every raster handed to Save so far is written (or has failed).
    void Flush();

    /// Where the entry for `contentHash` on a screen of screenWidth × screenHeight lives.
    std::filesystem::path EntryPath(uint64_t contentHash, int screenWidth, int screenHeight) const;
    const std::filesystem::path& dir() const { return dir_; }

    /// Size of the folder above which the oldest entries go; checked once per cache.
    std::uintmax_t budgetBytes = std::uintmax_t{256} << 20;

  private:
    struct Job {
        uint64_t contentHash;
        int screenWidth, screenHeight;
        Raster raster;
    };
    void WriterLoop();
    void Write(const Job& job);
    void Prune();
    void ReportOnce(const std::string& message);

    std::filesystem::path dir_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    bool writing_ = false;
    bool stopping_ = false;
    bool pruned_ = false;
    bool reported_ = false;
    std::thread writer_;  ///< started by the first Save; last member, joined first
};

}  // namespace wr
