#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace wr {

/// Runs tasks one after another, in the order they were posted, on a thread of its own, so the
/// thread that posts them never waits for them. The thread starts with the first task; Finish
/// (and destruction) runs the tasks still queued and joins it. Post, WaitIdle and Finish are
/// called from one thread, the owner's; the tasks share nothing with it but what they are given
/// and what they hand back under a lock of their own.
class SerialWorker {
  public:
    SerialWorker() = default;
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    /// Queues `task` after those posted before it.
    void Post(std::function<void()> task);
    /// Waits until every task posted has run, at most `limit` (real time); true when they have.
    bool WaitIdle(std::chrono::milliseconds limit);
    /// Runs what is queued, then stops the thread.
    void Finish();

  private:
    void Work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> tasks_;  ///< guarded by mutex_
    bool running_ = false;                     ///< a task is under way; guarded by mutex_
    bool stopping_ = false;                    ///< guarded by mutex_
    std::thread thread_;                       ///< started by the first Post
};

}  // namespace wr
