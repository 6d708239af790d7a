#pragma once
// The cumulative balance as a chart of block glyphs, for the screen and the
// printer: one column per stretch of draws, bars up from the zero line for a
// gain and down for a loss.
#include <vector>

#include "text/cp437.h"
#include "tickets/money_balance.h"

namespace lotto49 {

// `height` rows of `width` code page 437 characters (full blocks, a zero
// line of '-'), then one row with the first and the last date and the
// final net balance. Empty points give a single row saying there is none.
// REQUIRES: width >= 30, height >= 3.
std::vector<Bytes> balanceChart(const std::vector<BalancePoint>& points, int width, int height);

}  // namespace lotto49
