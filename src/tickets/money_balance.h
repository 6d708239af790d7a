#pragma once
// The cumulative balance of a checked book over time: what was staked and
// won up to each draw, for the chart and the printed list.
#include <vector>

#include "formats/calendar_date.h"
#include "formats/euro_amount.h"
#include "tickets/ticket_check.h"

namespace lotto49 {

struct BalancePoint {
  CalendarDate date;
  // Everything up to and including the draws of this date; the fee of a
  // ticket counts with its first draw.
  Cents staked = 0;
  Cents won = 0;
  Cents net() const { return won - staked; }
  friend bool operator==(const BalancePoint&, const BalancePoint&) = default;
};

// One point per date on which any ticket played, ascending.
std::vector<BalancePoint> cumulativeBalance(const BookCheck& check, const DatedHistory& history);

}  // namespace lotto49
