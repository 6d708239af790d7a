/*
 * Compares the coverage count and the verifier with a brute-force count that visits the m-sets one
 * by one and tries every game on each. Random game sets from fixed seeds go through both sides,
 * and the results must be equal. The remaining cases have answers known by arithmetic: one game
 * over all draws, no games at all, a complete system with one block taken out, and a small
 * mapping.
 */
#include "wheels/wheel_coverage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <vector>

namespace lotto49 {
namespace {

// The literal method: every m-set of the numbers, one after the other, its
// best game found by looking at every game.
CoverageCounts literalCoverage(const std::vector<NumberMask>& games, NumberMask numbers, int m, int holeBelow,
                               int holesWanted) {
  std::vector<int> points;
  for (int n = 0; n < 49; ++n)
    if ((numbers >> n & 1) != 0) points.push_back(n);
  CoverageCounts c;
  std::vector<int> index(static_cast<std::size_t>(m));
  for (int i = 0; i < m; ++i) index[static_cast<std::size_t>(i)] = i;
  const int n = static_cast<int>(points.size());
  for (;;) {
    NumberMask set = 0;
    for (int i : index) set |= NumberMask{1} << points[static_cast<std::size_t>(i)];
    int best = 0;
    for (NumberMask g : games) best = std::max(best, std::popcount(g & set));
    ++c.byBest[static_cast<std::size_t>(best)];
    if (best < holeBelow && static_cast<int>(c.holes.size()) < holesWanted) c.holes.push_back(set);
    // Steps to the next m-set in ascending order: the rightmost position that can still grow moves
    // up by one and those after it follow directly. With n = 5 and m = 3, {0, 3, 4} has its last
    // two at their ends and becomes {1, 2, 3}.
    int i = m - 1;
    while (i >= 0 && index[static_cast<std::size_t>(i)] == n - m + i) --i;
    if (i < 0) break;
    ++index[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < m; ++j)
      index[static_cast<std::size_t>(j)] = index[static_cast<std::size_t>(j - 1)] + 1;
  }
  for (std::int64_t k : c.byBest) c.total += k;
  while (c.guaranteed < 6 && c.byBest[static_cast<std::size_t>(c.guaranteed)] == 0) ++c.guaranteed;
  return c;
}

// The first six points after each shuffle make a game, so `numbers` must hold at least six; the
// same game may come up twice.
std::vector<NumberMask> randomGames(std::mt19937& random, NumberMask numbers, int count) {
  std::vector<int> points;
  for (int n = 0; n < 49; ++n)
    if ((numbers >> n & 1) != 0) points.push_back(n);
  std::vector<NumberMask> games;
  for (int g = 0; g < count; ++g) {
    std::shuffle(points.begin(), points.end(), random);
    NumberMask game = 0;
    for (int i = 0; i < 6; ++i) game |= NumberMask{1} << points[static_cast<std::size_t>(i)];
    games.push_back(game);
  }
  return games;
}

bool literallyVerified(const std::vector<NumberMask>& games, NumberMask numbers, int m, int t) {
  const CoverageCounts c = literalCoverage(games, numbers, m, 0, 0);
  return c.guaranteed >= t;
}

TEST(Coverage, CountsEqualTheLiteralCountOnRandomGameSets) {
  std::mt19937 random(49);
  struct Case {
    NumberMask numbers;
    int m;
    int games;
  };
  const Case cases[] = {{(NumberMask{1} << 12) - 1, 6, 5},    {(NumberMask{0xFFFFF}) << 7, 6, 12},
                        {(NumberMask{1} << 16) - 1, 4, 9},    {0x5555555555ULL, 3, 7},
                        {(NumberMask{1} << 10) - 1, 2, 2},    {(NumberMask{1} << 9) - 1, 1, 1},
                        {(NumberMask{0x3FFFFFF}) << 3, 5, 40}};
  for (const Case& c : cases) {
    const std::vector<NumberMask> games = randomGames(random, c.numbers, c.games);
    for (int threads : {1, 3}) {
      const CoverageCounts fast = coverage(
          games, {.numbers = c.numbers, .m = c.m, .holeBelow = 3, .holesWanted = 4, .threads = threads});
      // Equality is member by member, so the holes must agree too, in content and in order,
      // however many threads looked for them.
      EXPECT_EQ(fast, literalCoverage(games, c.numbers, c.m, 3, 4)) << "m " << c.m << " threads " << threads;
    }
  }
}

TEST(Coverage, OneGameOverAllDrawsGivesTheClosedFormCounts) {
  const CoverageCounts c = coverage({maskOf(std::vector<int>{3, 9, 17, 28, 40, 49})}, {.threads = 0});
  EXPECT_EQ(c.total, 13'983'816);
  // A draw with h hits takes h of the game's 6 numbers and 6 - h of the other 43; h = 6 gives 1 *
  // 1 = 1.
  for (int h = 0; h <= 6; ++h)
    EXPECT_EQ(c.byBest[static_cast<std::size_t>(h)], binomial(6, h) * binomial(43, 6 - h));
  EXPECT_EQ(c.guaranteed, 0);
}

TEST(Coverage, NoGamesLeaveEveryDrawAHoleInOrder) {
  const CoverageCounts c =
      coverage({}, {.numbers = (NumberMask{1} << 8) - 1, .m = 6, .holeBelow = 1, .holesWanted = 2});
  // C(8, 6) = 28. The second hole trades number 6 for 7, which leaves bit 5 clear.
  EXPECT_EQ(c.byBest[0], 28);
  ASSERT_EQ(c.holes.size(), 2U);
  EXPECT_EQ(c.holes[0], 0b111111U);
  EXPECT_EQ(c.holes[1], 0b1011111U);
}

TEST(Verifier, AgreesWithTheLiteralCheckOnRandomGameSets) {
  std::mt19937 random(7);
  int verified = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const int v = 7 + trial % 6;
    const NumberMask numbers = ((NumberMask{1} << v) - 1) << (trial % 5);
    const int m = 2 + trial % 5;
    // Keeps t in 2..m: for m = 2 the remainder is 0 and t is 2, for m = 6 it runs from 0 to 4 and
    // t from 2 to 6.
    const int t = 2 + (trial / 5) % (m - 1);
    const std::vector<NumberMask> games = randomGames(random, numbers, 1 + trial % 13);
    const bool literal = literallyVerified(games, numbers, m, t);
    verified += literal;
    EXPECT_EQ(verifyWheel(games, numbers, m, t), literal) << "trial " << trial;
  }
  // Both outcomes occur among the cases.
  EXPECT_GT(verified, 10);
  EXPECT_LT(verified, 290);
}

TEST(Verifier, OneMissingBlockIsFound) {
  // All 6-sets of 8 numbers guarantee 6 if 6 are drawn; one fewer does not.
  std::vector<NumberMask> all;
  for (NumberMask s = 0; s < 256; ++s)
    if (std::popcount(s) == 6) all.push_back(s << 20);
  EXPECT_TRUE(verifyWheel(all, NumberMask{0xFF} << 20, 6, 6));
  // A draw equal to the missing block now hits at most 5, as no two blocks are alike. Other blocks
  // still share five of its numbers, so t = 5 holds.
  all.erase(all.begin() + 11);
  EXPECT_FALSE(verifyWheel(all, NumberMask{0xFF} << 20, 6, 6));
  EXPECT_TRUE(verifyWheel(all, NumberMask{0xFF} << 20, 6, 5));
}

TEST(MapOntoNumbers, PointsGoToTheChosenNumbersInOrder) {
  // Bits 0, 2 and 5 pick the first, third and sixth chosen number: 4, 15 and 42.
  const std::vector<NumberMask> mapped = mapOntoNumbers({0b100101}, {4, 8, 15, 16, 23, 42});
  EXPECT_EQ(mapped, std::vector<NumberMask>{maskOf(std::vector<int>{4, 15, 42})});
}

}  // namespace
}  // namespace lotto49
