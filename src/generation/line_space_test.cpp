// The count of the whole line space on histories small enough to count by
// hand. Its agreement with the exclusion test line by line and with the
// literal test over every line is proven in tests/oracle.
#include "generation/line_space.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace lotto49 {
namespace {

struct LineSpaceCase {
  const char* name;  // the test's own name
  const char* what;  // what the case shows, for the failure message
  std::vector<Draw> draws;
  int smallestCombination;
  std::array<int, 7> factors;  // index 2..6
  ReducedSet removed;
  int rejectedSize;  // the one size at which lines are rejected
  std::int64_t rejected;
  std::int64_t removedLines;
};

// C(49, 6) = 13983816 lines; C(48, 5) = 1712304 hold a given number;
// C(42, 6) + 7 C(42, 5) = 11200462 hold at most one of seven given numbers,
// C(43, 6) + 6 C(43, 5) = 11872042 at most one of six.
const LineSpaceCase kCases[] = {
    {"SixesOfOneDraw",
     "sixes of one draw: the winning six and five with the supplementary number",
     {{1, 2, 3, 4, 5, 6, 7}},
     6,
     {0, 0, 1, 1, 1, 1, 1},
     {},
     6,
     7,
     0},
    {"RemovedBeforeTest",
     "a removed number takes its lines out before the test",
     {{1, 2, 3, 4, 5, 6, 7}},
     6,
     {0, 0, 1, 1, 1, 1, 1},
     {7},
     6,
     1,
     1712304},
    {"GapMakesNoSix",
     "the gap 99 completes no six",
     {{1, 2, 3, 4, 5, 6, 99}},
     6,
     {0, 0, 1, 1, 1, 1, 1},
     {},
     6,
     1,
     0},
    {"PairsOfOneDraw",
     "pairs of one draw, the larger sizes out of reach",
     {{1, 2, 3, 4, 5, 6, 7}},
     2,
     {0, 0, 1, 2, 2, 2, 2},
     {},
     2,
     13983816 - 11200462,
     0},
    {"GapMakesNoPair",
     "the gap 99 forms no pair",
     {{1, 2, 3, 4, 5, 6, 99}},
     2,
     {0, 0, 1, 2, 2, 2, 2},
     {},
     2,
     13983816 - 11872042,
     0},
    {"RemovedOutOfRange",
     "a removed number outside 1..49 removes nothing",
     {{1, 2, 3, 4, 5, 6, 99}},
     6,
     {0, 0, 1, 1, 1, 1, 1},
     {0, 99},
     6,
     1,
     0},
};

void PrintTo(const LineSpaceCase& c, std::ostream* out) { *out << c.what; }

class LineSpaceCount : public ::testing::TestWithParam<LineSpaceCase> {};

TEST_P(LineSpaceCount, CountsOneSizeByHand) {
  const LineSpaceCase& c = GetParam();
  DrawHistory history;
  history.rows = c.draws;
  history.rows.push_back(Draw{});
  ProgramParameters p;
  setSmallestCombination(p, c.smallestCombination);
  p.exclusionFactors[2] = static_cast<std::int16_t>(c.factors[2]);
  p.exclusionFactors[3] = static_cast<std::int16_t>(c.factors[3]);
  p.exclusionFactors[4] = static_cast<std::int16_t>(c.factors[4]);
  p.exclusionFactors[5] = static_cast<std::int16_t>(c.factors[5]);
  p.exclusionFactors[6] = static_cast<std::int16_t>(c.factors[6]);

  const LineSpace space(history, subsetTables(), p, 0, history.drawCount());

  LineSpaceCounts expected;
  expected.rejectedAtSize[static_cast<std::size_t>(c.rejectedSize)] = c.rejected;
  expected.rejected = c.rejected;
  expected.removed = c.removedLines;
  expected.passed = kLineCount - c.rejected - c.removedLines;
  // Every copy of the walk (those the processor lacks fall back to one it
  // has), on one thread and on several.
  for (const LineSpaceKernel kernel : {LineSpaceKernel::fastest, LineSpaceKernel::portable,
                                       LineSpaceKernel::popcount, LineSpaceKernel::avx512}) {
    for (const int threads : {1, 4}) {
      EXPECT_EQ(space.count(c.removed, {.threads = threads, .kernel = kernel}), expected)
          << c.what << ", kernel " << static_cast<int>(kernel) << ", " << threads << " threads";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(OneDraw, LineSpaceCount, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LineSpaceCount, AnEmptyRangeLetsEveryLinePass) {
  DrawHistory history;
  history.rows = {{1, 2, 3, 4, 5, 6, 7}, {}};
  ProgramParameters p;
  setSmallestCombination(p, 2);
  const LineSpaceCounts counts = LineSpace(history, subsetTables(), p, 1, 0).count({});
  EXPECT_EQ(counts.passed, kLineCount);
  EXPECT_EQ(counts.rejected, 0);
}

// The walks' share of the lines: every pair of two largest numbers once,
// the pairs with the most lines first.
TEST(LineSpaceTasks, EveryPairOnceTheLargestFirst) {
  const std::vector<LineSpaceTask>& tasks = lineSpaceTasks();
  std::array<std::array<int, 50>, 50> seen{};
  for (const LineSpaceTask& t : tasks) {
    ASSERT_TRUE(t.x5 >= 5 && t.x5 < t.x6 && t.x6 <= 49) << t.x6 << " " << t.x5;
    ++seen[static_cast<std::size_t>(t.x6)][static_cast<std::size_t>(t.x5)];
  }
  for (int x6 = 6; x6 <= 49; ++x6)
    for (int x5 = 5; x5 < x6; ++x5)
      EXPECT_EQ(seen[static_cast<std::size_t>(x6)][static_cast<std::size_t>(x5)], 1);
  for (std::size_t i = 1; i < tasks.size(); ++i) EXPECT_GE(tasks[i - 1].x5, tasks[i].x5) << i;
}

// The kept threads: each task once, each worker within the count asked for,
// on one thread and on more threads than tasks, again and again (the threads
// wait between calls), and from two callers at once (one of them does its
// tasks alone).
TEST(LineSpaceTasks, EachTaskOnceOnTheThreadsAskedFor) {
  auto runs = [](int tasks, int threads) {
    std::vector<std::atomic<int>> done(static_cast<std::size_t>(tasks));
    std::atomic<bool> workerInRange{true};
    forEachLineSpaceTask(tasks, threads, [&](int task, int worker) {
      if (worker < 0 || worker >= std::max(threads, 1)) workerInRange = false;
      ++done[static_cast<std::size_t>(task)];
    });
    EXPECT_TRUE(workerInRange) << tasks << " tasks, " << threads << " threads";
    for (int t = 0; t < tasks; ++t)
      EXPECT_EQ(done[static_cast<std::size_t>(t)], 1) << "task " << t << " of " << tasks << ", " << threads;
  };
  const int cases[][2] = {{0, 4}, {1, 4}, {7, 1}, {3, 8}, {1000, 4}, {1000, 16}, {5, 0}};
  for (int round = 0; round < 3; ++round)
    for (const auto& c : cases) runs(c[0], c[1]);
  std::thread other([&] {
    for (int round = 0; round < 20; ++round) runs(300, 3);
  });
  for (int round = 0; round < 20; ++round) runs(300, 4);
  other.join();
}

TEST(LineSpaceTasks, AFailureComesOutOnceAllTasksAreDone) {
  for (const int threads : {1, 4}) {
    std::atomic<int> done{0};
    EXPECT_THROW(forEachLineSpaceTask(50, threads,
                                      [&](int task, int) {
                                        ++done;
                                        if (task == 7) throw std::runtime_error("task 7");
                                      }),
                 std::runtime_error);
    EXPECT_EQ(done, 50) << threads << " threads";
    // The threads are still there for the next call.
    std::atomic<int> after{0};
    forEachLineSpaceTask(50, threads, [&](int, int) { ++after; });
    EXPECT_EQ(after, 50);
  }
}

}  // namespace
}  // namespace lotto49
