/*
 * Checks the pattern and group counts on one small history whose results can be worked out by
 * hand. The draws are chosen so that the range, the draw before and the supplementary number each
 * change some expected figure.
 */
#include "patterns/pattern_counts.h"

#include <gtest/gtest.h>

namespace lotto49 {
namespace {

// reset gets the number of draws before the rows are assigned by index.
DrawHistory historyOf(const std::vector<Draw>& draws) {
  DrawHistory h;
  h.reset(static_cast<int>(draws.size()));
  for (std::size_t i = 0; i < draws.size(); ++i) h.rows[i] = draws[i];
  return h;
}

// Oldest draw first, with the supplementary number last in each. The longest runs are 6, 3 and 2.
const DrawHistory kHistory = historyOf({
    {1, 2, 3, 4, 5, 6, 7},
    {1, 2, 3, 10, 20, 30, 99},
    {2, 3, 11, 20, 30, 49, 99},
});

TEST(PatternCounts, CountTheRangeAndRepeatsFromTheDrawBefore) {
  const PatternCounts all = patternCounts(kHistory, 0);
  EXPECT_EQ(all.draws(), 3);
  EXPECT_EQ(all.drawsWithPrevious, 2);
  const PatternLaw& run = patternLaw(Pattern::longestRun);
  EXPECT_EQ(all.of(Pattern::longestRun)[static_cast<std::size_t>(6 - run.first)], 1);
  EXPECT_EQ(all.of(Pattern::longestRun)[static_cast<std::size_t>(3 - run.first)], 1);
  EXPECT_EQ(all.of(Pattern::longestRun)[static_cast<std::size_t>(2 - run.first)], 1);
  // 3 from the first draw, 4 from the second.
  const std::vector<int> repeats = all.of(Pattern::repeats);
  // Indexed without subtracting `first`, because a line can repeat no number at all and the law
  // therefore starts at 0.
  EXPECT_EQ(repeats[3], 1);
  EXPECT_EQ(repeats[4], 1);
  const PatternLaw& sum = patternLaw(Pattern::sum);
  EXPECT_EQ(all.of(Pattern::sum)[static_cast<std::size_t>(21 - sum.first)], 1);  // the 7 is not counted

  // Only the third draw is counted, yet its 2, 3, 20 and 30 are still found in the second, which
  // lies outside the range.
  const PatternCounts newest = patternCounts(kHistory, 1);
  EXPECT_EQ(newest.firstRow, 3);
  EXPECT_EQ(newest.drawsWithPrevious, 1);
  EXPECT_EQ(newest.of(Pattern::repeats)[4], 1);
}

TEST(GroupCounts, PairsAndTriplesInTheOrderOfTheNumbers) {
  const std::vector<NumberGroupCount> pairs = groupCounts(kHistory, 0, 2);
  ASSERT_EQ(pairs.size(), 1176U);
  EXPECT_EQ(pairs[0], (NumberGroupCount{{1, 2, 0}, 2}));
  EXPECT_EQ(pairs.back(), (NumberGroupCount{{48, 49, 0}, 0}));
  const std::vector<NumberGroupCount> triples = groupCounts(kHistory, 2, 3);
  ASSERT_EQ(triples.size(), 18424U);
  EXPECT_EQ(triples[0], (NumberGroupCount{{1, 2, 3}, 1}));  // the first draw is outside the range

  const GroupExtremes e = groupExtremes(pairs, 3);
  // 2 3 is in all three draws. Several pairs are in two, among them 20 30, so 1 2 and 1 3 win by
  // their place in the order.
  EXPECT_EQ(e.most, (std::vector<NumberGroupCount>{{{2, 3, 0}, 3}, {{1, 2, 0}, 2}, {{1, 3, 0}, 2}}));
  EXPECT_EQ(e.least[0], (NumberGroupCount{{1, 7, 0}, 0}));  // the supplementary number is no winning number
}

}  // namespace
}  // namespace lotto49
