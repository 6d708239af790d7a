#include "generation/number_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace lotto49 {
namespace {

std::vector<int> drawSix(NumberSource& source) {
  std::vector<int> drawn;
  for (int i = 0; i < 6; ++i) drawn.push_back(source.drawNumber());
  return drawn;
}

NumberSource startedAtSeedOne(const ReducedSet& reduced = {}) {
  NumberSource source(reduced);
  source.setValueState(1);
  source.refillTable();
  return source;
}

TEST(NumberSource, FirstRefillOfARunStartsFromSeedOne) {
  NumberSource source = startedAtSeedOne();
  EXPECT_EQ(source.tableValue(1), 190);
  EXPECT_EQ(source.tableValue(2), 100);
  EXPECT_EQ(source.tableValue(3), 62);
  EXPECT_EQ(source.valueState(), 197);
  EXPECT_EQ(source.indexState(), 156);
}

TEST(NumberSource, FirstCandidateInDrawOrder) {
  struct Case {
    ReducedSet reduced;
    std::vector<int> order;
  };
  const Case cases[] = {
      {{}, {7, 13, 36, 45, 16, 3}},
      {{7, 13}, {36, 45, 16, 3, 26, 4}},
  };
  for (const Case& c : cases) {
    NumberSource source = startedAtSeedOne(c.reduced);
    EXPECT_EQ(drawSix(source), c.order);
  }
}

TEST(NumberSource, RefillFromTheAttemptLimitStartBehavesLikeZero) {
  NumberSource source({});
  source.setValueState(NumberSource::kRefillStart);
  source.refillTable();
  EXPECT_EQ(source.tableValue(1), 177);
}

// The integer form floor(49 v / 283) + 1 is what INT(49 * t + 1) gives for
// t = v / 283 in single precision, for every value the table can hold.
TEST(NumberSource, IntegerNumberFormulaEqualsSinglePrecision) {
  for (int v = 0; v <= 282; ++v) {
    const float t = static_cast<float>(v) / 283.0f;
    const int fromFloat = static_cast<int>(std::floor(49.0f * t + 1.0f));
    EXPECT_EQ(fromFloat, 49 * v / 283 + 1) << v;
  }
}

TEST(NumberSource, DeadEndsReturnZeroInsteadOfLooping) {
  // 44 numbers removed: the sixth number can never come.
  ReducedSet reduced;
  for (int n = 1; n <= 44; ++n) reduced.push_back(static_cast<std::int16_t>(n));
  NumberSource tooFew = startedAtSeedOne(reduced);
  std::vector<int> drawn = drawSix(tooFew);
  EXPECT_EQ(drawn.back(), 0);
  for (int i = 0; i < 5; ++i) EXPECT_GE(drawn[static_cast<std::size_t>(i)], 45);

  // 43 removed and 43 among the six left: the cycle of seed 1 (which holds 0
  // and 1) never gives 43 once the table has been read through.
  ReducedSet all;
  for (int n = 1; n <= 49; ++n)
    if (n < 43 || n == 44) all.push_back(static_cast<std::int16_t>(n));
  ASSERT_EQ(all.size(), 43u);
  NumberSource source = startedAtSeedOne(all);
  bool deadEnd = false;
  for (int candidate = 0; candidate < 200 && !deadEnd; ++candidate) {
    std::vector<int> six = drawSix(source);
    source.clearMarks();
    for (int n : six) deadEnd = deadEnd || n == 0;
    if (!deadEnd) {
      std::sort(six.begin(), six.end());
      EXPECT_EQ(six, (std::vector<int>{43, 45, 46, 47, 48, 49}));
    }
  }
  EXPECT_TRUE(deadEnd);
}

TEST(NumberSource, CheckPointAtEveryDrawAndEveryRemovedNumber) {
  int calls = 0;
  NumberSource plain({}, [&] { ++calls; });
  plain.setValueState(1);
  plain.refillTable();
  EXPECT_EQ(calls, 1);  // the refill
  drawSix(plain);
  EXPECT_EQ(calls, 7);  // one per drawNumber; the first candidate repeats no number

  calls = 0;
  NumberSource removing({7, 13}, [&] { ++calls; });
  removing.setValueState(1);
  removing.refillTable();
  drawSix(removing);
  EXPECT_EQ(calls, 1 + 6 + 2);  // 7 and 13 come first and are drawn again
}

}  // namespace
}  // namespace lotto49
