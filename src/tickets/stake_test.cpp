#include "tickets/stake.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <sstream>

#include "formats/calendar_date.h"

namespace lotto49 {
namespace {

TEST(Stake, ChangesOnTheDaysOfThePriceChanges) {
  const struct {
    CalendarDate date;
    Cents price;
  } cases[] = {
      {{1991, 12, 7}, 75},  {{2013, 5, 1}, 75},   {{2013, 5, 3}, 75},   {{2013, 5, 4}, 100},
      {{2020, 9, 19}, 100}, {{2020, 9, 22}, 100}, {{2020, 9, 23}, 120}, {{2025, 12, 31}, 120},
  };
  for (const auto& c : cases) EXPECT_EQ(stakePerField(c.date), c.price) << formatCalendarDate(c.date);
}

TEST(Stake, ClassChancesAreTheOfficialOdds) {
  const std::array<double, 9>& chances = superzahlClassChances();
  EXPECT_NEAR(1 / chances[0], 139838160, 1);
  EXPECT_NEAR(1 / chances[8], 75.5, 0.1);
  EXPECT_NEAR(1 / std::accumulate(chances.begin(), chances.end(), 0.0), 31.4, 0.1);
}

// The fixed payout of class 9 is five times the price of a field; the
// archive shows it moving from 5,00 to 6,00 EUR exactly on the day the
// price rose, and the archive's first draw is the first at 1,00 EUR.
TEST(Stake, AgreesWithTheFixedPayoutOfThePayoutArchive) {
  const char* dir = std::getenv("LOTTO49_SHARED_DATA");
  std::ifstream in(std::string(dir ? dir : "../shared/data") + "/lotto-6aus49-quoten-2013-2025.csv");
  if (!in) GTEST_SKIP() << "the payout archive of ../shared/data is absent";
  std::string line;
  std::getline(in, line);
  int rows = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto date = parseCalendarDate(line.substr(0, 10));
    ASSERT_TRUE(date) << line;
    if (rows == 0) {
      EXPECT_EQ(*date, (CalendarDate{2013, 5, 4}));
    }
    const std::string lastClass = line.substr(line.rfind(';') + 1);
    EXPECT_EQ(lastClass, stakePerField(*date) == 120 ? "6,00" : "5,00") << line;
    ++rows;
  }
  EXPECT_EQ(rows, 1322);
}

}  // namespace
}  // namespace lotto49
