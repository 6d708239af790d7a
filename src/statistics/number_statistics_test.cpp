// The counts behind the charts, against histories counted by hand.
#include "statistics/number_statistics.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/draw_history.h"

namespace lotto49 {
namespace {

// Four draws, oldest first; the last two have no supplementary number. The
// Superzahl file knows only the third draw's Superzahl (5).
//   1:  1  2  3  4  5  6 | 7
//   2:  1  8  9 10 11 12 | 13
//   3:  2  8 20 30 40 49 | 99   Superzahl 5
//   4:  1  2  3 20 21 22 | 99   Superzahl unknown (the file ends before it)
DrawHistory fourDraws() {
  return parseHistory(
      " 1  2  3  4  5  6  7 \r\n"
      " 1  8  9 10 11 12 13 \r\n"
      " 2  8 20 30 40 49 99 \r\n"
      " 1  2  3 20 21 22 99 \r\n",
      "fsa49.dat");
}
const SuperzahlList kSuperzahlen{99, 99, 5};

TEST(NumberStatistics, CountsGapsAndSuperzahlenAsCountedByHand) {
  struct Expected {
    int number, count, currentGap, longestGap;
  };
  // 7 and 13 were only supplementary numbers: never counted, absent throughout.
  const Expected table[] = {{1, 3, 0, 1},  {2, 3, 0, 1},  {3, 2, 0, 2},  {4, 1, 3, 3},
                            {7, 0, 4, 4},  {8, 2, 1, 1},  {13, 0, 4, 4}, {20, 2, 0, 2},
                            {49, 1, 1, 2}, {48, 0, 4, 4}, {22, 1, 0, 3}, {12, 1, 2, 2}};
  for (int range : {0, 4, 5, -1}) {  // outside 1..drawCount: the whole history
    const NumberStatistics s = numberStatistics(fourDraws(), kSuperzahlen, range);
    EXPECT_EQ(s.firstRow, 1);
    EXPECT_EQ(s.lastRow, 4);
    for (const Expected& e : table) {
      SCOPED_TRACE("number " + std::to_string(e.number) + ", range " + std::to_string(range));
      const auto n = static_cast<std::size_t>(e.number);
      EXPECT_EQ(s.count[n], e.count);
      EXPECT_EQ(s.currentGap[n], e.currentGap);
      EXPECT_EQ(s.longestGap[n], e.longestGap);
    }
    int total = 0;
    for (int n = 1; n <= 49; ++n) total += s.count[static_cast<std::size_t>(n)];
    EXPECT_EQ(total, 24);
    EXPECT_EQ(s.superzahlDraws, 1);
    EXPECT_EQ(s.superzahlCount[5], 1);
  }
}

TEST(NumberStatistics, ARangeOfTheNewestDrawsLooksAtThoseAlone) {
  const NumberStatistics s = numberStatistics(fourDraws(), kSuperzahlen, 2);
  EXPECT_EQ(s.firstRow, 3);
  EXPECT_EQ(s.draws(), 2);
  EXPECT_EQ(s.count[1], 1);
  EXPECT_EQ(s.count[20], 2);
  EXPECT_EQ(s.count[4], 0);
  EXPECT_EQ(s.currentGap[4], 2);  // the range knows nothing older
  EXPECT_EQ(s.longestGap[4], 2);
  EXPECT_EQ(s.currentGap[49], 1);
  EXPECT_EQ(s.longestGap[1], 1);
  EXPECT_EQ(s.superzahlDraws, 1);
  // A Superzahl list longer than the history has its extra entries ignored.
  const NumberStatistics longer = numberStatistics(fourDraws(), {99, 99, 5, 0, 3, 3}, 0);
  EXPECT_EQ(longer.superzahlDraws, 2);
  EXPECT_EQ(longer.superzahlCount[0], 1);
  EXPECT_EQ(longer.superzahlCount[3], 0);
}

TEST(NumberStatistics, NinetyNineIsNeverANumber) {
  const DrawHistory history = parseHistory(" 1  2  3  4  5 99 99 \r\n", "fsa49.dat");
  const NumberStatistics s = numberStatistics(history, {}, 0);
  int total = 0;
  for (int n = 1; n <= 49; ++n) total += s.count[static_cast<std::size_t>(n)];
  EXPECT_EQ(total, 5);
  EXPECT_EQ(s.superzahlDraws, 0);
}

}  // namespace
}  // namespace lotto49
