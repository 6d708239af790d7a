// The steps handed to the threads of a backtest: runs taken in order, the
// back part of the longest run taken over only when it pays for a fresh
// start, and every step handed out exactly once whatever the threads do.
#include "statistics/backtest_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace lotto49 {
namespace {

TEST(BacktestSteps, TakesOwnRunsInOrderThenTheBackOfTheLongest) {
  struct Call {
    int thread;
    int step;  // -1: nothing worth taking
  };
  struct Case {
    std::string name;
    int steps;
    int threads;
    int freshCost;
    std::vector<Call> calls;
  };
  const std::vector<Case> cases = {
      {"one thread takes every step, then none", 4, 1, 0, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, -1}}},
      {"runs of nearly equal length", 5, 2, 100, {{1, 2}, {0, 0}, {1, 3}, {0, 1}, {1, 4}, {1, -1}, {0, -1}}},
      // Thread 0 is done while thread 1 has 9 steps left: (9 - 3) / 2 = 3
      // are taken over, 17 .. 19; thread 1 keeps 11 .. 16.
      {"the back part of the longest run", 20, 2, 3, {{1, 10}, {0, 0},  {0, 1},  {0, 2},  {0, 3},  {0, 4},
                                                      {0, 5},  {0, 6},  {0, 7},  {0, 8},  {0, 9},  {0, 17},
                                                      {0, 18}, {0, 19}, {1, 11}, {1, 12}, {1, 13}, {1, 14},
                                                      {1, 15}, {1, 16}, {1, -1}, {0, -1}}},
      // Thread 1 is done first and takes the back of thread 2's run (8 left,
      // more than thread 0's 6: 3 of them); thread 0 then takes from thread
      // 2 twice (5 left: 1, 4 left: 1), and none is worth it at 3 left.
      {"the longest of several, again and again", 27, 3, 2, {{0, 0},  {0, 1},  {0, 2},  {1, 9},  {1, 10},
                                                             {1, 11}, {1, 12}, {1, 13}, {1, 14}, {1, 15},
                                                             {1, 16}, {1, 17}, {2, 18}, {1, 24}, {0, 3},
                                                             {0, 4},  {0, 5},  {0, 6},  {0, 7},  {0, 8},
                                                             {0, 23}, {0, 22}, {0, -1}, {2, 19}, {2, 20},
                                                             {2, 21}, {2, -1}, {1, 25}, {1, 26}, {1, -1}}},
      {"a last step left alone is not worth a fresh start",
       4,
       2,
       0,
       {{0, 0}, {0, 1}, {1, 2}, {0, -1}, {1, 3}}},
      {"no steps", 0, 3, 0, {{0, -1}, {2, -1}}},
  };
  for (const Case& c : cases) {
    BacktestSteps steps(c.steps, c.threads, c.freshCost);
    for (std::size_t i = 0; i < c.calls.size(); ++i)
      EXPECT_EQ(steps.next(c.calls[i].thread), c.calls[i].step) << c.name << ", call " << i;
  }
}

TEST(BacktestSteps, HandsOutEveryStepOnceToThreadsThatRunAtOnce) {
  for (const int freshCost : {0, 10}) {
    const int total = 5000;
    const int threads = 8;
    BacktestSteps steps(total, threads, freshCost);
    std::vector<std::vector<int>> taken(threads);
    {
      std::vector<std::jthread> pool;
      for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
          for (int i = steps.next(t); i >= 0; i = steps.next(t))
            taken[static_cast<std::size_t>(t)].push_back(i);
        });
    }
    std::vector<int> all;
    for (const std::vector<int>& own : taken) all.insert(all.end(), own.begin(), own.end());
    std::sort(all.begin(), all.end());
    ASSERT_EQ(all.size(), static_cast<std::size_t>(total)) << freshCost;
    for (int i = 0; i < total; ++i) ASSERT_EQ(all[static_cast<std::size_t>(i)], i) << freshCost;
  }
}

}  // namespace
}  // namespace lotto49
