// The figures chance gives, against exact fractions and laws small enough to
// add up by hand.
#include "statistics/chance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace lotto49 {
namespace {

TEST(Chance, HitsOfARandomGameFollowExactHypergeometricFractions) {
  // Lines of 6 out of 49 with k of the six winning numbers, over 13,983,816.
  const std::int64_t lines[7] = {6096454, 5775588, 1851150, 246820, 13545, 258, 1};
  std::int64_t all = 0;
  for (int k = 0; k <= 6; ++k) {
    EXPECT_EQ(linesWithHits(k), lines[k]) << k;
    EXPECT_DOUBLE_EQ(hitProbability(k), static_cast<double>(lines[k]) / 13983816.0) << k;
    all += linesWithHits(k);
  }
  EXPECT_EQ(all, kLineCount);
  // 13,983,816 random games expect each class exactly as often as it has lines.
  for (int k = 0; k <= 6; ++k) EXPECT_DOUBLE_EQ(binomialCount(kLineCount, hitProbability(k)).mean, lines[k]);
}

TEST(Chance, SupplementaryClassesSplitTheLinesOfFiveAndThreeHits) {
  struct Case {
    GameClass gameClass;
    std::int64_t saturday;   // with the class "x 3 Z-ZAHL"
    std::int64_t wednesday;  // without it
  };
  const Case cases[] = {{GameClass::sixHits, 1, 1},
                        {GameClass::fiveHitsSupplementary, 6, 6},
                        {GameClass::fiveHits, 252, 252},
                        {GameClass::fourHits, 13545, 13545},
                        {GameClass::threeHitsSupplementary, 17220, 0},
                        {GameClass::threeHits, 229600, 246820},
                        {GameClass::none, 13723192, 13723192}};
  std::int64_t saturday = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(linesInClass(c.gameClass, true), c.saturday) << static_cast<int>(c.gameClass);
    EXPECT_EQ(linesInClass(c.gameClass, false), c.wednesday) << static_cast<int>(c.gameClass);
    saturday += c.saturday;
  }
  EXPECT_EQ(saturday, kLineCount);
}

TEST(Chance, TheBandHoldsTheCentralNinetyFivePercentOfTheLaw) {
  struct Case {
    std::int64_t trials;
    double p;
    std::int64_t low, high;
    double outside;
  };
  // Binomial(10, 1/2): P(X <= 1) = 11/1024 < 2.5 % <= P(X <= 2) = 56/1024, and
  // P(X <= 7) = 968/1024 < 97.5 % <= P(X <= 8) = 1013/1024; outside: 22/1024.
  // Binomial(3, 1/10): P(0) = 0.729 >= 2.5 %, P(X <= 1) = 0.972 < 97.5 % <= P(X <= 2) = 0.999.
  const Case cases[] = {
      {10, 0.5, 2, 8, 22.0 / 1024}, {3, 0.1, 0, 2, 0.001}, {0, 0.3, 0, 0, 0}, {5, 1.0, 5, 5, 0}};
  for (const Case& c : cases) {
    const ChanceCount chance = binomialCount(c.trials, c.p);
    EXPECT_EQ(chance.low, c.low) << c.trials << " " << c.p;
    EXPECT_EQ(chance.high, c.high) << c.trials << " " << c.p;
    EXPECT_NEAR(chance.outside, c.outside, 1e-12) << c.trials << " " << c.p;
  }
  const ChanceCount half = binomialCount(10, 0.5);
  EXPECT_DOUBLE_EQ(half.mean, 5);
  EXPECT_DOUBLE_EQ(half.deviation, std::sqrt(2.5));
  EXPECT_DOUBLE_EQ(half.zScore(8), 3 / std::sqrt(2.5));
  // A million games: the band of three hits lies about 1.96 deviations around the mean.
  const ChanceCount three = binomialCount(1000000, hitProbability(3));
  EXPECT_NEAR(static_cast<double>(three.low), three.mean - 1.96 * three.deviation, 2);
  EXPECT_NEAR(static_cast<double>(three.high), three.mean + 1.96 * three.deviation, 2);
}

TEST(Chance, RemovedNumbersAreHypergeometricAndSumByConvolution) {
  // 7 numbers drawn, a set of 10: P(j) = C(10,j) C(39,7-j) / C(49,7).
  const std::vector<double> law = hypergeometricLaw(10, 7);
  ASSERT_EQ(law.size(), 8U);
  EXPECT_DOUBLE_EQ(law[0], 15380937.0 / 85900584.0);
  EXPECT_DOUBLE_EQ(law[7], 120.0 / 85900584.0);
  EXPECT_NEAR(std::accumulate(law.begin(), law.end(), 0.0), 1.0, 1e-15);
  // Two steps: a set of 49 holds all 6 numbers, a set of 0 none; then one of
  // 1 number among 6: P(1) = 6/49.
  CountSum sum;
  sum.add(hypergeometricLaw(49, 6));
  sum.add(hypergeometricLaw(0, 6));
  sum.add(hypergeometricLaw(1, 6));
  const std::vector<double> expected = {0, 0, 0, 0, 0, 0, 43.0 / 49, 6.0 / 49};
  ASSERT_EQ(sum.law().size(), expected.size());
  for (std::size_t j = 0; j < expected.size(); ++j) EXPECT_DOUBLE_EQ(sum.law()[j], expected[j]) << j;
  const ChanceCount c = sum.chance();
  EXPECT_DOUBLE_EQ(c.mean, 6 + 6.0 / 49);
  EXPECT_EQ(c.low, 6);
  EXPECT_EQ(c.high, 7);
}

}  // namespace
}  // namespace lotto49
