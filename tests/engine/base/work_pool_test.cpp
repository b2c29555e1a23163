/*
 * Runs jobs split into numbered parts on pools of different sizes and counts what was run. Run
 * blocks until the parts have ended, so the tests may read their counters straight afterwards. The
 * later tests cover parts that throw and a job that calls Run on its own pool.
 */
#include "engine/base/work_pool.h"

#include <atomic>
#include <chrono>
#include <stdexcept>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WorkPool, RunsEveryPartOnceAndReturnsWhenAllHaveEnded) {
    for (const int workers : {0, 1, 3}) {
        WorkPool pool(workers);
        // The calling thread works too, so a pool without workers still has one thread.
        EXPECT_EQ(pool.Threads(), workers + 1);
        for (const int parts : {0, 1, 7, 100}) {
            std::vector<std::atomic<int>> runs(parts);
            pool.Run(parts, [&](int part) { ++runs[part]; });
            for (int part = 0; part < parts; ++part) EXPECT_EQ(runs[part], 1) << workers << " workers, part " << part;
        }
    }
}

TEST(WorkPool, TheCallerAndAWorkerRunPartsAtOnce) {
    WorkPool pool(1);
    std::atomic<int> started = 0;
    std::atomic<bool> together = true;
    // Each part waits for the other to start, which only a second thread lets happen.
    pool.Run(2, [&](int) {
        ++started;
        // The deadline turns a pool that runs the parts one after the other into a failed
        // expectation instead of an endless wait.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (started < 2) {
            if (std::chrono::steady_clock::now() <= until) continue;
            together = false;
            break;
        }
    });
    EXPECT_TRUE(together);
}

TEST(WorkPool, AThrowingPartReachesTheCallerOnceTheOthersHaveRun) {
    WorkPool pool(2);
    std::atomic<int> runs = 0;
    const auto job = [&](int part) {
        ++runs;
        // Parts 1, 4 and 7 throw, but the caller can catch only one exception; the count of 9
        // shows that none of them cut the run short.
        if (part % 3 == 1) throw std::runtime_error("part " + std::to_string(part));
    };
    EXPECT_THROW(pool.Run(9, job), std::runtime_error);
    EXPECT_EQ(runs, 9);
    // The pool must stay usable after a failed run: 9 + 4 = 13.
    pool.Run(4, [&](int) { ++runs; });
    EXPECT_EQ(runs, 13);
}

TEST(WorkPool, WithNoWorkersAThrowingPartStillLetsTheOthersRun) {
    WorkPool pool(0);
    std::atomic<int> runs = 0;
    EXPECT_THROW(pool.Run(8,
                          [&](int part) {
                              ++runs;
                              if (part == 0) throw std::runtime_error("first");
                          }),
                 std::runtime_error);
    EXPECT_EQ(runs, 8);
}

TEST(WorkPool, ARunFromInsideAJobRunsInline) {
    WorkPool pool(2);
    std::atomic<int> runs = 0;
    // Four outer parts each start five inner ones, 20 in all. An inner run that waited for threads
    // busy with outer parts could block for good.
    pool.Run(4, [&](int) { pool.Run(5, [&](int) { ++runs; }); });
    EXPECT_EQ(runs, 20);
}

}  // namespace
}  // namespace engine
