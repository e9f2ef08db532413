#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/render/PictureCache.h"

namespace wr {

class HttpClient;

/// Pictures named by URL, fetched through the HttpClient (at most kMaxBytes each) and kept in
/// a PictureCache, so a picture downloaded once is found on disk on the next start. The checks
/// and the decoding run on a thread of their own per picture, so no frame waits for them; a
/// picture refused (not a PNG or JPEG, too large, cut short, not decoding) is logged once and
/// its caller told nothing is there.
///
/// A runtime system: found with `runtime.GetSystem<PictureFetcher>()`. Fetch and Advance run
/// on the main thread; the client must outlive it. Destruction waits for the decodes under way.
class PictureFetcher : public RuntimeSystem {
  public:
    /// The kept picture's file (drawn by its path), or nullopt when there is none.
    using Callback = std::function<void(const std::optional<std::filesystem::path>&)>;

    /// Most bytes of one picture as downloaded.
    static constexpr size_t kMaxBytes = 2u << 20;

    PictureFetcher(HttpClient& client, std::filesystem::path cacheDir);
    ~PictureFetcher() override;
    PictureFetcher(const PictureFetcher&) = delete;
    PictureFetcher& operator=(const PictureFetcher&) = delete;

    /// Looks for `url` in the cache, else downloads it over one of `schemes`; `done` runs on
    /// the main thread in a later Advance, exactly once (never after the fetcher is gone).
    void Fetch(const std::string& url, std::vector<std::string> schemes, Callback done);
    /// Hands back the pictures that are ready.
    void Advance(double gameDelta, double realDelta) override;
    /// Fetches whose callbacks have not run yet.
    size_t outstanding() const { return outstanding_; }
    const PictureCache& cache() const { return cache_; }

  private:
    struct Pending {
        std::future<std::optional<std::filesystem::path>> picture;
        Callback done;
    };
    /// Starts the check and decode of `bytes` on a thread of its own.
    void Keep(std::string url, std::string bytes, Callback done);

    HttpClient& client_;
    PictureCache cache_;
    std::list<Pending> pending_;
    size_t outstanding_ = 0;
    /// Answers arriving after this fetcher is gone find it expired.
    std::shared_ptr<PictureFetcher*> self_ = std::make_shared<PictureFetcher*>(this);
};

}  // namespace wr
