/*
 * Checks the wheel constructions by size and by guarantee. Block counts are compared with known
 * values, while verifyWheel or a literal count over triples tests what the blocks cover. The
 * designs on 49 numbers also go through coverage, which visits the draws and reports the worst
 * case, so two different algorithms have to agree.
 */
#include "wheels/wheel_constructions.h"

#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "wheels/shipped_designs.h"

namespace lotto49 {
namespace {

// Bits 0 to v-1 set: v = 7 gives 127.
NumberMask firstPoints(int v) { return (NumberMask{1} << v) - 1; }

// Every triple of the points in exactly one block: the Steiner property,
// counted literally over the blocks.
void expectSteinerTriples(const std::vector<NumberMask>& blocks, int v) {
  // A triple x < y < z has its own cell (x * v + y) * v + z; the cells of unsorted triples stay 0
  // and are not read.
  std::vector<int> seen(static_cast<std::size_t>(v * v * v), 0);
  for (NumberMask b : blocks) {
    ASSERT_EQ(std::popcount(b), 6);
    ASSERT_EQ(b & ~firstPoints(v), 0U);
    for (int x = 0; x < v; ++x)
      for (int y = x + 1; y < v; ++y)
        for (int z = y + 1; z < v; ++z)
          if ((b >> x & 1) != 0 && (b >> y & 1) != 0 && (b >> z & 1) != 0)
            ++seen[static_cast<std::size_t>((x * v + y) * v + z)];
  }
  // Exactly 1 rules out both gaps and repeats. The sizes agree: 77 blocks of 20 triples make 1540,
  // the triples of 22 points.
  for (int x = 0; x < v; ++x)
    for (int y = x + 1; y < v; ++y)
      for (int z = y + 1; z < v; ++z) ASSERT_EQ(seen[static_cast<std::size_t>((x * v + y) * v + z)], 1);
}

TEST(Constructions, GolayOctadsAreTheWittDesign) {
  const std::vector<NumberMask> octads = golayOctads();
  ASSERT_EQ(octads.size(), 759U);
  // Any two octads meet in 0, 2 or 4 points, as the code's minimum distance 8 requires.
  for (std::size_t i = 0; i < octads.size(); i += 7)
    for (std::size_t j = i + 1; j < octads.size(); ++j) {
      // Only every seventh octad is taken as the first of a pair, which keeps the number of pairs
      // down.
      const int meet = std::popcount(octads[i] & octads[j]);
      ASSERT_TRUE(meet == 0 || meet == 2 || meet == 4) << i << " " << j;
    }
  // Covering is enough to prove exactly once: 759 octads hold 56 fives each, 42504 together, just
  // as many as 24 points have.
  EXPECT_TRUE(verifyWheel(octads, firstPoints(24), 5, 5));
}

TEST(Constructions, SteinerSystemsMeetEveryTripleOnce) {
  const std::vector<NumberMask> s22 = steiner3_6_22();
  EXPECT_EQ(s22.size(), 77U);
  expectSteinerTriples(s22, 22);
  const std::vector<NumberMask> s26 = steiner3_6_26();
  EXPECT_EQ(s26.size(), 130U);
  expectSteinerTriples(s26, 26);
}

TEST(Constructions, SmallPairCoveringsAndFullSystems) {
  for (int v = 7; v <= 10; ++v) {
    EXPECT_TRUE(verifyWheel(pairCovering(v), firstPoints(v), 2, 2)) << v;
    EXPECT_EQ(pairCovering(v).size(), v <= 9 ? 3U : 4U);
  }
  for (int v = 7; v <= 14; ++v) {
    const std::vector<NumberMask> all = fullSystem(v);
    EXPECT_EQ(static_cast<std::int64_t>(all.size()), binomial(v, 6));
    // The count alone would not notice a six listed twice in place of another; this does.
    EXPECT_TRUE(verifyWheel(all, firstPoints(v), 6, 6));
  }
}

TEST(ShippedDesigns, LottoDesignOf27PointsHoldsItsGuarantee) {
  EXPECT_EQ(lotto27FourThree().size(), 86U);
  EXPECT_TRUE(verifyWheel(lotto27FourThree(), firstPoints(27), 4, 3));
}

TEST(ShippedDesigns, AllFortyNineNumbersGetTheirGuarantee) {
  const std::vector<NumberMask> two = lotto49TwoRight();
  EXPECT_EQ(two.size(), 19U);
  // With threads = 0 coverage takes its thread count from allowedCpuCount; holes are draws whose
  // best game has fewer than 2 hits.
  const CoverageCounts twoCounts = coverage(two, {.holeBelow = 2, .threads = 0});
  EXPECT_EQ(twoCounts.guaranteed, 2);
  EXPECT_TRUE(twoCounts.holes.empty());
  const std::vector<NumberMask> three = lotto49ThreeRight();
  EXPECT_EQ(three.size(), 163U);
  const CoverageCounts threeCounts = coverage(three, {.holeBelow = 3, .threads = 0});
  EXPECT_EQ(threeCounts.guaranteed, 3);
  // All sixes of 49 numbers, so no draw was skipped.
  EXPECT_EQ(threeCounts.total, 13'983'816);
  EXPECT_TRUE(threeCounts.holes.empty());
  EXPECT_TRUE(verifyWheel(three, kAllNumbers, 6, 3));
}

}  // namespace
}  // namespace lotto49
