// The fast exclusion test against the literal one: same verdict and the same
// recorded combination, over random histories, candidates, sizes and factors.
#include "oracle/exclusion_oracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <vector>

#include "generation/exclusion_check.h"
#include "generation/line_space.h"
#include "support/real_mixed_history.h"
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
    case 0:
      std::shuffle(draw.begin(), draw.end(), rng);
      break;
    case 1:
      draw[6] = draw[2];
      break;
    case 2:
      draw[3] = 0;
      break;
    default:
      break;
  }
  return draw;
}

// drawCount random draws over the pool; with gapEvery > 0, every
// gapEvery-th has the gap 99 in place of its supplementary number.
DrawHistory randomHistory(std::mt19937& rng, int pool, int drawCount, int gapEvery) {
  DrawHistory history;
  history.rows.clear();
  for (int i = 0; i < drawCount; ++i) {
    Draw draw = randomDraw(rng, pool);
    if (gapEvery > 0 && i % gapEvery == gapEvery - 1) draw[6] = 99;
    history.rows.push_back(draw);
  }
  history.rows.push_back(Draw{});
  return history;
}

// KOMBINATION by the trial; mostly the row count of the size, every
// insideEvery-th trial one inside a block; factors 1..4.
ProgramParameters randomParameters(std::mt19937& rng, int trial, int insideEvery) {
  ProgramParameters p;
  const int smallest = 2 + trial % 5;
  p.smallestCombination = static_cast<std::int16_t>(smallest);
  p.subsetRowCount = static_cast<std::int16_t>(
      trial % insideEvery == 0 ? std::uniform_int_distribution<int>(1, 119)(rng) : kRowCounts[smallest]);
  std::uniform_int_distribution<int> factor(1, 4);
  p.exclusionFactors[6] = static_cast<std::int16_t>(factor(rng));
  p.exclusionFactors[5] = static_cast<std::int16_t>(factor(rng));
  p.exclusionFactors[4] = static_cast<std::int16_t>(factor(rng));
  p.exclusionFactors[3] = static_cast<std::int16_t>(factor(rng));
  p.exclusionFactors[2] = static_cast<std::int16_t>(factor(rng));
  return p;
}

std::string describe(const Game& c, const std::optional<Combination>& r) {
  std::ostringstream out;
  for (auto n : c) out << n << ' ';
  out << "-> ";
  if (!r) return out.str() + "accepted";
  for (auto n : *r) out << n << ' ';
  return out.str();
}

void expectSameAsLiteral(const DrawHistory& history, const SubsetTables& tables, const ProgramParameters& p,
                         int offset, int range, const std::vector<Game>& candidates, int& rejected) {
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
    const DrawHistory history = randomHistory(rng, pool, drawCount, 0);
    const ProgramParameters p = randomParameters(rng, trial, 17);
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
  p.exclusionFactors[6] = 0;
  p.exclusionFactors[5] = -1;
  p.exclusionFactors[4] = 999;
  p.exclusionFactors[3] = 13;  // one more than the draws
  p.exclusionFactors[2] = 12;
  std::vector<Game> candidates;
  for (int i = 0; i < 200; ++i) candidates.push_back(randomCandidate(rng, 10));
  int rejected = 0;
  expectSameAsLiteral(history, tables, p, 0, 12, candidates, rejected);
}

// Factors under which some candidates of a real history pass and some do not.
ProgramParameters realHistoryParameters(int smallest) {
  ProgramParameters p;
  p.smallestCombination = static_cast<std::int16_t>(smallest);
  p.subsetRowCount = static_cast<std::int16_t>(kRowCounts[smallest]);
  p.exclusionFactors[6] = 1;
  p.exclusionFactors[5] = 1;
  p.exclusionFactors[4] = 2;
  p.exclusionFactors[3] = 3;
  p.exclusionFactors[2] = static_cast<std::int16_t>(smallest == 2 ? 5 : 1);
  return p;
}

TEST(ExclusionOracle, FastTestEqualsLiteralOnTheSaturdayHistory) {
  auto bytes = testing::readSharedData("fsa49-real.dat");
  if (!bytes) GTEST_SKIP() << lotto49::testing::kNoSharedData;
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
    const ProgramParameters p = realHistoryParameters(smallest);
    std::vector<Game> candidates;
    for (int i = 0; i < 60; ++i) candidates.push_back(randomCandidate(rng, 49));
    const int range = 250;
    expectSameAsLiteral(history, tables, p, history.drawCount() - range, range, candidates, rejected);
  }
  EXPECT_GT(rejected, 0);
}

// The real Saturday draws up to April 2013, then those since May 2013 with
// the gap 99 in the seventh field. Ranges reach across the change; the
// candidates include, for draws with the gap, their six numbers and five of
// them with a larger number, which only a gap taken for a number could
// complete to a six.
TEST(ExclusionOracle, FastTestEqualsLiteralTestOnTheMixedHistory) {
  const auto mixed = testing::realMixedHistory(testing::Edition::saturday);
  if (!mixed) GTEST_SKIP() << lotto49::testing::kNoSharedData;
  const DrawHistory& history = *mixed;
  SubsetTables tables;
  tables.fill();
  std::mt19937 rng(2013);
  int rejected = 0;
  for (int smallest = 2; smallest <= 6; ++smallest) {
    const ProgramParameters p = realHistoryParameters(smallest);
    const int range = 700 + 10 * smallest;  // the 661 draws with the gap and some before
    std::vector<Game> candidates;
    for (int i = 0; i < 40; ++i) candidates.push_back(randomCandidate(rng, 49));
    for (int row = history.drawCount() - 9; row <= history.drawCount(); ++row) {
      Game six{};
      for (int c = 1; c <= 6; ++c) six[static_cast<std::size_t>(c - 1)] = history.at(row, c);
      candidates.push_back(six);
      if (six[5] < 49) {
        Game completed = six;
        completed[5] = 49;
        candidates.push_back(completed);
      }
    }
    expectSameAsLiteral(history, tables, p, history.drawCount() - range, range, candidates, rejected);
  }
  EXPECT_GT(rejected, 0);

  // Over the draws with the gap alone, a six is rejected only as a draw's own six numbers.
  ProgramParameters sixes;
  sixes.subsetRowCount = 7;
  const ExclusionTest onlyGaps(history, tables, sixes, history.drawCount() - 661, 661);
  for (int row = history.drawCount() - 660; row <= history.drawCount(); ++row) {
    ASSERT_EQ(history.at(row, 7), 99);
    Game six{};
    for (int c = 1; c <= 6; ++c) six[static_cast<std::size_t>(c - 1)] = history.at(row, c);
    EXPECT_EQ(onlyGaps.rejection(six), six);
    if (six[5] == 49) continue;
    Game completed = six;
    completed[5] = 49;
    EXPECT_EQ(onlyGaps.rejection(completed), std::nullopt) << row;
  }
}

// ---------------------------------------------------------------------------
// The count of the whole line space.

// The size of the combination that rejects a line (0 when it passes).
int rejectingSize(const std::optional<Combination>& rejection) {
  if (!rejection) return 0;
  return static_cast<int>(
      std::count_if(rejection->begin(), rejection->end(), [](std::int16_t n) { return n != 0; }));
}

// The class of the one line left when every other number is removed.
int classOfOnlyLine(const LineSpace& space, const Game& line) {
  ReducedSet others;
  for (int n = 1; n <= 49; ++n)
    if (std::find(line.begin(), line.end(), n) == line.end()) others.push_back(static_cast<std::int16_t>(n));
  const LineSpaceCounts counts = space.count(others);
  EXPECT_EQ(counts.removed, kLineCount - 1);
  if (counts.passed == 1) return 0;
  for (int k = 2; k <= 6; ++k)
    if (counts.rejectedAtSize[static_cast<std::size_t>(k)] == 1) return k;
  return -1;
}

// Every line of 6 out of 49, classified with the literal test. The draws
// hold only numbers of `pool` (and values that are no number), so every
// selection is made of pool numbers and a line's verdict follows from the
// pool numbers it holds: one literal test for each such subset, and the
// lines that share it are counted by a binomial.
LineSpaceCounts literalLineSpace(const DrawHistory& history, const SubsetTables& tables,
                                 const ProgramParameters& p, int range, const std::vector<int>& pool,
                                 const ReducedSet& removed) {
  auto isRemoved = [&](int n) { return std::find(removed.begin(), removed.end(), n) != removed.end(); };
  std::vector<int> outside;
  std::vector<int> outsideKept;
  for (int n = 1; n <= 49; ++n) {
    if (std::find(pool.begin(), pool.end(), n) != pool.end()) continue;
    outside.push_back(n);
    if (!isRemoved(n)) outsideKept.push_back(n);
  }
  auto choose = [](std::size_t n, int k) {
    std::int64_t c = 1;
    for (int i = 0; i < k; ++i) c = c * static_cast<std::int64_t>(n - static_cast<std::size_t>(i)) / (i + 1);
    return c;
  };
  LineSpaceCounts counts;
  for (unsigned subset = 0; subset < (1u << pool.size()); ++subset) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < pool.size(); ++i)
      if (subset & (1u << i)) numbers.push_back(pool[i]);
    if (numbers.size() > 6) continue;
    const int rest = 6 - static_cast<int>(numbers.size());
    const std::int64_t all = choose(outside.size(), rest);
    if (std::any_of(numbers.begin(), numbers.end(), isRemoved)) {
      counts.removed += all;
      continue;
    }
    const std::int64_t kept = choose(outsideKept.size(), rest);
    counts.removed += all - kept;
    if (kept == 0) continue;
    numbers.insert(numbers.end(), outsideKept.begin(), outsideKept.begin() + rest);
    std::sort(numbers.begin(), numbers.end());
    Game line{};
    std::copy(numbers.begin(), numbers.end(), line.begin());
    const int size = rejectingSize(
        oracle::literalExclusionTest(history, tables, p, history.drawCount() - range, range, line));
    if (size == 0) {
      counts.passed += kept;
    } else {
      counts.rejectedAtSize[static_cast<std::size_t>(size)] += kept;
      counts.rejected += kept;
    }
  }
  return counts;
}

TEST(LineSpaceOracle, WholeCountEqualsTheLiteralTestOnEveryLine) {
  SubsetTables tables;
  tables.fill();
  std::mt19937 rng(1349);
  std::array<std::int64_t, 7> rejectedAt{};
  std::vector<int> numbers(49);
  for (int n = 0; n < 49; ++n) numbers[static_cast<std::size_t>(n)] = n + 1;
  for (int trial = 0; trial < 8; ++trial) {
    std::shuffle(numbers.begin(), numbers.end(), rng);
    std::vector<int> pool(numbers.begin(), numbers.begin() + 10);
    std::sort(pool.begin(), pool.end());
    // Draws over pool positions 1..10, mapped onto the pool's numbers in order.
    DrawHistory history;
    history.rows.clear();
    const int drawCount = 6 + trial;
    for (int i = 0; i < drawCount; ++i) {
      Draw draw = randomDraw(rng, 10);
      for (std::int16_t& v : draw)
        if (v >= 1 && v <= 10) v = static_cast<std::int16_t>(pool[static_cast<std::size_t>(v - 1)]);
      if (i % 3 == 2) draw[6] = 99;  // a draw without a supplementary number
      history.rows.push_back(draw);
    }
    history.rows.push_back(Draw{});

    ProgramParameters p;
    const int smallest = 2 + trial % 5;
    p.smallestCombination = static_cast<std::int16_t>(smallest);
    p.subsetRowCount =
        static_cast<std::int16_t>(trial == 5 ? 50 : kRowCounts[smallest]);  // 50: inside the 4-block
    std::uniform_int_distribution<int> factor(1, 3);
    // Every other run lets single sixes and fives reject.
    p.exclusionFactors[6] = static_cast<std::int16_t>(trial % 2 == 0 ? 1 : factor(rng));
    p.exclusionFactors[5] = static_cast<std::int16_t>(trial % 2 == 0 ? 1 : factor(rng));
    p.exclusionFactors[4] = static_cast<std::int16_t>(factor(rng));
    p.exclusionFactors[3] = static_cast<std::int16_t>(factor(rng));
    p.exclusionFactors[2] = static_cast<std::int16_t>(factor(rng));
    const int range = drawCount - trial % 3;
    // Removed numbers outside the pool, and in every other run one inside.
    ReducedSet removed = {static_cast<std::int16_t>(numbers[20]), static_cast<std::int16_t>(numbers[30])};
    if (trial % 2 == 1) removed.push_back(static_cast<std::int16_t>(pool[0]));

    const LineSpace space(history, tables, p, history.drawCount() - range, range);
    const LineSpaceCounts counts = space.count(removed);
    const LineSpaceCounts literal = literalLineSpace(history, tables, p, range, pool, removed);
    EXPECT_EQ(counts, literal) << "trial " << trial;
    EXPECT_EQ(counts.total(), kLineCount);
    for (int k = 2; k <= 6; ++k)
      rejectedAt[static_cast<std::size_t>(k)] += counts.rejectedAtSize[static_cast<std::size_t>(k)];
  }
  // Rejections at every size were compared, not only passes.
  for (int k = 2; k <= 6; ++k) EXPECT_GT(rejectedAt[static_cast<std::size_t>(k)], 0) << "size " << k;
}

// Line by line against the program's own test: with every other number
// removed, the count leaves one line, and its class must be the size that
// ExclusionTest::rejection records.
TEST(LineSpaceOracle, EachLineIsCountedAtTheSizeTheTestRecords) {
  SubsetTables tables;
  tables.fill();
  std::mt19937 rng(4913);
  int rejectedLines = 0;
  int sampled = 0;
  for (int trial = 0; trial < 40; ++trial) {
    const int pool = std::uniform_int_distribution<int>(9, 14)(rng);
    const int drawCount = std::uniform_int_distribution<int>(1, 30)(rng);
    const DrawHistory history = randomHistory(rng, pool, drawCount, 4);
    const ProgramParameters p = randomParameters(rng, trial, 7);
    const int range = std::uniform_int_distribution<int>(0, drawCount)(rng);

    const ExclusionTest test(history, tables, p, drawCount - range, range);
    const LineSpace space(history, tables, p, drawCount - range, range);
    for (int i = 0; i < 25; ++i) {
      const Game line = randomCandidate(rng, i % 5 == 0 ? 49 : pool);
      const int expected = rejectingSize(test.rejection(line));
      ASSERT_EQ(classOfOnlyLine(space, line), expected)
          << "trial " << trial << " " << describe(line, test.rejection(line));
      rejectedLines += expected != 0 ? 1 : 0;
      ++sampled;
    }
  }
  EXPECT_GT(rejectedLines, sampled / 5);
  EXPECT_LT(rejectedLines, sampled * 4 / 5);
}

// The same on the real draws up to 2013 and since, at KOMBINATION 2.
TEST(LineSpaceOracle, MixedHistoryIsCountedAtTheSizeTheTestRecords) {
  const auto mixed = testing::realMixedHistory(testing::Edition::saturday);
  if (!mixed) GTEST_SKIP() << lotto49::testing::kNoSharedData;
  SubsetTables tables;
  tables.fill();
  ProgramParameters p;
  p.smallestCombination = 2;
  p.subsetRowCount = 119;
  p.exclusionFactors[6] = 1;
  p.exclusionFactors[5] = 1;
  p.exclusionFactors[4] = 2;
  p.exclusionFactors[3] = 6;
  p.exclusionFactors[2] = 40;
  const int range = mixed->drawCount();
  const ExclusionTest test(*mixed, tables, p, 0, range);
  const LineSpace space(*mixed, tables, p, 0, range);
  std::mt19937 rng(1742);
  std::array<int, 7> bySize{};
  for (int i = 0; i < 300; ++i) {
    const Game line = randomCandidate(rng, 49);
    const int expected = rejectingSize(test.rejection(line));
    ASSERT_EQ(classOfOnlyLine(space, line), expected) << describe(line, test.rejection(line));
    ++bySize[static_cast<std::size_t>(expected)];
  }
  EXPECT_GT(bySize[0], 0);
  EXPECT_GT(bySize[2] + bySize[3] + bySize[4], 0);
}

}  // namespace
}  // namespace lotto49
