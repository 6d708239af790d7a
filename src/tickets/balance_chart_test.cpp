/*
 * Checks the chart row by row: once with a few points around zero, where single blocks can be
 * compared, and once with far more points than columns.
 */
#include "tickets/balance_chart.h"

#include <gtest/gtest.h>

namespace lotto49 {
namespace {

TEST(BalanceChart, DrawsGainsAboveAndLossesBelowTheZeroLine) {
  // Net -2, -4, +4 euro over three Saturdays.
  const std::vector<BalancePoint> points{
      {{2021, 1, 2}, 200, 0}, {{2021, 1, 9}, 400, 0}, {{2021, 1, 16}, 600, 1000}};
  // The three balances of -200, -400 and 400 cents fall on rows 3, 4 and 0, so the third column
  // rises above the line while the first two hang below it.
  const std::vector<Bytes> rows = balanceChart(points, 30, 5);
  ASSERT_EQ(rows.size(), 6u);
  const char b = static_cast<char>(219);
  // high 400, low -400: the zero line is the middle row.
  EXPECT_EQ(rows[0].substr(0, 3), std::string("  ") + b);
  EXPECT_EQ(rows[1].substr(0, 3), std::string("  ") + b);
  EXPECT_EQ(rows[2].substr(0, 4), "---" + std::string("-"));
  EXPECT_EQ(rows[3].substr(0, 3), std::string(1, b) + b + ' ');
  EXPECT_EQ(rows[4].substr(0, 3), std::string(" ") + b + ' ');
  EXPECT_EQ(rows[0].size(), 30u);
  EXPECT_EQ(rows[5], "02-01-2021 bis 16-01-2021   Saldo 4,00 EUR   (max. 4,00 EUR, min. -4,00 EUR)");
  EXPECT_EQ(balanceChart({}, 30, 5).size(), 1u);
}

TEST(BalanceChart, SqueezesManyDrawsIntoTheWidth) {
  std::vector<BalancePoint> points;
  // One euro more is staked per draw and nothing won, so the balance falls steadily to -100000
  // cents and the zero line moves up to row 0.
  for (int i = 0; i < 1000; ++i) points.push_back({dateOfDayNumber(15829 + 7 * i), 100 * (i + 1), 0});
  const std::vector<Bytes> rows = balanceChart(points, 60, 8);
  ASSERT_EQ(rows.size(), 9u);
  for (std::size_t r = 0; r < 8; ++r) EXPECT_EQ(rows[r].size(), 60u);
  EXPECT_EQ(rows[0], std::string(60, '-')) << "never above zero";
  EXPECT_EQ(rows[7][59], static_cast<char>(219)) << "the last column reaches the lowest row";
}

}  // namespace
}  // namespace lotto49
