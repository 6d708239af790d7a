// The fast reduction against the literal one: eight hand-checked draws with
// their per-position thresholds, then many random histories, then the real
// ones, also those that run on past May 2013 into draws with the gap 99.
#include "oracle/reduction_oracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "formats/draw_history.h"
#include "reduction/reduction.h"
#include "reduction/reduction_test_histories.h"
#include "support/real_mixed_history.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

DrawHistory historyOf(const std::vector<Draw>& draws) {
  DrawHistory history;
  history.reset(static_cast<int>(draws.size()));
  std::copy(draws.begin(), draws.end(), history.rows.begin());
  return history;
}

using testing::eightDrawHistory;

using Reduce = ReducedSet (*)(const DrawHistory&, int, int, ReductionTrace*);

ReducedSet fast(const DrawHistory& history, int error, int range, ReductionTrace* trace) {
  return computeReducedSet(history, error, range, {}, trace);
}

struct Implementation {
  const char* name;
  Reduce reduce;
};
const Implementation kImplementations[] = {{"fast", fast}, {"literal", oracle::literalReducedSet}};

TEST(ReductionOfEightDraws, ErrorZeroLearnsEachPositionsThreshold) {
  const ReductionTrace expected = {
      {2, {2, 1, 2, 1, 1, 2}, 9, 2, {7, 36, 37}},
      {3, {2, 2, 2, 2, 2}, 10, 2, {7, 36, 37}},
      {4, {3, 2, 2, 3}, 10, 3, {36, 37}},
      {5, {2, 3, 3}, 8, 3, {36, 37}},
      {6, {3, 3}, 6, 3, {36, 37}},
      {7, {4}, 4, 4, {36, 37}},
  };
  for (const Implementation& impl : kImplementations) {
    SCOPED_TRACE(impl.name);
    ReductionTrace trace;
    EXPECT_EQ(impl.reduce(eightDrawHistory(), 0, 8, &trace), (ReducedSet{7, 36, 37}));
    EXPECT_EQ(trace, expected);
  }
}

TEST(ReductionOfEightDraws, LargerErrorsLearnLowerAndRemoveMore) {
  const ReducedSet upToError3 = {4, 7, 8, 12, 13, 15, 20, 24, 36, 37, 38, 41, 44};
  struct Case {
    int error;
    std::vector<int> learned;  // per window size 2..7; empty: not checked
    ReducedSet result;
  };
  const Case cases[] = {
      {0, {2, 2, 3, 3, 3, 4}, {7, 36, 37}},
      {1, {1, 2, 2, 3, 3, 4}, {7, 8, 12, 13, 20, 24, 36, 37, 38, 41, 44}},
      {2, {}, upToError3},
      {3, {}, upToError3},
  };
  for (const Implementation& impl : kImplementations) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(impl.name) + " error " + std::to_string(c.error));
      ReductionTrace trace;
      EXPECT_EQ(impl.reduce(eightDrawHistory(), c.error, 8, &trace), c.result);
      if (c.learned.empty()) continue;
      std::vector<int> learned;
      for (const WindowSizeTrace& size : trace) learned.push_back(size.learnedThreshold);
      EXPECT_EQ(learned, c.learned);
    }
  }
}

// Random histories. `pool` narrows the numbers drawn so that counts run high
// and ties at the decisive rank are common; `flaws` mixes in rows with a
// repeated number, a gap (99) or nothing but gaps, none of which may count
// as an occurrence.
DrawHistory randomHistory(std::mt19937& rng, int drawCount, int pool, bool flaws) {
  std::vector<Draw> draws;
  std::uniform_int_distribution<int> number(1, pool);
  std::uniform_int_distribution<int> percent(0, 99);
  for (int d = 0; d < drawCount; ++d) {
    Draw draw{};
    std::vector<int> chosen;
    while (chosen.size() < 7) {
      int n = number(rng);
      if (std::find(chosen.begin(), chosen.end(), n) == chosen.end()) chosen.push_back(n);
    }
    std::sort(chosen.begin(), chosen.begin() + 6);
    for (int c = 0; c < 7; ++c) draw[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(chosen[c]);
    if (flaws && percent(rng) < 10) draw[6] = draw[2];  // supplementary repeats a winning number
    if (flaws && percent(rng) < 5) draw[static_cast<std::size_t>(percent(rng) % 7)] = 99;
    if (flaws && percent(rng) < 3) draw.fill(99);
    draws.push_back(draw);
  }
  return historyOf(draws);
}

void expectSameAsLiteral(const DrawHistory& history, int error, int range) {
  SCOPED_TRACE("drawCount " + std::to_string(history.drawCount()) + " range " + std::to_string(range) +
               " error " + std::to_string(error));
  ReductionTrace fastTrace, literalTrace;
  ReducedSet fastResult = computeReducedSet(history, error, range, {}, &fastTrace);
  ReducedSet literalResult = oracle::literalReducedSet(history, error, range, &literalTrace);
  ASSERT_EQ(fastTrace.size(), literalTrace.size());
  for (std::size_t i = 0; i < fastTrace.size(); ++i) {
    ASSERT_EQ(fastTrace[i], literalTrace[i]) << "window size " << literalTrace[i].windowSize;
  }
  EXPECT_EQ(fastResult, literalResult);
  EXPECT_EQ(computeReducedSet(history, error, range), literalResult);  // the untraced path
}

TEST(ReductionDifferential, SmallRangesMatchTheLiteralSteps) {
  std::mt19937 rng(4901);
  std::uniform_int_distribution<int> rangeOf(8, 48);
  std::uniform_int_distribution<int> extra(0, 12);
  const int pools[] = {49, 49, 20, 10};
  for (int round = 0; round < 60; ++round) {
    const int range = rangeOf(rng);
    const DrawHistory history = randomHistory(rng, range + extra(rng), pools[round % 4], round % 3 == 0);
    for (int error = 0; error <= 3; ++error) expectSameAsLiteral(history, error, range);
  }
}

TEST(ReductionDifferential, LargerRangesMatchTheLiteralSteps) {
  std::mt19937 rng(6449);
  struct Case {
    int range;
    int error;
    int pool;
  };
  const Case cases[] = {{64, 0, 49}, {97, 1, 49}, {120, 2, 15}, {150, 3, 49}, {200, 0, 12}, {230, 2, 49}};
  for (const Case& c : cases) {
    const DrawHistory history = randomHistory(rng, c.range + 7, c.pool, c.range % 2 == 0);
    expectSameAsLiteral(history, c.error, c.range);
  }
}

TEST(ReductionDifferential, LargerErrorNeverRemovesFewerPerWindow) {
  std::mt19937 rng(1234);
  for (int round = 0; round < 20; ++round) {
    const DrawHistory history = randomHistory(rng, 80, 49, false);
    ReductionTrace previous;
    for (int error = 0; error <= 3; ++error) {
      ReductionTrace trace;
      computeReducedSet(history, error, 80, {}, &trace);
      for (std::size_t i = 0; i < previous.size(); ++i) {
        EXPECT_LE(trace[i].learnedThreshold, previous[i].learnedThreshold);
        EXPECT_TRUE(std::includes(trace[i].removed.begin(), trace[i].removed.end(),
                                  previous[i].removed.begin(), previous[i].removed.end()));
      }
      previous = trace;
    }
  }
}

TEST(ReductionDifferential, RealHistoryMatchesTheLiteralSteps) {
  auto bytes = testing::readSharedData("fsa49-real.dat");
  if (!bytes) GTEST_SKIP() << lotto49::testing::kNoSharedData;
  const DrawHistory history = parseHistory(*bytes, "fsa49-real.dat");
  for (int error = 0; error <= 3; ++error) expectSameAsLiteral(history, error, 60 + 30 * error);
  expectSameAsLiteral(history, 1, 180);
}

// The first `count` draws of a history.
DrawHistory firstDraws(const DrawHistory& history, int count) {
  std::vector<Draw> draws(history.rows.begin(), history.rows.begin() + count);
  return historyOf(draws);
}

// The row of the first draw without a supplementary number.
int firstGapRow(const DrawHistory& history) {
  for (int row = 1; row <= history.drawCount(); ++row)
    if (history.at(row, 7) == 99) return row;
  return 0;
}

// The real Saturday draws up to April 2013 and those since May 2013, which
// hold the gap 99 in place of the supplementary number, cut so that the
// windows span the change or lie wholly after it.
TEST(ReductionDifferential, MixedRealHistoryMatchesTheLiteralSteps) {
  const auto mixed = testing::realMixedHistory(testing::Edition::saturday);
  if (!mixed) GTEST_SKIP() << lotto49::testing::kNoSharedData;
  const int gaps = firstGapRow(*mixed);
  ASSERT_GT(gaps, 1000);
  struct Case {
    int cut;  // draws kept after the first gap draw
    int range;
    int error;
  };
  const Case cases[] = {{20, 80, 0}, {40, 100, 1}, {60, 90, 2}, {90, 120, 3}, {500, 150, 1}};
  for (const Case& c : cases) expectSameAsLiteral(firstDraws(*mixed, gaps + c.cut), c.error, c.range);
}

// A draw without a supplementary number has six numbers: with an error of 6
// every window before it learns 1 (no t = 1 can see seven hits), while a
// window before a draw of seven numbers that all occurred in it learns more.
TEST(ReductionDifferential, ADrawWithTheGapIsANextDrawOfSixNumbers) {
  const auto mixed = testing::realMixedHistory(testing::Edition::saturday);
  if (!mixed) GTEST_SKIP() << lotto49::testing::kNoSharedData;
  const int range = 100;
  const DrawHistory history = firstDraws(*mixed, firstGapRow(*mixed) + 50);
  ReductionTrace fastTrace, literalTrace;
  computeReducedSet(history, 6, range, {}, &fastTrace);
  oracle::literalReducedSet(history, 6, range, &literalTrace);
  EXPECT_EQ(fastTrace, literalTrace);
  const int historyBase = history.drawCount() - range;
  int beforeGaps = 0;
  int aboveOneBeforeSeven = 0;
  for (const WindowSizeTrace& size : literalTrace) {
    for (std::size_t j = 1; j <= size.thresholds.size(); ++j) {
      const int next = historyBase + static_cast<int>(j) + size.windowSize;
      if (history.at(next, 7) == 99) {
        ++beforeGaps;
        EXPECT_EQ(size.thresholds[j - 1], 1) << "size " << size.windowSize << " position " << j;
      } else if (size.thresholds[j - 1] > 1) {
        ++aboveOneBeforeSeven;
      }
    }
  }
  EXPECT_GT(beforeGaps, 100);
  EXPECT_GT(aboveOneBeforeSeven, 100);
}

}  // namespace
}  // namespace lotto49
