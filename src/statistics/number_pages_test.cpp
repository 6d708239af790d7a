// The texts of the number pages where a count of one takes the singular.
#include "statistics/number_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "text/cp437.h"

namespace lotto49 {
namespace {

std::string lineOf(const StatisticsPage& page, std::size_t index) {
  return toUtf8(page.lines.at(index).text);
}

TEST(NumberPages, CountsOfOneReadInTheSingular) {
  // 50 draws: every number came 6 times (inside the band 2..11) but 1, which
  // came 20 times; only 7 has been away for 23 draws or more.
  NumberStatistics fifty;
  fifty.firstRow = 1;
  fifty.lastRow = 50;
  fifty.count.fill(6);
  fifty.count[1] = 20;
  fifty.currentGap[7] = 30;
  fifty.longestGap[7] = 30;
  EXPECT_EQ(lineOf(frequencyPage(fifty), 2).rfind(" AUSSERHALB DES BANDES: 1 ZAHL (HERVORGEHOBEN),", 0), 0U)
      << lineOf(frequencyPage(fifty), 2);
  EXPECT_EQ(lineOf(gapPage(fifty), 2).rfind(" AB 23 ZIEHUNGEN (UNTER 5 % CHANCE JE ZAHL): 1 ZAHL,", 0), 0U)
      << lineOf(gapPage(fifty), 2);

  // A range of the newest draw alone.
  NumberStatistics one;
  one.firstRow = 5;
  one.lastRow = 5;
  EXPECT_EQ(lineOf(frequencyPage(one), 0), " GEWINNZAHLEN DER NEUESTEN 1 ZIEHUNG (ZIEHUNG 5 BIS 5)");
  EXPECT_EQ(lineOf(gapPage(one), 0), " LÜCKEN DER GEWINNZAHLEN IN DER NEUESTEN 1 ZIEHUNG (ZIEHUNG 5 BIS 5)");
  EXPECT_EQ(lineOf(superzahlPage(one), 0), " SUPERZAHL IN DER NEUESTEN 1 ZIEHUNG (ZIEHUNG 5 BIS 5)");
  // The plural stays as it was.
  EXPECT_EQ(lineOf(gapPage(fifty), 0),
            " LÜCKEN DER GEWINNZAHLEN IN DEN NEUESTEN 50 ZIEHUNGEN (ZIEHUNG 1 BIS 50)");
}

// Paper shows no highlight: the printout names the numbers outside the band
// and marks them with "*" under their labels; the screen has neither.
TEST(NumberPages, ThePrintoutMarksWhatTheScreenHighlights) {
  NumberStatistics fifty;
  fifty.firstRow = 1;
  fifty.lastRow = 50;
  fifty.count.fill(6);
  fifty.count[1] = 20;
  fifty.count[17] = 20;
  fifty.count[40] = 0;
  fifty.currentGap[7] = 30;
  fifty.longestGap[7] = 30;
  struct Case {
    const char* what;
    StatisticsPage page;
    std::string named;
    std::vector<int> marked;
  };
  const Case cases[] = {
      {"frequency",
       frequencyPage(fifty),
       " AUSSERHALB DES BANDES (* UNTER DER ZAHL): 1, 17, 40",
       {1, 17, 40}},
      {"gaps", gapPage(fifty), " SO LANGE NICHT GEZOGEN (* UNTER DER ZAHL): 7", {7}},
  };
  // The Superzahl digits outside the band, named and marked under their counts.
  fifty.superzahlDraws = 100;
  fifty.superzahlCount.fill(10);
  fifty.superzahlCount[3] = 30;
  const std::vector<Bytes> superzahl = pageText(superzahlPage(fifty));
  EXPECT_NE(std::find(superzahl.begin(), superzahl.end(), " AUSSERHALB DES BANDES (* UNTER DER ANZAHL): 3"),
            superzahl.end());
  EXPECT_EQ(superzahl.back().find('*'), superzahl[superzahl.size() - 2].find("30") - 3);

  for (const Case& c : cases) {
    const std::vector<Bytes> printed = pageText(c.page);
    std::vector<Bytes> shown;
    for (const PageLine& line : c.page.lines) {
      if (!line.printOnly) shown.push_back(line.text);
    }
    EXPECT_EQ(printed.size(), shown.size() + 2) << c.what;
    EXPECT_NE(std::find(printed.begin(), printed.end(), c.named), printed.end()) << c.what;
    // The marks stand under the units of the marked numbers' labels.
    const Bytes& units = printed[printed.size() - 2];
    const Bytes& marks = printed.back();
    std::vector<int> marked;
    for (std::size_t column = 0; column < marks.size(); ++column) {
      if (marks[column] != '*') continue;
      ASSERT_GT(column, 0U);
      const Bytes& tens = printed[printed.size() - 3];
      marked.push_back((tens[column] == ' ' ? 0 : tens[column] - '0') * 10 + (units[column] - '0'));
    }
    EXPECT_EQ(marked, c.marked) << c.what;
  }
}

}  // namespace
}  // namespace lotto49
