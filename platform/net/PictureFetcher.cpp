/*
 * Looks a picture up in the disk cache and, if it is missing, downloads it and stores it on a
 * separate thread. Cache hits, failed downloads and running stores all become futures in one
 * pending list, which Advance polls on the main thread to run the callbacks.
 */
#include "platform/net/PictureFetcher.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <utility>

#include "platform/net/HttpClient.h"

namespace wr {

namespace {

// Wraps a known result in a future that is ready at once, so it can wait in the same list as the
// running stores.
std::future<std::optional<std::filesystem::path>> Ready(std::optional<std::filesystem::path> p) {
    std::promise<std::optional<std::filesystem::path>> promise;
    promise.set_value(std::move(p));
    return promise.get_future();
}

}  // namespace

PictureFetcher::PictureFetcher(HttpClient& client, std::filesystem::path cacheDir)
    : client_(client), cache_(std::move(cacheDir)) {}

// Futures from std::async block in their destructor until the task ends. pending_ is declared
// after cache_ and so destroyed before it, which keeps the cache alive for those tasks.
PictureFetcher::~PictureFetcher() = default;

void PictureFetcher::Fetch(const std::string& url, std::vector<std::string> schemes,
                           Callback done) {
    ++outstanding_;
    if (std::optional<std::filesystem::path> kept = cache_.Find(url)) {
        pending_.push_back({Ready(std::move(kept)), std::move(done)});
        return;
    }
    HttpRequest request;
    request.url = url;
    request.schemes = std::move(schemes);
    request.maxBytes = kMaxBytes;
    // The client may answer after this object is gone, so the callback holds a weak pointer and
    // not `this`.
    std::weak_ptr<PictureFetcher*> self = self_;
    client_.Send(std::move(request),
                 [self, url, done = std::move(done)](const HttpResponse& response) mutable {
                     const auto alive = self.lock();
                     if (!alive) return;
                     PictureFetcher& fetcher = **alive;
                     if (!response.ok) {  // the client has logged why
                         fetcher.pending_.push_back({Ready(std::nullopt), std::move(done)});
                         return;
                     }
                     fetcher.Keep(url, response.body, std::move(done));
                 });
}

void PictureFetcher::Keep(std::string url, std::string bytes, Callback done) {
    const PictureCache* cache = &cache_;
    auto picture =
        std::async(std::launch::async, [cache, url = std::move(url), bytes = std::move(bytes)] {
            std::string error;
            std::optional<std::filesystem::path> kept = cache->Store(url, bytes, error);
            if (!kept) spdlog::warn("picture {} refused: {}", url, error);
            PictureCache::ReleaseThreadState();
            return kept;
        });
    pending_.push_back({std::move(picture), std::move(done)});
}

void PictureFetcher::Advance(double /*gameDelta*/, double /*realDelta*/) {
    for (auto it = pending_.begin(); it != pending_.end();) {
        // A zero wait only asks for the state, so an unfinished store does not hold up the frame.
        if (it->picture.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        std::optional<std::filesystem::path> picture = it->picture.get();
        Callback done = std::move(it->done);
        // The entry is removed before the callback runs, as the callback may call Fetch and append
        // to this list.
        it = pending_.erase(it);
        --outstanding_;
        done(picture);
    }
}

}  // namespace wr
