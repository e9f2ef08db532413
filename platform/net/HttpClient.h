#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/core/Runtime.h"
#include "platform/net/HttpRequest.h"

namespace wr {

/// HTTP over libcurl, off the frame thread: Send queues a request for one worker thread, which
/// runs every transfer at once (curl's multi interface), and each answer is handed back on the
/// main thread when the runtime advances its systems (phase 4 of the frame). No frame ever
/// waits for the network.
///
/// TLS peers are verified; gzip and deflate are accepted and the size cap applies to the
/// decoded body; only the schemes the request names are used, for redirects too. Every failure
/// is logged once, with its reason, when its answer is handed back.
///
/// A runtime system: the game finds it with `runtime.GetSystem<HttpClient>()`. Send and Advance
/// run on the main thread; destruction cancels what is still running (at once, not after its
/// timeout) and joins the worker.
class HttpClient : public RuntimeSystem {
  public:
    using Callback = std::function<void(const HttpResponse&)>;

    struct Options {
        /// A file of certificates to trust instead of the system's (tests with their own).
        std::string caFile;
    };

    explicit HttpClient(Options options = {});
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts `request`; `done` runs on the main thread in a later Advance, exactly once
    /// (never after the client is gone).
    void Send(HttpRequest request, Callback done);
    /// Hands back the answers that have arrived.
    void Advance(double gameDelta, double realDelta) override;
    /// Hands back answers as they arrive until none is outstanding or `limit` has passed
    /// (real time); true when none is. For the last batch at quitting.
    bool WaitIdle(std::chrono::milliseconds limit);
    /// Requests sent whose answers have not been handed back yet.
    size_t outstanding() const { return outstanding_; }

  private:
    struct Transfer;
    void Work();
    void Deliver(std::deque<std::unique_ptr<Transfer>>& done);

    Options options_;
    /// CURLM*, used by the worker only (and its wakeup by anyone); nullptr when libcurl could
    /// not be loaded.
    void* multi_ = nullptr;
    std::mutex mutex_;
    std::condition_variable answered_;
    std::deque<std::unique_ptr<Transfer>> queued_;    ///< guarded by mutex_
    std::deque<std::unique_ptr<Transfer>> finished_;  ///< guarded by mutex_
    bool stopping_ = false;                           ///< guarded by mutex_
    size_t outstanding_ = 0;                          ///< main thread
    std::thread worker_;                              ///< last member: started last
};

}  // namespace wr
