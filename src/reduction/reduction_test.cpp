// The fast reduction's own contract: progress, range limits, wide sums, and
// runReduction on the screen. Its equality with the literal steps is proven
// in tests/oracle.
#include "reduction/reduction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "console/keys.h"
#include "reduction/reduction_run.h"
#include "reduction/reduction_test_histories.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

using testing::rotatingHistory;

TEST(ComputeReducedSet, ReportsEveryWindowSizeOnceInAscendingOrder) {
  struct Case {
    int range;
    int first;
    int last;
  };
  for (Case c : {Case{8, 2, 7}, Case{100, 25, 76}, Case{9, 2, 8}, Case{333, 83, 251}}) {
    std::vector<std::pair<int, int>> calls;
    computeReducedSet(rotatingHistory(c.range + 3), 1, c.range,
                      [&](int w, int last) { calls.emplace_back(w, last); });
    ASSERT_EQ(calls.size(), static_cast<std::size_t>(c.last - c.first + 1)) << "range " << c.range;
    for (std::size_t i = 0; i < calls.size(); ++i) {
      EXPECT_EQ(calls[i].first, c.first + static_cast<int>(i));
      EXPECT_EQ(calls[i].second, c.last);
    }
  }
}

TEST(ComputeReducedSet, ProgressThatThrowsStopsTheComputation) {
  int calls = 0;
  auto abortAtThird = [&](int, int) {
    if (++calls == 3) throw UserAbort{};
  };
  EXPECT_THROW(computeReducedSet(rotatingHistory(200), 0, 200, abortAtThird), UserAbort);
  EXPECT_EQ(calls, 3);
}

TEST(ComputeReducedSet, LowersTheRangeAndRemovesNothingBelow8Draws) {
  const DrawHistory history = rotatingHistory(40);
  EXPECT_EQ(computeReducedSet(history, 2, 9999), computeReducedSet(history, 2, 40));
  EXPECT_FALSE(computeReducedSet(history, 2, 40).empty());
  const DrawHistory small = rotatingHistory(5);
  EXPECT_TRUE(computeReducedSet(small, 0, 8).empty());
}

// Every draw is 1..7: each window counts them w times and the next draw holds
// all seven, so each position learns w and the sum is (R - w) * w, far above
// 32767 for R = 400. A 16-bit sum would wrap, go negative and remove all 49.
TEST(ComputeReducedSet, ThresholdSumsBeyondSixteenBitsStayExact) {
  DrawHistory history;
  history.reset(400);
  for (int i = 0; i < 400; ++i) history.rows[static_cast<std::size_t>(i)] = Draw{1, 2, 3, 4, 5, 6, 7};
  ReductionTrace trace;
  EXPECT_EQ(computeReducedSet(history, 0, 400, {}, &trace), (ReducedSet{1, 2, 3, 4, 5, 6, 7}));
  bool overflowed16 = false;
  for (const WindowSizeTrace& size : trace) {
    EXPECT_EQ(size.thresholdSum, static_cast<std::int64_t>(400 - size.windowSize) * size.windowSize);
    EXPECT_EQ(size.learnedThreshold, size.windowSize);
    overflowed16 = overflowed16 || size.thresholdSum > 32767;
  }
  EXPECT_TRUE(overflowed16);
}

TEST(ReductionProgressText, IsElevenCharactersOfMaskedSizes) {
  EXPECT_EQ(reductionProgressText(2, 7), "    2-   7 ");
  EXPECT_EQ(reductionProgressText(2499, 7501), " 2499-7501 ");
}

TEST(RunReduction, ShowsTheLastSizeInHighlightAndStoresTheSet) {
  testing::TestApp t;
  t.app.state.history = rotatingHistory(30);
  t.app.state.programParameters.reductionError = 1;
  t.app.state.programParameters.reductionRange = 30;
  runReduction(t.console, t.app.state);
  EXPECT_EQ(t.text(4, 67, 11), "   24-  24 ");
  EXPECT_EQ(t.console.screen().cell(4, 67).bg, t.console.scheme().highlight.background % 8);
  EXPECT_EQ(t.console.screen().colours(), t.console.scheme().normal);
  EXPECT_EQ(t.app.state.reducedSet, computeReducedSet(rotatingHistory(30), 1, 30));
}

TEST(RunReduction, LowersARangeAboveTheHistoryBeforeItStarts) {
  testing::TestApp t;
  t.app.state.history = rotatingHistory(20);
  t.app.state.programParameters.reductionRange = 9999;
  runReduction(t.console, t.app.state);
  EXPECT_EQ(t.app.state.programParameters.reductionRange, 20);
  EXPECT_EQ(t.text(4, 67, 11), "   16-  16 ");
}

TEST(RunReduction, F4PressAbortsAtACheckPointAndKeepsTheOldSet) {
  testing::TestApp t;
  t.console.enableAbortKey();
  t.app.state.history = rotatingHistory(400);
  t.app.state.programParameters.reductionRange = 400;
  t.app.state.reducedSet = {5};
  t.terminal.pressAfterPolls(keys::kF4, 1);
  EXPECT_THROW(runReduction(t.console, t.app.state), UserAbort);
  // Stopped between the first size (100) and the last (301).
  const int shown = std::stoi(t.text(4, 67, 5));
  EXPECT_GT(shown, 100);
  EXPECT_LT(shown, 301);
  EXPECT_EQ(t.text(4, 72, 6), "- 301 ");
  EXPECT_EQ(t.app.state.reducedSet, (ReducedSet{5}));
  EXPECT_EQ(t.console.screen().colours(), t.console.scheme().normal);
}

TEST(RunReduction, ProgressIsShownAtMostEachIntervalAndAtTheEnd) {
  // The terminal notes the progress text and the time of every redraw, and
  // every look for keys takes a while, as on a busy machine: a long reduction
  // then lasts several progress intervals.
  struct Shown {
    std::chrono::steady_clock::time_point at;
    std::string progress;
  };
  std::vector<Shown> shown;
  testing::TestApp t;
  t.terminal.onPresent = [&](const Screen& screen) {
    shown.push_back({std::chrono::steady_clock::now(), screen.rowText(4).substr(66, 11)});
  };
  t.terminal.onPoll = [] { std::this_thread::sleep_for(std::chrono::milliseconds(12)); };
  ProgramState& state = t.app.state;
  t.console.enableAbortKey();
  state.history = rotatingHistory(1200);
  state.programParameters.reductionRange = 1200;  // sizes 300 to 901: ten looks for keys

  runReduction(t.console, state);

  // Every redraw counts for the interval, also those of the check points
  // (the first comes before any size is written).
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().progress, reductionProgressText(901, 901));
  for (std::size_t i = 1; i + 1 < shown.size(); ++i) {
    EXPECT_GE(shown[i].at - shown[i - 1].at, kReductionProgressInterval) << i;
  }
  std::vector<int> sizes;
  for (const auto& s : shown)
    if (s.progress != std::string(11, ' ')) sizes.push_back(std::stoi(s.progress.substr(0, 5)));
  EXPECT_GE(sizes.size(), 2U) << "no progress between the start and the end";
  EXPECT_TRUE(std::is_sorted(sizes.begin(), sizes.end()));
}

// An F4 press made while the form waited is still pending when the reduction
// starts; the check point at the start of the first window size comes before
// its progress, so the form's hint stays on row 4 under the abort notice.
TEST(RunReduction, F4PendingAtTheStartAbortsBeforeAnyProgress) {
  testing::TestApp t;
  t.console.enableAbortKey();
  t.app.state.history = rotatingHistory(30);
  t.app.state.programParameters.reductionRange = 30;
  t.console.writeAt(4, 67, "(8  - 9999)");
  t.terminal.press(keys::kF4);
  EXPECT_THROW(runReduction(t.console, t.app.state), UserAbort);
  EXPECT_EQ(t.text(4, 67, 11), "(8  - 9999)");
  EXPECT_EQ(t.console.screen().colours(), t.console.scheme().normal);
}

}  // namespace
}  // namespace lotto49
