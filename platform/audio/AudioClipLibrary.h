#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace wr {

/// The clips sources play, by name: clips added by hand and clips made on first use by a
/// loader (the synthesiser). A name the loader cannot make is remembered as missing, so it is
/// asked once per name. Thread-safe: games on several threads may share one library, so each
/// clip is made once per process rather than once per game.
class AudioClipLibrary {
  public:
    /// Makes the clip `name`, or answers none. May throw; that counts as none and is logged.
    using Loader = std::function<std::optional<AudioClip>(const std::string& name)>;
    /// The same for clips that are shared already (SoundLibrary::Find); null is none.
    using SharedLoader = std::function<std::shared_ptr<const AudioClip>(const std::string& name)>;

    AudioClipLibrary() = default;
    explicit AudioClipLibrary(Loader loader) { SetLoader(std::move(loader)); }
    /// Stops a prefetch and waits for it: after the clip it is making, or sooner when its
    /// loader watches stopping().
    ~AudioClipLibrary();
    AudioClipLibrary(const AudioClipLibrary&) = delete;
    AudioClipLibrary& operator=(const AudioClipLibrary&) = delete;

    void SetLoader(Loader loader);
    void SetSharedLoader(SharedLoader loader);
    /// Adds or replaces a clip (also one remembered as missing).
    void Add(const std::string& name, AudioClip clip);
    void Add(const std::string& name, std::shared_ptr<const AudioClip> clip);

    /// Makes `names` one after another on a background thread, so the first Find of a long
    /// clip need not wait for all of it. One at a time keeps the memory of one render. At most
    /// one prefetch per library; a second call is ignored. The loader must be set first.
    void Prefetch(std::vector<std::string> names);

    /// The clip `name`, made by the loader when first asked; nullptr when there is none. Quiet.
    /// A clip being made (by a prefetch or another game) is waited for, never made twice.
    std::shared_ptr<const AudioClip> Find(const std::string& name);
    /// As Find, and logs a missing name once for the library's lifetime.
    std::shared_ptr<const AudioClip> Require(const std::string& name);

    /// Turns true when the library is being destroyed: a loader may give up the clip it makes.
    const std::atomic<bool>& stopping() const { return stopping_; }

    /// Names of the clips held (not the missing ones), sorted.
    std::vector<std::string> Names() const;

  private:
    mutable std::mutex mutex_;
    SharedLoader loader_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;  ///< null: missing
    std::set<std::string, std::less<>> reported_;
    std::set<std::string, std::less<>> making_;  ///< names a loader is working on
    std::condition_variable made_;               ///< signalled when one of making_ is done
    std::atomic<bool> stopping_{false};
    std::thread prefetch_;  ///< last member: joined before the others go
};

}  // namespace wr
