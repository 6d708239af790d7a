// The fast exclusion test against the literal one: same verdict and the same
// recorded combination, over random histories, candidates, sizes and factors.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <vector>

#include "generation/exclusion_check.h"
#include "oracle/exclusion_oracle.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

constexpr int kRowCounts[] = {0, 0, 119, 98, 63, 28, 7};

Game randomCandidate(std::mt19937& rng, int pool) {
  std::vector<std::int16_t> numbers;
  for (int n = 1; n <= pool; ++n) numbers.push_back(static_cast<std::int16_t>(n));
  std::shuffle(numbers.begin(), numbers.end(), rng);
  Game candidate{};
  std::copy_n(numbers.begin(), 6, candidate.begin());
  std::sort(candidate.begin(), candidate.end());
  return candidate;
}

// A draw from a small pool, so that sub-combinations repeat often. Some
// draws are irregular on purpose: winning numbers out of order (the factor
// computation sorts rows in place), a supplementary number equal to a winning
// number, or a 0.
Draw randomDraw(std::mt19937& rng, int pool) {
  Game six = randomCandidate(rng, pool);
  Draw draw{};
  std::copy(six.begin(), six.end(), draw.begin());
  draw[6] = static_cast<std::int16_t>(std::uniform_int_distribution<int>(1, pool)(rng));
  switch (std::uniform_int_distribution<int>(0, 19)(rng)) {
    case 0: std::shuffle(draw.begin(), draw.end(), rng); break;
    case 1: draw[6] = draw[2]; break;
    case 2: draw[3] = 0; break;
    default: break;
  }
  return draw;
}

std::string describe(const Game& c, const std::optional<Combination>& r) {
  std::ostringstream out;
  for (auto n : c) out << n << ' ';
  out << "-> ";
  if (!r) return out.str() + "accepted";
  for (auto n : *r) out << n << ' ';
  return out.str();
}

void expectSameAsLiteral(const DrawHistory& history, const SubsetTables& tables,
                         const ProgramParameters& p, int offset, int range,
                         const std::vector<Game>& candidates, int& rejected) {
  ExclusionTest fast(history, tables, p, offset, range);
  for (const Game& c : candidates) {
    auto literal = oracle::literalExclusionTest(history, tables, p, offset, range, c);
    auto quick = fast.rejection(c);
    ASSERT_EQ(quick, literal) << "fast " << describe(c, quick) << ", literal " << describe(c, literal)
                              << " rows " << p.subsetRowCount << " range " << range;
    if (literal) ++rejected;
  }
}

TEST(ExclusionOracle, FastTestEqualsLiteralTestOnRandomHistories) {
  SubsetTables tables;
  tables.fill();
  std::mt19937 rng(4711);
  int rejected = 0;
  int total = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const int pool = std::uniform_int_distribution<int>(9, 20)(rng);
    const int drawCount = std::uniform_int_distribution<int>(1, 30)(rng);
    DrawHistory history;
    history.rows.clear();
    for (int i = 0; i < drawCount; ++i) history.rows.push_back(randomDraw(rng, pool));
    history.rows.push_back(Draw{});

    ProgramParameters p;
    const int smallest = 2 + trial % 5;
    p.smallestCombination = static_cast<std::int16_t>(smallest);
    // Mostly the row count of the size; now and then one inside a block.
    p.subsetRowCount = static_cast<std::int16_t>(
        trial % 17 == 0 ? std::uniform_int_distribution<int>(1, 119)(rng) : kRowCounts[smallest]);
    std::uniform_int_distribution<int> factor(1, 4);
    p.exclusionFactor6 = static_cast<std::int16_t>(factor(rng));
    p.exclusionFactor5 = static_cast<std::int16_t>(factor(rng));
    p.exclusionFactor4 = static_cast<std::int16_t>(factor(rng));
    p.exclusionFactor3 = static_cast<std::int16_t>(factor(rng));
    p.exclusionFactor2 = static_cast<std::int16_t>(factor(rng));
    const int range = std::uniform_int_distribution<int>(0, drawCount)(rng);

    std::vector<Game> candidates;
    for (int i = 0; i < 40; ++i) candidates.push_back(randomCandidate(rng, i % 4 == 0 ? 49 : pool));
    // Candidates that equal draws of the history, to reach the six-number level.
    for (int i = 0; i < drawCount && i < 10; ++i) {
      Game g{};
      std::copy_n(history.rows[static_cast<std::size_t>(i)].begin(), 6, g.begin());
      std::sort(g.begin(), g.end());
      if (std::adjacent_find(g.begin(), g.end()) == g.end() && g[0] >= 1) candidates.push_back(g);
    }
    total += static_cast<int>(candidates.size());
    expectSameAsLiteral(history, tables, p, drawCount - range, range, candidates, rejected);
  }
  // Both verdicts must have been exercised in quantity for the comparison to mean anything.
  EXPECT_GT(rejected, total / 5);
  EXPECT_LT(rejected, total * 4 / 5);
}

TEST(ExclusionOracle, FactorsThatCannotBeReachedNeverReject) {
  SubsetTables tables;
  tables.fill();
  std::mt19937 rng(99);
  DrawHistory history;
  history.rows.clear();
  for (int i = 0; i < 12; ++i) history.rows.push_back(randomDraw(rng, 10));
  history.rows.push_back(Draw{});
  ProgramParameters p;
  p.subsetRowCount = 119;
  p.smallestCombination = 2;
  p.exclusionFactor6 = 0;
  p.exclusionFactor5 = -1;
  p.exclusionFactor4 = 999;
  p.exclusionFactor3 = 13;  // one more than the draws
  p.exclusionFactor2 = 12;
  std::vector<Game> candidates;
  for (int i = 0; i < 200; ++i) candidates.push_back(randomCandidate(rng, 10));
  int rejected = 0;
  expectSameAsLiteral(history, tables, p, 0, 12, candidates, rejected);
}

TEST(ExclusionOracle, FastTestEqualsLiteralTestOnTheSaturdayHistory) {
  auto bytes = testing::readSharedData("fsa49-real.dat");
  if (!bytes) GTEST_SKIP() << "shared draw histories not available";
  DrawHistory history;
  history.rows.clear();
  std::istringstream in(*bytes);
  Draw d{};
  while (in >> d[0] >> d[1] >> d[2] >> d[3] >> d[4] >> d[5] >> d[6]) history.rows.push_back(d);
  history.rows.push_back(Draw{});
  ASSERT_GT(history.drawCount(), 300);

  SubsetTables tables;
  tables.fill();
  std::mt19937 rng(2024);
  int rejected = 0;
  for (int smallest = 2; smallest <= 6; ++smallest) {
    ProgramParameters p;
    p.smallestCombination = static_cast<std::int16_t>(smallest);
    p.subsetRowCount = static_cast<std::int16_t>(kRowCounts[smallest]);
    p.exclusionFactor6 = 1;
    p.exclusionFactor5 = 1;
    p.exclusionFactor4 = 2;
    p.exclusionFactor3 = 3;
    p.exclusionFactor2 = static_cast<std::int16_t>(smallest == 2 ? 5 : 1);
    std::vector<Game> candidates;
    for (int i = 0; i < 60; ++i) candidates.push_back(randomCandidate(rng, 49));
    const int range = 250;
    expectSameAsLiteral(history, tables, p, history.drawCount() - range, range, candidates, rejected);
  }
  EXPECT_GT(rejected, 0);
}

}  // namespace
}  // namespace lotto49
