#pragma once
// The price of one field of 6 aus 49 on a draw date, and the chance of each
// winning class. The dates and their sources are in doc/sources.md.
#include <array>

#include "formats/calendar_date.h"
#include "formats/euro_amount.h"

namespace lotto49 {

// 0,75 EUR up to 3 May 2013, 1,00 EUR from 4 May 2013, 1,20 EUR from
// 23 September 2020.
Cents stakePerField(const CalendarDate& date);

// The chance that one random field with a random Superzahl digit wins class
// c = 1..9 of a draw since 4 May 2013 (index c - 1).
const std::array<double, 9>& superzahlClassChances();

}  // namespace lotto49
