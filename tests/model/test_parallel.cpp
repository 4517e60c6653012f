// Splitting analyses over worker threads: every item exactly once, whoever calls.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "model/parallel.h"

namespace ocul::testing {
namespace {

/// Runs parallelFor and counts how often each item was visited.
std::vector<int> visits(std::size_t count, unsigned threads) {
    std::vector<std::atomic<int>> seen(count);
    parallelFor(count, [&](std::size_t begin, std::size_t end) {
        ASSERT_LE(begin, end);
        ASSERT_LE(end, count);
        for (std::size_t k = begin; k < end; ++k) seen[k].fetch_add(1);
    }, threads);
    std::vector<int> out;
    for (auto& s : seen) out.push_back(s.load());
    return out;
}

TEST(Parallel, EveryItemExactlyOnce) {
    for (std::size_t count : {0u, 1u, 15u, 16u, 17u, 1000u, 1001u, 4099u}) {
        for (unsigned threads : {1u, 2u, 3u, 8u, 64u, analysisThreads()}) {
            const auto seen = visits(count, threads);
            for (std::size_t k = 0; k < count; ++k)
                ASSERT_EQ(seen[k], 1) << "count " << count << " threads " << threads << " item " << k;
        }
    }
}

TEST(Parallel, CallersOnSeveralThreadsAtOnceEachGetAllTheirItems) {
    // While one thread's analysis holds the pool, the others run theirs on their own thread.
    std::vector<std::thread> callers;
    std::atomic<int> wrong{0};
    for (int c = 0; c < 6; ++c) {
        callers.emplace_back([&] {
            for (int round = 0; round < 20; ++round) {
                for (int v : visits(777, 8)) wrong += v != 1;
            }
        });
    }
    for (auto& t : callers) t.join();
    EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
}  // namespace ocul::testing
