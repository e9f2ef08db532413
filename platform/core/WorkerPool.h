#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace wr {

/// A fixed set of worker threads for a process's parallel work: the solver's simulations, the
/// design check's attempts, the pictures rasterised at a cold start.
///
/// ParallelFor hands the items out one at a time, so a slow item never holds up a whole share;
/// Submit queues one task. Tasks run in the order queued, each on whichever worker is free.
/// Work given from inside a task runs on the calling worker itself (never waiting for a worker
/// that may be the caller), so nesting cannot deadlock. Any thread may use a pool; the
/// destructor waits for the tasks queued so far.
class WorkerPool {
  public:
    /// `threads` workers (at least 1); 0 takes UsableCpus().
    explicit WorkerPool(int threads = 0);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// The process's pool, made on first use with UsableCpus() workers and kept to the end of
    /// the process. Shared by everything that runs work in parallel, so they never add up to
    /// more threads than the CPUs they may use.
    static WorkerPool& Shared();
    /// The CPUs this process may run on: its affinity mask (taskset, a container's share),
    /// which the hardware thread count ignores. At least 1.
    static int UsableCpus();

    int threads() const { return static_cast<int>(workers_.size()); }

    /// Runs `work(i)` once for every i in [0, count) on at most `concurrency` workers at once
    /// (0 or more than the pool has: all of them) and returns when every item has run. The
    /// calling thread only waits. The first exception an item throws is rethrown here, after
    /// the items already started have ended; the items not yet started are skipped.
    void ParallelFor(size_t count, const std::function<void(size_t)>& work, int concurrency = 0);

    /// Queues `task`; the future holds what it returned (or threw) once it has run.
    template <class F>
    auto Submit(F task) -> std::future<std::invoke_result_t<F>> {
        using Result = std::invoke_result_t<F>;
        auto packaged = std::make_shared<std::packaged_task<Result()>>(std::move(task));
        std::future<Result> done = packaged->get_future();
        Enqueue([packaged] { (*packaged)(); });
        return done;
    }

  private:
    /// Runs `task` on a worker, or at once on a worker of this pool.
    void Enqueue(std::function<void()> task);
    void WorkerLoop();
    /// This thread is one of this pool's workers.
    bool OnWorker() const;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;  ///< last member: started once the rest is ready
};

}  // namespace wr
