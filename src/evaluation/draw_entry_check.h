#pragma once
// The checks of the draw entry form after "J". They may change the fields:
// the six winning numbers are sorted in place once all seven numbers are in
// range, and an impossible day of the month clears the month.
#include <optional>

#include "console/form_cycle.h"
#include "console/form_fields.h"
#include "evaluation/win_counting.h"

namespace lotto49 {

// Entries 1..6 are the winning numbers.
inline constexpr int kSupplementaryEntry = 7;
inline constexpr int kDayEntry = 8;
inline constexpr int kMonthEntry = 9;

// Checks entries 1..9 and the two digits of a draw without a supplementary
// number; returns the first refused field in the order the form edits them
// ("3. GEWINNZAHL (1 - 49)", "GEWINNZAHL 5 doppelt", "TAG (1 - 29) im
// Februar"), or nothing when the draw is accepted. Entry 7 is the
// supplementary number 1..49, or 0 for a draw without one (every draw since
// 4 May 2013); a day or month of 0 means no date.
std::optional<Refusal> refusedDrawEntryField(EntryFields& fields, Digit superzahl = {},
                                             Digit ticketDigit = {});

// Entry 7 is 0: the draw has no supplementary number, and the form takes its
// Superzahl and the ticket digit instead.
bool withoutSupplementary(const EntryFields& fields);

// Both day and month are non-zero.
bool hasDate(const EntryFields& fields);
// Day and month back to 0: no date.
void clearDate(EntryFields& fields);

}  // namespace lotto49
