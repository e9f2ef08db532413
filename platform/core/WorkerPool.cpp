/*
 * Runs tasks on a fixed set of threads that take them from one queue guarded by one mutex. Work
 * from outside the pool passes through Enqueue, which wakes a sleeping worker; WorkerLoop takes
 * the oldest task and runs it with the lock released. A thread-local pointer marks each worker
 * with its pool, which is how work given from inside a task is recognised and run in place.
 */
#include "platform/core/WorkerPool.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>

namespace wr {

namespace {
/// The pool whose worker this thread is, if any.
thread_local const WorkerPool* currentPool = nullptr;
}  // namespace

WorkerPool::WorkerPool(int threads) {
    const int count = threads > 0 ? threads : UsableCpus();
    workers_.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

WorkerPool::~WorkerPool() {
    {
        // Set under the lock: otherwise a worker that has just found nothing to do could miss the
        // wake-up below and sleep on, and join would never return.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

WorkerPool& WorkerPool::Shared() {
    static WorkerPool pool;
    return pool;
}

int WorkerPool::UsableCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

bool WorkerPool::OnWorker() const {
    return currentPool == this;
}

void WorkerPool::WorkerLoop() {
    currentPool = this;
    std::unique_lock lock(mutex_);
    for (;;) {
        // Stopping still runs what was queued: a caller may be waiting for it.
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        // Awake with an empty queue can only mean stopping, so a worker leaves only once the queue
        // is drained.
        if (queue_.empty()) return;
        std::function<void()> task = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
}

void WorkerPool::Enqueue(std::function<void()> task) {
    if (OnWorker()) {
        task();
        return;
    }
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void WorkerPool::ParallelFor(size_t count, const std::function<void(size_t)>& work,
                             int concurrency) {
    if (count == 0) return;
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    const auto drain = [&] {
        // fetch_add gives each index to one drain. With 3 items and 2 drains, indices 0 to 2 are
        // worked, and the 3 and 4 drawn next end the loops.
        for (size_t i; !failed && (i = next.fetch_add(1)) < count;) {
            try {
                work(i);
            } catch (...) {
                failed = true;
                throw;
            }
        }
    };
    if (OnWorker()) {
        drain();
        return;
    }
    const int limit = concurrency > 0 ? std::min(concurrency, threads()) : threads();
    const size_t drains = std::min(count, static_cast<size_t>(limit));
    std::vector<std::future<void>> running;
    running.reserve(drains);
    for (size_t d = 0; d < drains; ++d) running.push_back(Submit(drain));
    std::exception_ptr first;
    // Every future is waited for, even after a failure, because the drains refer to `next`,
    // `failed` and `work` in this call.
    for (std::future<void>& r : running) {
        try {
            r.get();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace wr
