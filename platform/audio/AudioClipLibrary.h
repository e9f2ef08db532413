#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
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

/// How much of a clip the one who asks needs.
enum class ClipDetail {
    Samples,  ///< the clip as it sounds
    Length,   ///< its length: a clip without samples may answer (a silent backend, a lookup)
};

/// The clips sources play, by name: clips added by hand and clips made on first use by a
/// loader (the synthesiser). A name the loader cannot make is remembered as missing, so it is
/// asked once per name. Thread-safe: games on several threads may share one library, so each
/// clip is made once per process rather than once per game.
///
/// A clip asked for by its length may be held without samples (the loader says so); asking
/// for its samples later makes them and holds that clip instead.
class AudioClipLibrary {
  public:
    /// Makes the clip `name` with its samples, or answers none. May throw; that counts as none
    /// and is logged.
    using Loader = std::function<std::optional<AudioClip>(const std::string& name)>;
    /// Makes the clip `name` with at least `detail`; null is none. May throw, as Loader.
    using SharedLoader =
        std::function<std::shared_ptr<const AudioClip>(const std::string& name, ClipDetail detail)>;

    AudioClipLibrary() = default;
    explicit AudioClipLibrary(Loader loader) { SetLoader(std::move(loader)); }
    /// Stops the background thread and waits for it: after the clip it is making, or sooner
    /// when its loader watches stopping().
    ~AudioClipLibrary();
    AudioClipLibrary(const AudioClipLibrary&) = delete;
    AudioClipLibrary& operator=(const AudioClipLibrary&) = delete;

    void SetLoader(Loader loader);
    void SetSharedLoader(SharedLoader loader);
    /// Adds or replaces a clip (also one remembered as missing).
    void Add(const std::string& name, AudioClip clip);
    void Add(const std::string& name, std::shared_ptr<const AudioClip> clip);

    /// Makes `names`, with their samples, one after another on the background thread, so the
    /// first Find of a long clip need not wait for all of it. One at a time keeps the memory of
    /// one render. At most one prefetch per library; a second call is ignored. The loader must
    /// be set first.
    void Prefetch(std::vector<std::string> names);

    /// The clip `name` with at least `detail`, made by the loader when first asked; nullptr
    /// when there is none. Quiet. A clip being made with the same detail (by the background
    /// thread or another game) is waited for, never made twice; an ask for the length does not
    /// wait for samples being made.
    std::shared_ptr<const AudioClip> Find(const std::string& name,
                                          ClipDetail detail = ClipDetail::Samples);
    /// As Find, and logs a missing name once for the library's lifetime.
    std::shared_ptr<const AudioClip> Require(const std::string& name,
                                             ClipDetail detail = ClipDetail::Samples);
    /// The clip `name` with its samples when they are made already; otherwise nullptr at once,
    /// and they are made on the background thread, so a later call has them. For a frame that
    /// must not wait.
    std::shared_ptr<const AudioClip> FindMade(const std::string& name);

    /// Turns true when the library is being destroyed: a loader may give up the clip it makes.
    const std::atomic<bool>& stopping() const { return stopping_; }

    /// Names of the clips held (not the missing ones), sorted.
    std::vector<std::string> Names() const;

  private:
    static size_t Index(ClipDetail detail) { return static_cast<size_t>(detail); }
    /// Whether `held` answers an ask for `detail`.
    static bool Enough(const std::shared_ptr<const AudioClip>& held, ClipDetail detail);
    /// Queues `name` for the background thread, starting it first; under the lock.
    void Queue(const std::string& name);
    void Work();

    mutable std::mutex mutex_;
    SharedLoader loader_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;  ///< null: missing
    std::set<std::string, std::less<>> reported_;
    /// Names a loader is working on, by the detail it makes.
    std::array<std::set<std::string, std::less<>>, 2> making_;
    std::condition_variable made_;   ///< signalled when one of making_ is done
    std::deque<std::string> queue_;  ///< for the background thread, in order
    std::condition_variable queued_;
    bool prefetched_ = false;
    std::atomic<bool> stopping_{false};
    std::thread worker_;  ///< started by the first name queued; last member, joined first
};

}  // namespace wr
