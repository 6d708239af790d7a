// The texts of the number pages where a count of one takes the singular.
#include "statistics/number_pages.h"

#include <gtest/gtest.h>

#include <string>

#include "text/cp437.h"

namespace lotto49 {
namespace {

std::string lineOf(const StatisticsPage& page, std::size_t index) { return toUtf8(page.lines.at(index).text); }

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
  EXPECT_EQ(lineOf(gapPage(fifty), 0), " LÜCKEN DER GEWINNZAHLEN IN DEN NEUESTEN 50 ZIEHUNGEN (ZIEHUNG 1 BIS 50)");
}

}  // namespace
}  // namespace lotto49
