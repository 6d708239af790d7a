#pragma once
// The checks of the draw entry form after "J", in their fixed order. They may
// change the fields: the six winning numbers are sorted in place once they
// are all in range, and an impossible day of the month clears the month.
#include "console/form_fields.h"
#include "evaluation/win_counting.h"

namespace lotto49 {

inline constexpr int kDayEntry = 8;
inline constexpr int kMonthEntry = 9;

// Runs the checks on entries 1..9 and the two digits of a draw without a
// supplementary number, and stops at the first that fails; returns whether
// all passed. Entry 7 is the supplementary number 1..49, or 0 for a draw
// without one (every draw since 4 May 2013).
bool checkDrawEntry(EntryFields& fields, Digit superzahl = {}, Digit ticketDigit = {});

// Entry 7 is 0: the draw has no supplementary number, and the form takes its
// Superzahl and the ticket digit instead.
bool withoutSupplementary(const EntryFields& fields);

// Both day and month are non-zero.
bool hasDate(const EntryFields& fields);

}  // namespace lotto49
