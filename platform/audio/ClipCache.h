#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace wr {

/// Rendered clips kept on disk between runs, so each sound is synthesised once per machine
/// rather than once per process.
///
/// An entry is keyed by Key(): the content hash of the sound's description and the
/// synthesiser's version, so a changed description or synthesiser is simply a miss. Entries
/// are written whole to a temporary file and renamed into place, so a reader sees a complete
/// entry or none. One that does not read back with the expected header and size (damaged, cut
/// short, from another layout) counts as a miss and is overwritten by the next Save. Nothing
/// here fails the game; failures are logged once. Load and Save may be called from any thread.
class ClipCache {
  public:
    explicit ClipCache(std::filesystem::path dir);

    /// $XDG_CACHE_HOME/wobbleroot/sound, else ~/.cache/wobbleroot/sound; empty when neither
    /// variable is set.
    static std::filesystem::path DefaultDir();
    /// The key of the clip rendered from a description file holding `description`.
    static uint64_t Key(std::string_view description);

    /// The clip kept for `key`; nullopt when there is none or it cannot be read back.
    std::optional<AudioClip> Load(uint64_t key) const;
    /// Keeps `clip` (with its samples) for `key`.
    void Save(uint64_t key, const AudioClip& clip);

    std::filesystem::path EntryPath(uint64_t key) const;
    const std::filesystem::path& dir() const { return dir_; }

  private:
    std::filesystem::path dir_;
    std::once_flag reported_;  ///< a failure to write is logged once
};

}  // namespace wr
