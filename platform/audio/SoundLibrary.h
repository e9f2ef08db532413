#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace wr {

/// Every clip of the game, rendered from the description files of one folder. A file's stem is
/// its clip's name ("cookie.json" gives "cookie"); an alias file makes a second name for the
/// same clip, sharing its samples.
///
/// A file that cannot be used is logged once, listed in Errors() and left out: the game asks
/// for it and hears nothing, which is how a missing clip behaves anyway. Clips are immutable
/// and shared; the library may be read from any thread.
class SoundLibrary {
  public:
    /// Renders every "*.json" in `dir`, spread over `threads` worker threads (0: one per core).
    /// Blocks until all are done; the result does not depend on the number of threads.
    static SoundLibrary Load(const std::filesystem::path& dir, unsigned threads = 0);

    /// The clip of that name, or null.
    std::shared_ptr<const AudioClip> Find(std::string_view name) const;
    /// All clip names, sorted.
    std::vector<std::string> Names() const;
    std::size_t Size() const { return clips_.size(); }
    /// One line per file left out: "<file>: <field>: <problem>".
    const std::vector<std::string>& Errors() const { return errors_; }

    void Add(std::string name, std::shared_ptr<const AudioClip> clip);

  private:
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
    std::vector<std::string> errors_;
};

}  // namespace wr
