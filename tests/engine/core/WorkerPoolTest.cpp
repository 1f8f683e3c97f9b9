#include "engine/core/WorkerPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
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

} // namespace
} // namespace ostravel
