#include "engine/core/WorkerPool.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <numeric>
#include <optional>
#include <thread>
#include <vector>

namespace ostravel {
namespace {

TEST(WorkerPool, RunsEveryPassOnceWithAnyNumberOfHelpers) {
    WorkerPool pool(0);
    for (const int helpers : {0, 1, 3, 7}) {
        SCOPED_TRACE(helpers);
        pool.SetHelpers(helpers);
        EXPECT_EQ(pool.Helpers(), helpers);
        for (const std::size_t count : std::initializer_list<std::size_t>{0, 1, 2, 5, 1000}) {
            for (int loop = 0; loop < 20; ++loop) {
                std::vector<int> runs(count, 0);
                pool.ForEach(count, [&](std::size_t i) { ++runs[i]; });
                EXPECT_EQ(std::accumulate(runs.begin(), runs.end(), std::size_t{0}), count);
                EXPECT_TRUE(std::ranges::all_of(runs, [](int n) { return n == 1; }));
            }
        }
    }
}

// Held awake, the helpers are roused from their sleep and spin between loops; let go, they sleep again.
TEST(WorkerPool, LoopsRunWholeWhileHeldAwakeAndAfter) {
    WorkerPool pool(3);
    for (int round = 0; round < 5; ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2)); // long enough for the helpers to fall asleep
        std::optional<WorkerPool::Awake> awake(std::in_place, pool);
        for (int loop = 0; loop < 3; ++loop) {
            if (loop == 2) awake.reset();
            std::vector<std::atomic<int>> runs(100);
            pool.ForEach(runs.size(), [&](std::size_t i) { ++runs[i]; });
            EXPECT_TRUE(std::ranges::all_of(runs, [](const auto& n) { return n == 1; }));
        }
    }
}

TEST(WorkerPool, ALoopStartedFromInsideAnotherRunsOnItsOwnThread) {
    WorkerPool pool(3);
    std::vector<std::vector<int>> runs(8, std::vector<int>(8, 0));
    pool.ForEach(runs.size(), [&](std::size_t i) {
        const auto caller = std::this_thread::get_id();
        pool.ForEach(runs[i].size(), [&](std::size_t j) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            ++runs[i][j];
        });
    });
    for (const auto& row : runs) EXPECT_EQ(row, std::vector<int>(8, 1));
}

// The soak runs each case in a process of its own, and a case may fork again.
TEST(WorkerPool, AForkedProcessRunsItsLoopsAloneAndEndsCleanly) {
    auto pool = std::make_unique<WorkerPool>(3);
    const auto sound = [&](std::size_t count) {
        std::vector<int> runs(count, 0);
        pool->ForEach(count, [&](std::size_t i) { ++runs[i]; });
        return std::ranges::all_of(runs, [](int n) { return n == 1; });
    };
    // Every helper has started, as a fork while a thread allocates leaves the address sanitizer's allocator locked in
    // the child: four passes that each wait for the others need four threads.
    std::atomic<int> started{0};
    pool->ForEach(4, [&](std::size_t) {
        ++started;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (started < 4 && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
    });
    ASSERT_EQ(started, 4);
    for (int fork = 0; fork < 5; ++fork) {
        ASSERT_TRUE(sound(1000));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(20); // a pool that waits on its parent's helpers hangs
            bool fine = pool->Helpers() == 0 && sound(1000);
            pool->SetHelpers(2);
            fine = fine && pool->Helpers() == 2 && sound(1000);
            pool.reset(); // as at exit
            _exit(fine ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    EXPECT_EQ(pool->Helpers(), 3);
    EXPECT_TRUE(sound(1000));
}

} // namespace
} // namespace ostravel
