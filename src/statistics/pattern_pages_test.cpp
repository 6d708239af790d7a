/*
 * Checks the pages as finished text: pageString joins the printed lines, and the tests look for
 * pieces of table rows in it, blanks included, so a shifted column fails as surely as a wrong
 * count. Where exact counts are expected, the history repeats one draw, which makes them easy to
 * work out by hand. The last test looks for such counts in the HTML report.
 */
#include "statistics/pattern_pages.h"

#include <gtest/gtest.h>

#include "statistics/html_report.h"
#include "support/generated_history.h"
#include "text/cp437.h"

namespace lotto49 {
namespace {

std::string pageString(const StatisticsPage& page) {
  std::string all;
  for (const Bytes& line : pageText(page)) all += line + "\n";
  return all;
}

TEST(PatternPages, EveryPageFitsTheScreenForSmallAndLargeRanges) {
  const DrawHistory history = testing::generatedHistory(9999, 7);
  for (const int range : {1, 2, 150, 9999}) {
    const std::vector<StatisticsPage> pages = patternPages(history, range);
    // Nine pages: pairs, triples and the seven patterns.
    ASSERT_EQ(pages.size(), 9U);
    for (const StatisticsPage& page : pages) {
      EXPECT_EQ(page.title.size(), 26U);
      EXPECT_LE(page.lines.size(), static_cast<std::size_t>(kPageLines)) << page.title;
      for (const PageLine& line : page.lines) {
        EXPECT_LE(line.text.size(), 80U) << range << " " << line.text;
        // Column is 1-based, so the last highlighted column is column + length - 1.
        for (const auto& [column, length] : line.emphasis) EXPECT_LE(column + length - 1, 80) << line.text;
      }
    }
  }
}

TEST(PatternPages, RowsShowCountExpectationAndBand) {
  // Every draw odd only: 6 odd numbers far above the band, 1..5 below theirs, 0 inside (its band starts at
  // 0).
  DrawHistory history;
  history.reset(200);
  for (Draw& d : history.rows) d = {1, 3, 5, 7, 9, 11, 99};
  // Range 0 takes in the whole history here: the row for 6 is expected to count all 200 draws.
  const std::string page = pageString(patternPage(Pattern::odd, patternCounts(history, 0)));
  // 200 draws x C(25, 6) / C(49, 6) = 2.5; the band of Binomial(200, 0.0127) is 0..6.
  EXPECT_NE(page.find("6         200      2,5           0-6 *"), std::string::npos) << page;
  // The line break right after the band checks that no star follows, since a count of 0 lies
  // within 0-5.
  EXPECT_NE(page.find("0           0      1,9           0-5\n"), std::string::npos) << page;
  EXPECT_NE(page.find("AUSSERHALB DES 95%-BANDES: 6 VON 7 WERTEN"), std::string::npos) << page;
}

TEST(PatternPages, GroupListsMostAndLeastWithTheirZScores) {
  DrawHistory history;
  history.reset(100);
  for (Draw& d : history.rows) d = {1, 2, 3, 4, 5, 6, 99};
  const std::string page = pageString(groupPage(2, groupCounts(history, 0, 2), 100));
  // The mean is 100 x 15 / 1176 = 1.276 and the deviation 1.122, so z = (100 - 1.276) / 1.122 =
  // 88.0. The pair 1 7 is the first one with no draw.
  EXPECT_NE(page.find("    1.   1  2               100 +88,0      1.   1  7"), std::string::npos) << page;
  // One draw holds C(6, 2) = 15 pairs, here each counted 100 times; the other pairs, at 0, stay
  // inside the band.
  EXPECT_NE(page.find("AUSSERHALB DES BANDES: 15 VON 1.176 PAARE"), std::string::npos) << page;
}

TEST(ExtremeBand, TheLargestOfManyCountsStandsAboveTheBandOfOne) {
  const ExtremeBand most = extremeBand(1000, 15.0 / 1176.0, 1176, true);
  const ExtremeBand least = extremeBand(1000, 15.0 / 1176.0, 1176, false);
  // One pair: mean 12.8, sd 3.5; the largest of 1,176 lies well above 20, the smallest below 5.
  EXPECT_GT(most.low, 20);
  EXPECT_LT(least.high, 5);
  EXPECT_LE(most.low, most.high);
  // With a single group the extreme is the count itself, so this is the lower end of the plain 95
  // % band: about 12.8 - 1.96 x 3.5.
  EXPECT_EQ(extremeBand(1000, 15.0 / 1176.0, 1, true).low, 6);
}

}  // namespace
}  // namespace lotto49

namespace lotto49 {
namespace {

TEST(PatternPages, TheWebPageCarriesEveryPatternWithItsCounts) {
  DrawHistory history;
  history.reset(200);
  for (Draw& d : history.rows) d = {1, 3, 5, 7, 9, 11, 99};
  const HtmlReport report{.drawCount = 200,
                          .numbers = numberStatistics(history, {}, 0),
                          .patterns = patternCounts(history, 0),
                          .pairs = groupCounts(history, 0, 2),
                          .triples = groupCounts(history, 0, 3)};
  const std::string page = htmlReport(report);
  for (int p = 0; p < 7; ++p)
    EXPECT_NE(page.find("id=\"muster-" + std::to_string(p) + "-chart\""), std::string::npos);
  // All six numbers are odd in each of the 200 draws.
  EXPECT_NE(page.find("data-label=\"6\" data-count=\"200\""), std::string::npos);
  EXPECT_NE(page.find("<span id=\"paare-aussen\">15</span>"), std::string::npos);
}

}  // namespace
}  // namespace lotto49
