#include "generation/exclusion_check.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace lotto49 {
namespace {

struct Fixture {
  DrawHistory history;
  ProgramParameters parameters;
  Fixture(std::vector<Draw> draws, int smallestCombination) {
    history.rows = std::move(draws);
    history.rows.push_back(Draw{});
    setSmallestCombination(parameters, smallestCombination);
  }
  // The newest `range` draws.
  std::optional<Combination> test(const Game& candidate, int range = -1) const {
    if (range < 0) range = history.drawCount();
    ExclusionTest fast(history, subsetTables(), parameters, history.drawCount() - range, range);
    return fast.rejection(candidate);
  }
};

TEST(ExclusionTest, PairMetAgainInALaterDrawReachesFactorTwo) {
  Fixture f({{2, 5, 11, 20, 33, 40, 7}, {2, 5, 9, 12, 33, 41, 20}}, 2);
  f.parameters.exclusionFactors[2] = 2;
  EXPECT_EQ(f.test({2, 5, 17, 23, 30, 44}), (Combination{2, 5, 0, 0, 0, 0}));
  // 7 and 11 stand together only as 11 7 (columns 3 and 7), which is not ascending.
  EXPECT_EQ(f.test({7, 11, 17, 23, 30, 44}), std::nullopt);
  // With factor 3 the pair would need a third draw.
  f.parameters.exclusionFactors[2] = 3;
  EXPECT_EQ(f.test({2, 5, 17, 23, 30, 44}), std::nullopt);
}

TEST(ExclusionTest, SupplementaryNumberCountsOnlyInColumnOrder) {
  Fixture f({{10, 20, 30, 40, 45, 48, 3}}, 6);
  EXPECT_EQ(f.test({3, 10, 20, 30, 40, 45}), std::nullopt);
  EXPECT_EQ(f.test({10, 20, 30, 40, 45, 48}), (Combination{10, 20, 30, 40, 45, 48}));
  // A supplementary number above the winning numbers completes a six.
  Fixture high({{1, 10, 20, 30, 40, 45, 48}}, 6);
  EXPECT_EQ(high.test({10, 20, 30, 40, 45, 48}), (Combination{10, 20, 30, 40, 45, 48}));
}

TEST(ExclusionTest, OnlySixesAreTestedWithSmallestCombinationSix) {
  Fixture f({{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 8, 9}}, 6);
  EXPECT_EQ(f.test({1, 2, 3, 4, 5, 40}), std::nullopt);
}

TEST(ExclusionTest, DrawsBeforeTheRangeDoNotCount) {
  Fixture f({{1, 2, 3, 4, 5, 6, 7}, {11, 12, 13, 14, 15, 16, 17}}, 6);
  EXPECT_EQ(f.test({1, 2, 3, 4, 5, 6}, 1), std::nullopt);
  EXPECT_EQ(f.test({1, 2, 3, 4, 5, 6}, 2), (Combination{1, 2, 3, 4, 5, 6}));
}

TEST(ExclusionTest, RowsComeBeforeDrawsInTheRecordedCombination) {
  // 5 20 is met first in draw order (draw 1, columns 1 and 3), but 2 3 comes
  // through the earlier row (columns 1 and 2) of draw 2.
  Fixture f({{5, 9, 20, 25, 30, 35, 40}, {2, 3, 11, 12, 13, 14, 15}}, 2);
  EXPECT_EQ(f.test({2, 3, 5, 20, 44, 47}), (Combination{2, 3, 0, 0, 0, 0}));
  // Larger sizes come first: a triple anywhere beats every pair.
  Fixture g({{2, 3, 11, 12, 13, 14, 15}, {5, 9, 20, 25, 30, 35, 40}}, 2);
  EXPECT_EQ(g.test({2, 3, 9, 20, 30, 47}), (Combination{9, 20, 30, 0, 0, 0}));
}

TEST(ExclusionTest, EmptyRangeAcceptsEverything) {
  Fixture f({{1, 2, 3, 4, 5, 6, 7}}, 2);
  EXPECT_EQ(f.test({1, 2, 3, 4, 5, 6}, 0), std::nullopt);
}

}  // namespace
}  // namespace lotto49
