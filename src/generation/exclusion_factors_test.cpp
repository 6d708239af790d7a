/*
 * Checks the exclusion factors on three levels: the mapping from run length to factor, small draw
 * lists with factors worked out by hand, and long real histories compared with a second way of
 * counting. Except in the mapping test, the factors are set through computeExclusionFactors on a
 * test console, so the progress display runs as well. The history and parameters live in the
 * TestApp of each test and are set before the call. The tests on real draws are skipped when the
 * shared data is absent.
 */
#include "generation/exclusion_factors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "formats/draw_history.h"
#include "generation/factor_computation.h"
#include "support/real_mixed_history.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

using testing::TestApp;

// Replaces the whole history. The empty row added at the end is not counted as a draw:
// RangeToTheStart reaches its first draw with a range of exactly 6.
void setHistory(App& app, std::vector<Draw> draws) {
  draws.push_back(Draw{});
  app.state.history.rows = std::move(draws);
}

// The factors of the sizes 6, 5, 4, 3, 2.
std::array<int, 5> factors(const ProgramParameters& p) {
  // Size 6 comes first to match FactorCase::expected, so the first value of a failure message
  // belongs to the sixes.
  return {p.exclusionFactors[6], p.exclusionFactors[5], p.exclusionFactors[4], p.exclusionFactors[3],
          p.exclusionFactors[2]};
}

TEST(ExclusionFactorForRun, FollowsTheRunLengthSaveForSmallRuns) {
  struct Case {
    int size;
    int run;
    int factor;
  };
  // Integer division makes neighbouring runs share a factor: for pairs, runs 2 and 3 both give 2,
  // and run 101 gives 103 / 2 = 51. Size 5 jumps from 1 at run 3 to 3 at run 4 and has no factor
  // 2, so both sides of that step are listed.
  const Case cases[] = {
      {2, 0, 1}, {2, 2, 2}, {2, 3, 2}, {2, 4, 3}, {2, 5, 3}, {2, 6, 4}, {2, 101, 51}, {3, 0, 1},
      {3, 2, 1}, {3, 3, 2}, {3, 4, 3}, {4, 2, 1}, {4, 3, 2}, {4, 4, 3}, {5, 0, 1},    {5, 2, 1},
      {5, 3, 1}, {5, 4, 3}, {5, 5, 3}, {6, 2, 1}, {6, 3, 2}, {6, 4, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(exclusionFactorForRun(c.size, c.run), c.factor) << "size " << c.size << " run " << c.run;
  }
}

// Draws are given as seven numbers in file order: six winning numbers, then
// the supplementary number.
struct FactorCase {
  const char* name;  // the test's own name
  const char* what;  // what the case shows, for the failure message
  std::vector<Draw> draws;
  int exclusionRange;
  int smallestCombination;
  std::array<int, 5> expected;  // sizes 6..2; sizes below KOMBINATION keep 77
};

// The parameter prints as what the case shows.
void PrintTo(const FactorCase& c, std::ostream* out) { *out << c.what; }

// Filler draws: their two smallest numbers, 30 31 and 7 9, begin no other draw of the table, so
// they join no run. They must stay above kFactorCases, which copies them while it is initialized.
const Draw kOther1{30, 31, 32, 33, 34, 35, 36};
const Draw kOther2{7, 9, 11, 13, 15, 17, 19};

// Each expected value follows from the run length per size. In LongestRunCounts four draws begin
// 40 41 42 43 44, so the sizes 2 to 5 have run 4 and factor 3; three of them go on with 45, so
// size 6 has run 3 and factor 2. The pair 2 3 forms a shorter run that must not win.
const FactorCase kFactorCases[] = {
    {"SingleDrawAlone",
     "a single draw has no neighbour",
     {kOther2, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 8}, kOther1},
     1,
     2,
     {1, 1, 1, 1, 1}},
    {"EmptyRange",
     "an empty range finds nothing",
     {{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}},
     0,
     2,
     {1, 1, 1, 1, 1}},
    {"ThreeShareTwo",
     "three draws share their two smallest numbers",
     {{1, 2, 10, 20, 30, 40, 45}, kOther1, {1, 2, 11, 21, 31, 41, 46}, kOther2, {1, 2, 12, 22, 32, 42, 47}},
     5,
     2,
     {1, 1, 1, 1, 2}},
    {"ThreeShareFive",
     "three draws share their five smallest numbers",
     {{1, 2, 3, 4, 5, 10, 20}, {1, 2, 3, 4, 5, 11, 21}, kOther1, {1, 2, 3, 4, 5, 12, 22}},
     4,
     2,
     {1, 1, 2, 2, 2}},
    {"FourShareFive",
     "four draws sharing five numbers give a 5-er factor of 3",
     {{1, 2, 3, 4, 5, 10, 20}, {1, 2, 3, 4, 5, 11, 21}, {1, 2, 3, 4, 5, 12, 22}, {1, 2, 3, 4, 5, 13, 23}},
     4,
     2,
     {1, 3, 3, 3, 3}},
    {"SeventhSortedIn",
     "the supplementary number is sorted in with the others",
     {{5, 10, 20, 30, 40, 45, 1}, {1, 5, 11, 21, 31, 41, 49}, kOther1},
     3,
     2,
     {1, 1, 1, 1, 2}},
    {"LongestRunCounts",
     "the longest of several runs counts, also when it comes last in order",
     {{40, 41, 42, 43, 44, 45, 46},
      {2, 3, 10, 11, 12, 13, 14},
      {40, 41, 42, 43, 44, 45, 47},
      {2, 3, 20, 21, 22, 23, 24},
      {40, 41, 42, 43, 44, 48, 49},
      {40, 41, 42, 43, 44, 45, 48}},
     6,
     2,
     {2, 3, 3, 3, 3}},
    {"NewestRangeOnly",
     "only the newest exclusionRange draws are looked at",
     {{1, 2, 3, 4, 5, 6, 7},
      {1, 2, 3, 4, 5, 6, 7},
      {1, 2, 3, 4, 5, 6, 7},
      kOther1,
      kOther2,
      {1, 2, 10, 20, 30, 40, 45}},
     3,
     2,
     {1, 1, 1, 1, 1}},
    {"RangeToTheStart",
     "the whole history when the range reaches its start",
     {{1, 2, 3, 4, 5, 6, 7},
      {1, 2, 3, 4, 5, 6, 7},
      {1, 2, 3, 4, 5, 6, 7},
      kOther1,
      kOther2,
      {1, 2, 10, 20, 30, 40, 45}},
     6,
     2,
     {2, 1, 2, 2, 3}},
    {"RangeTooLarge",
     "a range beyond the history is taken as the whole history",
     {{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}, kOther1},
     9999,
     2,
     {1, 1, 1, 1, 2}},
    {"BelowKombination",
     "sizes below KOMBINATION keep their factors",
     {{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}, kOther1},
     4,
     6,
     {2, 77, 77, 77, 77}},
    {"Kombination4",
     "KOMBINATION 4 computes the sizes 4 to 6",
     {{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}, kOther1},
     4,
     4,
     {2, 1, 2, 77, 77}},
    {"KombinationBelow2",
     "a KOMBINATION digit below 2 computes all sizes",
     {{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}},
     2,
     0,
     {1, 1, 1, 1, 2}},
    {"KombinationAbove6",
     "a KOMBINATION digit above 6 computes nothing",
     {{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}},
     2,
     9,
     {77, 77, 77, 77, 77}},
};

class ExclusionFactors : public ::testing::TestWithParam<FactorCase> {};

TEST_P(ExclusionFactors, FromTheNewestDraws) {
  const FactorCase& c = GetParam();
  TestApp t;
  setHistory(t.app, c.draws);
  ProgramParameters& p = t.app.state.programParameters;
  p.exclusionRange = static_cast<std::int16_t>(c.exclusionRange);
  p.smallestCombination = static_cast<std::int16_t>(c.smallestCombination);
  // 77 marks a factor that was not written. A computed 77 would need a run of 152 or 153 draws,
  // far more than any case holds.
  for (int size = 2; size <= 6; ++size) p.exclusionFactors[size] = 77;

  // The last argument is only the screen row of the dots and has no effect on the factors.
  computeExclusionFactors(t.console, t.app.state.history, t.app.state.programParameters, 9);

  EXPECT_EQ(factors(p), c.expected) << c.what;
}

// The name becomes part of the test's name, so it must be unique in the table and hold no spaces
// or punctuation; the free text belongs in `what`.
INSTANTIATE_TEST_SUITE_P(ByHand, ExclusionFactors, ::testing::ValuesIn(kFactorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExclusionFactorScreen, ShowsProgressAsDotsAndKeepsTheHistory) {
  TestApp t;
  // The first and third draws are not in ascending order, so sorting the history itself instead of
  // a copy would show in the comparison of the rows below.
  setHistory(t.app, {{9, 3, 1, 4, 7, 2, 8}, {1, 2, 3, 4, 5, 6, 7}, {49, 1, 2, 3, 4, 5, 6}});
  const DrawHistory before = t.app.state.history;
  t.app.state.programParameters.exclusionRange = 3;
  t.app.state.programParameters.smallestCombination = 2;
  // The digits on both sides guard the neighbouring cells. "..berechne" fills columns 25 to 34;
  // the dots for the columns 7 down to 1 start at 25 to 31, each pair overlapping the one before,
  // and the last pair covers 33 and 34.
  t.console.writeAt(15, 20, "12345..berechne67890");

  computeExclusionFactors(t.console, t.app.state.history, t.app.state.programParameters, 15);

  EXPECT_EQ(t.text(15, 20, 20), "12345..........67890");
  // Column 25 receives the first dots, so its colour shows that the highlight was set before the
  // sorting began.
  EXPECT_EQ(t.console.screen().cell(15, 25).fg, t.console.scheme().highlight.foreground);
  EXPECT_EQ(t.app.state.history.rows, before.rows);
  // {1..7} and {1..6, 49} share six numbers: M_6 = 2 gives 1, M_2 = 3 gives 2.
  EXPECT_EQ(factors(t.app.state.programParameters), (std::array<int, 5>{1, 1, 2, 2, 2}));
}

// An independent count on the real history: after sorting, the longest run of
// equal k-prefixes is the largest group of draws with the same k smallest
// numbers. Only the numbers 1..49 of a draw take part: the gap 99 of a draw
// without a supplementary number is none.
int largestPrefixGroup(const DrawHistory& history, int range, int k) {
  // Groups by the k smallest numbers without sorting the draws among themselves, so it shares no
  // step with the adjacent-row comparison it checks.
  std::map<std::vector<int>, int> groups;
  int largest = 0;
  // Rows count from 1 and the newest draw is row drawCount. The range is not clamped here, so
  // callers must keep it within the history.
  for (int row = history.drawCount() - range + 1; row <= history.drawCount(); ++row) {
    std::vector<int> numbers;
    for (int column = 1; column <= 7; ++column) {
      const int n = history.at(row, column);
      if (n >= 1 && n <= 49) numbers.push_back(n);
    }
    std::sort(numbers.begin(), numbers.end());
    // Cuts the sorted numbers to the k smallest. A draw with the gap still has six numbers, enough
    // for k up to 6; with fewer, resize would pad with zeros and form false groups.
    numbers.resize(static_cast<std::size_t>(k));
    largest = std::max(largest, ++groups[numbers]);
  }
  // A group of one draw has no agreeing neighbour, which longestAgreeingRun reports as 0, not 1.
  return largest >= 2 ? largest : 0;
}

TEST(RealExclusionFactors, AgreeWithAGroupCountOfTheSaturdayDraws) {
  const auto bytes = testing::readSharedData("fsa49-real.dat");
  if (!bytes) GTEST_SKIP() << lotto49::testing::kNoSharedData;
  TestApp t;
  t.app.state.history = parseHistory(*bytes, "fsa49.dat");
  const DrawHistory before = t.app.state.history;
  // Makes sure that the fixed ranges 50 and 400 lie within the history, as the group count needs.
  ASSERT_GT(before.drawCount(), 1000);

  for (const int range : {1, 50, 400, before.drawCount()}) {
    ProgramParameters& p = t.app.state.programParameters;
    p.exclusionRange = static_cast<std::int16_t>(range);
    // With 2 all five sizes are computed anew for each range, so no factor of the previous range
    // can be left over.
    p.smallestCombination = 2;
    computeExclusionFactors(t.console, t.app.state.history, t.app.state.programParameters, 9);
    for (int k = 2; k <= 6; ++k) {
      EXPECT_EQ(p.exclusionFactors[k], exclusionFactorForRun(k, largestPrefixGroup(before, range, k)))
          << "range " << range << " size " << k;
    }
  }
  EXPECT_EQ(t.app.state.history.rows, before.rows);
}

// The Saturday draws up to April 2013 followed by those since May 2013,
// whose seventh field is the gap 99: ranges of the newer draws alone and
// across the change.
TEST(RealExclusionFactors, TheGapOfTheNewerDrawsJoinsNoGroup) {
  const auto mixed = testing::realMixedHistory(testing::Edition::saturday);
  if (!mixed) GTEST_SKIP() << lotto49::testing::kNoSharedData;
  TestApp t;
  t.app.state.history = *mixed;
  for (const int range : {661, 700, 1200, mixed->drawCount()}) {
    ProgramParameters& p = t.app.state.programParameters;
    p.exclusionRange = static_cast<std::int16_t>(range);
    p.smallestCombination = 2;
    computeExclusionFactors(t.console, t.app.state.history, t.app.state.programParameters, 9);
    for (int k = 2; k <= 6; ++k) {
      // The two sides treat the gap differently and must still agree: the group count drops 99,
      // while the factor computation sorts it behind the numbers up to 49 into seventh place,
      // where no prefix of up to six numbers reaches it.
      EXPECT_EQ(p.exclusionFactors[k], exclusionFactorForRun(k, largestPrefixGroup(*mixed, range, k)))
          << "range " << range << " size " << k;
    }
  }
  EXPECT_EQ(t.app.state.history.rows, mixed->rows);
}

}  // namespace
}  // namespace lotto49
