/*
 * Checks that a worker pool runs each item exactly once, keeps to its concurrency limit, hands
 * exceptions back to the caller and copes with work given from inside its own tasks. Tests use
 * atomic counters, since items run on several threads. The last test narrows the thread's CPU
 * affinity to see how the pool picks its default size.
 */
#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <vector>

#include "platform/core/WorkerPool.h"

namespace wr {
namespace {

TEST(WorkerPool, RunsEveryItemOnceWithinTheConcurrencyAsked) {
    struct Case {
        int threads;
        size_t count;
        int concurrency;
        int mostAtOnce;  ///< the concurrency the pool may reach
    };
    // A concurrency of 0 asks for no limit beyond the pool's own. Asking for 5 from a pool of 2
    // still allows only 2, and a single item can never overlap another.
    const Case cases[] = {
        {3, 0, 0, 3},   {3, 1, 0, 1},   {3, 100, 0, 3}, {3, 100, 1, 1},
        {3, 100, 2, 2}, {2, 100, 5, 2}, {1, 7, 0, 1},
    };
    for (const Case& c : cases) {
        WorkerPool pool(c.threads);
        std::vector<std::atomic<int>> runs(c.count);
        std::atomic<int> now{0}, most{0};
        pool.ParallelFor(
            c.count,
            [&](size_t i) {
                const int at = ++now;
                int seen = most.load();
                // Raises the recorded maximum without a lock. A failed exchange reloads seen, so
                // the loop ends once this thread's value is stored or another has stored one at
                // least as high.
                while (at > seen && !most.compare_exchange_weak(seen, at)) {
                }
                ++runs[i];
                --now;
            },
            c.concurrency);
        for (size_t i = 0; i < c.count; ++i)
            EXPECT_EQ(runs[i].load(), 1) << "item " << i << " of " << c.count;
        // An upper bound only, because scheduling may never bring that many items together.
        EXPECT_LE(most.load(), c.mostAtOnce) << c.count << " items, concurrency " << c.concurrency;
    }
}

TEST(WorkerPool, AnItemsExceptionReachesTheCaller) {
    WorkerPool pool(2);
    std::atomic<int> ran{0};
    EXPECT_THROW(pool.ParallelFor(50,
                                  [&](size_t i) {
                                      ++ran;
                                      if (i == 3) throw std::runtime_error("item 3");
                                  }),
                 std::runtime_error);
    // Item 3 is the fourth, so items 0 to 2 are expected to have begun as well; how many later
    // ones run is left open.
    EXPECT_GE(ran.load(), 4);
    // The pool goes on working after a failure.
    std::atomic<int> after{0};
    pool.ParallelFor(10, [&](size_t) { ++after; });
    EXPECT_EQ(after.load(), 10);
}

// With a single worker, a task that queued inner work and waited for it would block the only
// thread able to run it. Three outer items of four inner ones give 12.
TEST(WorkerPool, WorkGivenFromInsideATaskRunsThereWithoutDeadlock) {
    WorkerPool pool(1);
    std::atomic<int> inner{0};
    pool.ParallelFor(3, [&](size_t) { pool.ParallelFor(4, [&](size_t) { ++inner; }); });
    EXPECT_EQ(inner.load(), 12);
    std::atomic<int> submitted{0};
    pool.Submit([&] { pool.Submit([&] { ++submitted; }).get(); }).get();
    EXPECT_EQ(submitted.load(), 1);
}

TEST(WorkerPool, SubmittedTasksRunAndReportTheirFailure) {
    WorkerPool pool(2);
    std::vector<std::future<void>> done;
    std::atomic<int> ran{0};
    for (int i = 0; i < 20; ++i) done.push_back(pool.Submit([&] { ++ran; }));
    for (auto& d : done) d.get();
    EXPECT_EQ(ran.load(), 20);
    EXPECT_THROW(pool.Submit([] { throw std::logic_error("no"); }).get(), std::logic_error);
}

TEST(WorkerPool, TakesItsSizeFromTheAffinityMask) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    // CPU 0 may lie outside the allowed set, so the first permitted one is searched for.
    int first = 0;
    while (!CPU_ISSET(first, &all)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const int usable = WorkerPool::UsableCpus();
    const int threads = WorkerPool(0).threads();
    // Restored before the checks, so that later tests in this process get all their CPUs back.
    sched_setaffinity(0, sizeof all, &all);
    EXPECT_EQ(usable, 1);
    EXPECT_EQ(threads, 1);
}

}  // namespace
}  // namespace wr
