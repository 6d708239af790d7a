#pragma once
// A calendar day of the draws: the date of a history line, a ticket's first
// draw, a payout's draw. Counted as days since 1 January 1970 for comparisons
// and weeks; written as DD-MM-YYYY like the date file.
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace lotto49 {

struct CalendarDate {
  int year = 1970;
  int month = 1;
  int day = 1;
  // The defaulted comparison compares with a literal 0 inside, which
  // clang-tidy takes for a null pointer.
  friend auto operator<=>(const CalendarDate&,
                          const CalendarDate&) = default;  // NOLINT(modernize-use-nullptr)
};

// A day that exists in the Gregorian calendar (years 1900..2999).
bool isRealDate(const CalendarDate& date);
// Days since 1 January 1970 (negative before). REQUIRES: isRealDate(date).
int dayNumber(const CalendarDate& date);
CalendarDate dateOfDayNumber(int days);
// 0 Sunday .. 6 Saturday.
int weekday(const CalendarDate& date);
inline constexpr int kWednesday = 3;
inline constexpr int kSaturday = 6;

// "DD-MM-YYYY".
std::string formatCalendarDate(const CalendarDate& date);
// "DD-MM-YYYY" or "DD.MM.YYYY" (the German archives), strictly two, two and
// four digits of a real day; nullopt for anything else.
std::optional<CalendarDate> parseCalendarDate(std::string_view text);

}  // namespace lotto49
