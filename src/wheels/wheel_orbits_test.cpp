#include "wheels/wheel_orbits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <set>
#include <vector>

namespace lotto49 {
namespace {

TEST(WheelOrbits, PointsAreDigitVectorsOfTheSmallestRadix) {
  struct Case {
    int v, radix;
  };
  for (const Case c : {Case{27, 3}, Case{25, 5}, Case{16, 2}, Case{49, 7}, Case{12, 12}, Case{13, 13}})
    EXPECT_EQ(translationRadix(c.v), c.radix) << c.v;
  // Digit by digit, no carry: 5 = (2,1,0) and 4 = (1,1,0) base 3 add to
  // (0,2,0) = 6, 7 = (1,2,0) takes 5 to 0; base 13: 5 + 10 = 2.
  EXPECT_EQ(translatePoint(5, 4, 3), 6);
  EXPECT_EQ(translatePoint(5, 7, 3), 0);
  EXPECT_EQ(translatePoint(26, 26, 3), 13);
  EXPECT_EQ(translatePoint(5, 10, 13), 2);
  // Every translation is a permutation, and moving by a then b is moving by
  // their sum: the translations form the group.
  for (const int v : {27, 16, 12}) {
    const int r = translationRadix(v);
    for (int a = 0; a < v; ++a) {
      std::set<int> image;
      for (int p = 0; p < v; ++p) {
        image.insert(translatePoint(p, a, r));
        for (int b = 0; b < v; b += 5)
          ASSERT_EQ(translatePoint(translatePoint(p, a, r), b, r),
                    translatePoint(p, translatePoint(a, b, r), r));
      }
      ASSERT_EQ(static_cast<int>(image.size()), v) << v << " " << a;
      ASSERT_EQ(*image.rbegin(), v - 1);
    }
  }
}

// The m-sets of 0..v-1 that meet no block in t points, counted literally.
std::int64_t literallyUncovered(const std::vector<NumberMask>& blocks, int v, int m, int t) {
  std::int64_t open = 0;
  // The m-sets in ascending order: the next larger number with m bits.
  for (NumberMask s = (NumberMask{1} << m) - 1; s < (NumberMask{1} << v);) {
    open +=
        std::none_of(blocks.begin(), blocks.end(), [&](NumberMask b) { return std::popcount(b & s) >= t; });
    const NumberMask low = s & (NumberMask{0} - s);
    const NumberMask ripple = s + low;
    s = (((ripple ^ s) >> 2) / low) | ripple;
  }
  return open;
}

TEST(WheelOrbits, WholeOrbitsWithTheirUncoveredSetsCountedRight) {
  struct Case {
    int v, m, t, orbits;
  };
  for (const Case c : {Case{27, 4, 3, 3}, Case{13, 4, 3, 1}, Case{16, 5, 3, 2}, Case{12, 3, 3, 1}}) {
    const OrbitStart start = orbitStart(c.v, c.m, c.t, c.orbits, 7, 20'000);
    ASSERT_EQ(static_cast<int>(start.blocks.size()), c.orbits * c.v) << c.v;
    const std::set<NumberMask> blocks(start.blocks.begin(), start.blocks.end());
    EXPECT_EQ(blocks.size(), start.blocks.size()) << "no block twice, " << c.v;
    const int r = translationRadix(c.v);
    for (NumberMask b : start.blocks) {
      ASSERT_EQ(std::popcount(b), 6);
      ASSERT_EQ(b >> c.v, 0U);
      for (int by = 0; by < c.v; ++by) {
        NumberMask moved = 0;
        for (NumberMask x = b; x != 0; x &= x - 1)
          moved |= NumberMask{1} << translatePoint(std::countr_zero(x), by, r);
        ASSERT_TRUE(blocks.count(moved)) << "closed under the translations, " << c.v;
      }
    }
    EXPECT_EQ(start.uncoveredSets, literallyUncovered(start.blocks, c.v, c.m, c.t)) << c.v;
    EXPECT_EQ(start.uncoveredOrbits == 0, start.uncoveredSets == 0) << c.v;
  }
}

TEST(WheelOrbits, SeededChoiceOfThreeOrbitsOf27NearlyCovers) {
  const OrbitStart a = orbitStart(27, 4, 3, 3, 5, 200'000);
  const OrbitStart b = orbitStart(27, 4, 3, 3, 5, 10'000);
  EXPECT_EQ(b.blocks, orbitStart(27, 4, 3, 3, 5, 10'000).blocks);
  EXPECT_NE(b.blocks, orbitStart(27, 4, 3, 3, 6, 10'000).blocks);
  // 81 blocks leave a few of the 17 550 4-sets, a random 81 leave hundreds.
  EXPECT_LE(a.uncoveredSets, 200);
  EXPECT_TRUE(orbitStart(27, 4, 3, 0, 5, 100).blocks.empty());
}

TEST(WheelOrbits, TablesFitForTheLottoCasesOnly) {
  EXPECT_TRUE(orbitStartFits(27, 4));
  EXPECT_TRUE(orbitStartFits(27, 5));
  EXPECT_FALSE(orbitStartFits(27, 6));
  EXPECT_FALSE(orbitStartFits(49, 4));
  EXPECT_FALSE(orbitStartFits(6, 3));
}

}  // namespace
}  // namespace lotto49
