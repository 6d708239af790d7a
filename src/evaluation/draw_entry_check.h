#pragma once
// The checks of the draw entry form after "J", in their fixed order. They may
// change the fields: the six winning numbers are sorted in place once they
// are all in range, and an impossible day of the month clears the month.
#include "console/form_fields.h"

namespace lotto49 {

inline constexpr int kDayEntry = 8;
inline constexpr int kMonthEntry = 9;

// Runs the checks on entries 1..9 and stops at the first that fails; returns
// whether all passed.
bool checkDrawEntry(EntryFields& fields);

// Both day and month are non-zero.
bool hasDate(const EntryFields& fields);

}  // namespace lotto49
