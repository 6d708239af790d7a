// The filters of the generation against their literal counting: the filter
// itself (line by line and for the walk over all lines), the runs of the
// generation with filters against the literal run, and the runs without
// filters, which must give the games they always gave.
#include <gtest/gtest.h>

#include <random>

#include "generation/exclusion_check.h"
#include "generation/filtered_line_space.h"
#include "generation/generation_run.h"
#include "generation/line_space.h"
#include "generation/subset_tables.h"
#include "oracle/generation_oracle.h"
#include "patterns/line_filter.h"
#include "patterns/popularity_score.h"
#include "support/generated_history.h"

namespace lotto49 {
namespace {

LineFilters filtersOf(int sumFrom, int sumTo, int oddFrom, int oddTo, int lowFrom, int lowTo, int run,
                      int decades, int repeats, int popularity) {
  return LineFilters{sumFrom, sumTo, oddFrom, oddTo, lowFrom, lowTo, run, decades, repeats, popularity};
}

// Each filter alone at a bound that matters, a few together, and popularity
// limits both loose and tight.
const LineFilters kFilterSets[] = {
    filtersOf(100, 200, 0, 6, 0, 6, 6, 1, 6, 0), filtersOf(21, 279, 2, 4, 0, 6, 6, 1, 6, 0),
    filtersOf(21, 279, 0, 6, 3, 3, 6, 1, 6, 0),  filtersOf(21, 279, 0, 6, 0, 6, 2, 1, 6, 0),
    filtersOf(21, 279, 0, 6, 0, 6, 1, 1, 6, 0),  filtersOf(21, 279, 0, 6, 0, 6, 6, 4, 6, 0),
    filtersOf(21, 279, 0, 6, 0, 6, 6, 1, 0, 0),  filtersOf(21, 279, 0, 6, 0, 6, 6, 1, 6, 110),
    filtersOf(21, 279, 0, 6, 0, 6, 6, 1, 6, 90), filtersOf(120, 180, 2, 4, 2, 4, 3, 3, 1, 150),
};

const Game kPrevious{3, 11, 12, 25, 38, 44};

// Four numbers of 3..49 at random, ascending: the larger numbers of a
// line whose two smallest are left to the walk.
std::array<int, 4> randomLarger(std::mt19937& rng) {
  std::vector<int> pool;
  for (int n = 3; n <= 49; ++n) pool.push_back(n);
  std::shuffle(pool.begin(), pool.end(), rng);
  std::array<int, 4> larger{};
  std::copy_n(pool.begin(), 4, larger.begin());
  std::sort(larger.begin(), larger.end());
  return larger;
}

TEST(LineFilterOracle, LinesAndSmallestNumbersAsTheLiteralFilter) {
  std::mt19937 rng(27);
  for (const LineFilters& f : kFilterSets) {
    const LineFilter filter(f, kPrevious);
    for (int sample = 0; sample < 3000; ++sample) {
      // Five larger numbers; the smallest one runs over all that fit below them.
      std::array<int, 5> larger{};
      std::vector<int> pool;
      for (int n = 2; n <= 49; ++n) pool.push_back(n);
      std::shuffle(pool.begin(), pool.end(), rng);
      std::copy_n(pool.begin(), 5, larger.begin());
      std::sort(larger.begin(), larger.end());
      const std::uint64_t candidates =
          std::uniform_int_distribution<std::uint64_t>()(rng) | 0x5555555555555554ULL;
      const std::uint64_t passing = filter.passingSmallest(larger, candidates);
      for (int x1 = 0; x1 <= 63; ++x1) {
        const bool bit = ((passing >> x1) & 1) != 0;
        if (x1 < 1 || x1 >= larger[0] || ((candidates >> x1) & 1) == 0) {
          ASSERT_FALSE(bit) << x1;
          continue;
        }
        const Game line{static_cast<std::int16_t>(x1),        static_cast<std::int16_t>(larger[0]),
                        static_cast<std::int16_t>(larger[1]), static_cast<std::int16_t>(larger[2]),
                        static_cast<std::int16_t>(larger[3]), static_cast<std::int16_t>(larger[4])};
        const bool literal = oracle::literalLineFilter(f, kPrevious, line);
        ASSERT_EQ(filter.passes(line), literal) << ::testing::PrintToString(line);
        ASSERT_EQ(bit, literal) << ::testing::PrintToString(line);
      }
    }
  }
}

// The walk over all lines decides "no popular lines" on bounds and scores
// literally only the lines too close to the limit: four larger numbers at a
// time, every second and smallest number below them, at limits from loose
// to tight and at the score of the lines themselves (where a line is only
// just within or just over the limit); alone, and after a range of the sum
// (the walk then bounds each second smallest number first).
TEST(LineFilterOracle, PopularLinesAsTheLiteralScore) {
  std::mt19937 rng(49);
  std::vector<int> limits = {90, 100, 115, 130, 150, 250};
  for (const Game& line : {Game{1, 2, 3, 4, 5, 6}, Game{3, 7, 9, 12, 19, 31}, Game{5, 12, 19, 26, 33, 40},
                           Game{2, 11, 23, 30, 41, 48}})
    for (const double below : {0.0, 1.0})
      limits.push_back(static_cast<int>(popularityScore(line, kPrevious) * 100 - below));
  std::vector<LineFilters> filterSets;
  for (const int limit : limits) {
    LineFilters f;
    f.mostPopularity = limit;
    filterSets.push_back(f);
    f.sumFrom = 60;
    f.sumTo = 200;
    filterSets.push_back(f);
  }
  for (const LineFilters& f : filterSets) {
    const int limit = f.mostPopularity;
    const LineFilter wide(f, kPrevious);
    LineFilter narrow(f, kPrevious);
    narrow.scoreOneLineAtATime();
    for (int sample = 0; sample < 60; ++sample) {
      // Eight lines at once (where the processor can) in even samples, one at a time in odd ones.
      const LineFilter& filter = sample % 2 == 0 ? wide : narrow;
      std::array<int, 4> larger = randomLarger(rng);
      if (sample % 3 == 0) larger = {larger[0] / 3 + 3, larger[0] / 3 + 4, larger[0] / 3 + 5, larger[3]};
      LinePart part;
      PopularPart popular;
      for (std::size_t i = larger.size(); i-- > 0;) {
        part = filter.withSmaller(part, larger[i]);
        popular = filter.withSmaller(popular, part, larger[i]);
      }
      const std::uint64_t numbers = 0x3fffffffffffeULL & ~(std::uint64_t{1} << (sample % 7 + 1));
      std::array<std::uint64_t, 50> notPopular{};
      filter.notPopularBelow(part, popular, numbers, notPopular);
      for (int x2 = 2; x2 < larger[0]; ++x2) {
        if (((numbers >> x2) & 1) == 0) continue;
        for (int x1 = 1; x1 < x2; ++x1) {
          const Game line{static_cast<std::int16_t>(x1),        static_cast<std::int16_t>(x2),
                          static_cast<std::int16_t>(larger[0]), static_cast<std::int16_t>(larger[1]),
                          static_cast<std::int16_t>(larger[2]), static_cast<std::int16_t>(larger[3])};
          const bool literal = ((numbers >> x1) & 1) != 0 && oracle::literalLineFilter(f, kPrevious, line);
          ASSERT_EQ(((notPopular[static_cast<std::size_t>(x2)] >> x1) & 1) != 0, literal)
              << limit << " " << ::testing::PrintToString(line);
          if (((numbers >> x1) & 1) != 0) {
            ASSERT_EQ(filter.passes(line), literal);
          }
        }
      }
    }
  }
}

// The weights of a fit may have any sign and size: the bounds of the walk
// must hold for each. The shipped weights, all of them turned round, and
// single weights turned round and made larger, against the literal score
// with the same weights.
TEST(LineFilterOracle, PopularLinesForWeightsOfAnySign) {
  std::vector<PopularityWeights> weightSets = {shippedPopularityWeights()};
  PopularityWeights turned = shippedPopularityWeights();
  for (double& w : turned.weights) w = -w;
  weightSets.push_back(turned);
  const std::pair<PopularityFeature, double> changed[] = {
      {PopularityFeature::lowSum, -1},         {PopularityFeature::lowSum, -20},
      {PopularityFeature::birthdays, -3},      {PopularityFeature::sequence, -3},
      {PopularityFeature::slipNeighbours, -3}, {PopularityFeature::slipRow, -3}};
  for (const auto& [feature, factor] : changed) {
    PopularityWeights one = shippedPopularityWeights();
    one.weights[static_cast<std::size_t>(feature)] *= factor;
    weightSets.push_back(one);
  }
  std::mt19937 rng(7);
  for (PopularityWeights& w : weightSets) {
    w.logMean = popularityLogMean(w.weights);
    for (const int limit : {60, 100, 140}) {
      LineFilters f;
      f.mostPopularity = limit;
      const LineFilter wide(f, kPrevious, w);
      LineFilter narrow(f, kPrevious, w);
      narrow.scoreOneLineAtATime();
      for (int sample = 0; sample < 40; ++sample) {
        const LineFilter& filter = sample % 2 == 0 ? wide : narrow;
        const std::array<int, 4> larger = randomLarger(rng);
        LinePart part;
        PopularPart popular;
        for (std::size_t i = larger.size(); i-- > 0;) {
          part = filter.withSmaller(part, larger[i]);
          popular = filter.withSmaller(popular, part, larger[i]);
        }
        const std::uint64_t numbers = 0x3fffffffffffeULL;
        std::array<std::uint64_t, 50> notPopular{};
        filter.notPopularBelow(part, popular, numbers, notPopular);
        for (int x2 = 2; x2 < larger[0]; ++x2) {
          for (int x1 = 1; x1 < x2; ++x1) {
            const Game line{static_cast<std::int16_t>(x1),        static_cast<std::int16_t>(x2),
                            static_cast<std::int16_t>(larger[0]), static_cast<std::int16_t>(larger[1]),
                            static_cast<std::int16_t>(larger[2]), static_cast<std::int16_t>(larger[3])};
            const bool literal = popularityScore(w, line, kPrevious) * 100 <= limit;
            ASSERT_EQ(((notPopular[static_cast<std::size_t>(x2)] >> x1) & 1) != 0, literal)
                << limit << " " << ::testing::PrintToString(line);
            ASSERT_EQ(filter.passes(line), literal) << limit << " " << ::testing::PrintToString(line);
          }
        }
      }
    }
  }
}

ProgramParameters runParameters(int games, int smallest, int factor) {
  ProgramParameters p;
  p.gameCount = static_cast<std::int16_t>(games);
  setSmallestCombination(p, smallest);
  p.exclusionRange = 40;
  p.exclusionFactors[6] = p.exclusionFactors[5] = p.exclusionFactors[4] = p.exclusionFactors[3] =
      p.exclusionFactors[2] = static_cast<std::int16_t>(factor);
  return p;
}

TEST(GenerationFilterOracle, GamesWithFiltersAsTheLiteralRun) {
  const DrawHistory history = testing::generatedHistory(60, 8);
  const ReducedSet reduced = {5, 17};
  for (const ProgramParameters& p : {runParameters(40, 3, 2), runParameters(300, 6, 1)}) {
    for (const LineFilters& f : kFilterSets) {
      GenerationPlan plan = planGeneration(p, history.drawCount(), GenerationChoice::menu2);
      plan.filters = f;
      const GenerationResult fast = generateGames(history, p, reduced, plan);
      const GenerationResult literal = oracle::literalGeneration(history, p, reduced, plan);
      EXPECT_EQ(fast.games, literal.games);
      EXPECT_EQ(fast.combinations, literal.combinations);
      EXPECT_EQ(fast.parameters.controlMode, literal.parameters.controlMode);
      EXPECT_FALSE(fast.games.empty());
      Game previous{};
      std::copy_n(history.rows[59].begin(), 6, previous.begin());
      for (const Game& g : fast.games) EXPECT_TRUE(oracle::literalLineFilter(f, previous, g));
    }
  }
}

TEST(GenerationFilterOracle, FiltersAtTheirBoundsGiveTheOldGames) {
  const DrawHistory history = testing::generatedHistory(60, 9);
  const ProgramParameters p = runParameters(120, 3, 2);
  const GenerationPlan plain = planGeneration(p, history.drawCount(), GenerationChoice::menu1);
  GenerationPlan bounds = plain;
  bounds.filters = filtersOf(21, 279, 0, 6, 0, 6, 6, 1, 6, 0);
  ASSERT_FALSE(bounds.filters.any());
  const GenerationResult without = generateGames(history, p, {}, plain);
  EXPECT_EQ(generateGames(history, p, {}, bounds).games, without.games);
  EXPECT_EQ(oracle::literalGeneration(history, p, {}, plain).games, without.games);
}

TEST(GenerationFilterOracle, AFilterNoLinePassesEndsTheRun) {
  const DrawHistory history = testing::generatedHistory(60, 9);
  const ProgramParameters p = runParameters(10, 6, 1);
  GenerationPlan plan = planGeneration(p, history.drawCount(), GenerationChoice::menu2);
  plan.filters =
      filtersOf(21, 21, 6, 6, 0, 6, 6, 1, 6, 0);  // only 1 2 3 4 5 6 sums to 21, and it is not all odd
  const GenerationResult fast = generateGames(history, p, {}, plan);
  EXPECT_TRUE(fast.games.empty());
  EXPECT_EQ(fast.games, oracle::literalGeneration(history, p, {}, plan).games);
}

TEST(FilteredLineSpace, WithoutFiltersTheCountOfTheLineSpace) {
  const DrawHistory history = testing::generatedHistory(80, 4);
  const ReducedSet removed = {1, 30};
  // Factor 1 from size 5 on: the five- and six-number combinations of the
  // range reject, and are read back through their keys.
  for (const ProgramParameters& q : {runParameters(10, 3, 2), runParameters(10, 5, 1)}) {
    const LineSpaceCounts plain = LineSpace(history, subsetTables(), q, 40, 40).count(removed);
    const FilteredLineSpaceCounts off = countFilteredLineSpace(history, subsetTables(), q, 40, 40, removed,
                                                               LineFilter(LineFilters{}, kPrevious));
    EXPECT_EQ(off.counts, plain);
    EXPECT_EQ(off.filtered, 0);
  }
  const ProgramParameters p = runParameters(10, 3, 2);
  const LineSpaceCounts plain = LineSpace(history, subsetTables(), p, 40, 40).count(removed);
  // Filters move lines from the others to their own count, never the reverse.
  const FilteredLineSpaceCounts on = countFilteredLineSpace(history, subsetTables(), p, 40, 40, removed,
                                                            LineFilter(kFilterSets[9], kPrevious));
  EXPECT_EQ(on.counts.removed, plain.removed);
  EXPECT_LE(on.counts.passed, plain.passed);
  EXPECT_LE(on.counts.rejected, plain.rejected);
  EXPECT_EQ(on.counts.passed + on.counts.rejected + on.filtered, plain.passed + plain.rejected);
  EXPECT_GT(on.filtered, 0);
}

// The filtered count against every line classified one by one: a removed
// number, the literal filter, then the exclusion test. The numbers of two
// draws of the range and a few others are kept and the rest removed, so
// that the lines left are few enough to classify one by one, and lines of
// the range's draws are among them (rejected at several sizes). Every
// filter set, and "no popular lines" at limits that cut through the lines
// left; the exponents of the score eight lines at once (where the
// processor can) and one at a time.
TEST(FilteredLineSpace, EveryLineAsTheLiteralFilterAndTest) {
  const DrawHistory history = testing::generatedHistory(80, 4);
  std::vector<int> kept = {1, 2, 7, 24, 25, 49};
  for (const std::size_t row : {std::size_t{45}, std::size_t{70}})
    for (std::size_t c = 0; c < 6; ++c) kept.push_back(history.rows[row][c]);
  std::sort(kept.begin(), kept.end());
  kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
  ReducedSet removed;
  for (int n = 1; n <= 49; ++n)
    if (!std::binary_search(kept.begin(), kept.end(), n)) removed.push_back(static_cast<std::int16_t>(n));
  std::vector<Game> lines;
  std::array<std::size_t, 6> at{0, 1, 2, 3, 4, 5};
  for (;;) {
    Game line{};
    for (std::size_t i = 0; i < 6; ++i) line[i] = static_cast<std::int16_t>(kept[at[i]]);
    lines.push_back(line);
    std::size_t i = 6;
    while (i > 0 && at[i - 1] == kept.size() - 6 + (i - 1)) --i;
    if (i == 0) break;
    ++at[i - 1];
    for (std::size_t j = i; j < 6; ++j) at[j] = at[j - 1] + 1;
  }
  std::vector<LineFilters> filterSets(std::begin(kFilterSets), std::end(kFilterSets));
  for (const std::size_t i : {std::size_t{0}, lines.size() / 3, lines.size() / 2}) {
    LineFilters f;
    f.mostPopularity = static_cast<int>(popularityScore(lines[i], kPrevious) * 100);
    filterSets.push_back(f);
  }
  LineFilters average;
  average.mostPopularity = 100;
  filterSets.push_back(average);

  // From KOMBINATION 2 on, the larger sizes at factor 1, so that lines are rejected at every size.
  ProgramParameters everySize = runParameters(10, 2, 1);
  everySize.exclusionFactors[3] = 2;
  everySize.exclusionFactors[2] = 4;
  std::array<std::int64_t, 7> rejectedAt{};
  for (const ProgramParameters& p : {runParameters(10, 3, 2), runParameters(10, 5, 1), everySize}) {
    const ExclusionTest test(history, subsetTables(), p, 40, 40);
    std::vector<int> sizes;  // per line the size of its rejection, 0 when it passes
    for (const Game& line : lines) {
      const auto rejection = test.rejection(line);
      sizes.push_back(rejection ? static_cast<int>(std::count_if(rejection->begin(), rejection->end(),
                                                                 [](std::int16_t n) { return n != 0; }))
                                : 0);
    }
    for (const LineFilters& f : filterSets) {
      FilteredLineSpaceCounts literal;
      literal.counts.removed = kLineCount - static_cast<std::int64_t>(lines.size());
      for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto size = static_cast<std::size_t>(sizes[i]);
        if (!oracle::literalLineFilter(f, kPrevious, lines[i])) {
          ++literal.filtered;
        } else if (size == 0) {
          ++literal.counts.passed;
        } else {
          ++literal.counts.rejectedAtSize[size];
          ++literal.counts.rejected;
        }
      }
      for (const bool wide : {true, false}) {
        LineFilter filter(f, kPrevious);
        if (!wide) filter.scoreOneLineAtATime();
        // Each copy of the walk (the fastest the processor has, and the others).
        for (const LineSpaceKernel kernel :
             {LineSpaceKernel::fastest, LineSpaceKernel::popcount, LineSpaceKernel::portable})
          EXPECT_EQ(countFilteredLineSpace(history, subsetTables(), p, 40, 40, removed, filter, kernel),
                    literal)
              << "popularity " << f.mostPopularity << ", sum " << f.sumFrom << ".." << f.sumTo
              << (wide ? "" : ", one line at a time") << ", kernel " << static_cast<int>(kernel);
      }
      for (int k = 2; k <= 6; ++k)
        rejectedAt[static_cast<std::size_t>(k)] += literal.counts.rejectedAtSize[static_cast<std::size_t>(k)];
    }
  }
  // Rejections at every size were compared, not only filters and passes.
  for (int k = 2; k <= 6; ++k) EXPECT_GT(rejectedAt[static_cast<std::size_t>(k)], 0) << "size " << k;
}

}  // namespace
}  // namespace lotto49
