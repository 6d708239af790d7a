/*
 * Builds a small history and a check by hand and compares the cumulative points with sums worked
 * out in advance.
 */
#include "tickets/money_balance.h"

#include <gtest/gtest.h>

namespace lotto49 {
namespace {

TEST(MoneyBalance, AddsUpStakesFeesAndWinningsDateByDate) {
  DatedHistory history;
  for (const CalendarDate date :
       {CalendarDate{2021, 1, 2}, CalendarDate{2021, 1, 9}, CalendarDate{2021, 1, 16}}) {
    DatedDraw draw;
    draw.date = date;
    history.draws.push_back(draw);
  }
  BookCheck check;
  TicketCheck first;
  first.totals.fees = 50;
  first.draws = {{.drawIndex = 0, .stake = 120, .won = 0}, {.drawIndex = 1, .stake = 120, .won = 600}};
  TicketCheck second;
  second.draws = {{.drawIndex = 1, .stake = 240, .won = 0}};
  // The ticket without draws in the middle must add neither money nor a point.
  check.tickets = {first, TicketCheck{}, second};
  const std::vector<BalancePoint> points = cumulativeBalance(check, history);
  // 120 + 50 fee = 170 on the first date; 170 + 120 + 240 = 530 on the second, against 600 won.
  const std::vector<BalancePoint> expected{{{2021, 1, 2}, 170, 0}, {{2021, 1, 9}, 530, 600}};
  EXPECT_EQ(points, expected) << "no point for the draw nobody played";
  EXPECT_EQ(points.back().net(), 70);
}

}  // namespace
}  // namespace lotto49
