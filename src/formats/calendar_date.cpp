/*
 * Checks calendar dates and converts them between three forms: fields, a count of days, and text.
 * The two count conversions undo each other by working in eras of 400 years, which have 146097
 * days each, and the weekday is taken from the count. Parsing cuts fixed positions out of the text
 * and leaves the verdict on the numbers to the same check that callers use.
 */
#include "formats/calendar_date.h"

#include "formats/date_time.h"

namespace lotto49 {

namespace {

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1..12, as it indexes the table; isRealDate tests it before calling here.
int daysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// A non-digit gives -1, which lies below every lower bound in isRealDate, so the parser needs no
// error path of its own.
int digitsValue(std::string_view text) {
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

bool isRealDate(const CalendarDate& date) {
  return date.year >= 1900 && date.year <= 2999 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
         date.day <= daysInMonth(date.year, date.month);
}

// The days-from-civil count of the proleptic Gregorian calendar, with March
// as the first month of the year so that the leap day ends it.
int dayNumber(const CalendarDate& date) {
  const int y = date.month <= 2 ? date.year - 1 : date.year;
  // Integer division rounds toward zero; the shift by 399 makes negative years round down, so
  // yearOfEra stays in 0..399.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yearOfEra = y - era * 400;
  const int monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;
  const int dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 1 January 1970 counts as year 1969 from March: era 4, yearOfEra 369, dayOfYear 306, dayOfEra
  // 135080. 584388 + 135080 - 719468 gives 0.
  return era * 146097 + dayOfEra - 719468;
}

CalendarDate dateOfDayNumber(int days) {
  const int z = days + 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int dayOfEra = z - era * 146097;
  // Takes the leap days out before dividing by 365. The last term matters only on an era's final
  // day: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
  const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int monthFromMarch = (5 * dayOfYear + 2) / 153;
  CalendarDate date;
  date.day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
  date.month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
  // January and February close the year that began in March, so their calendar year is one higher.
  date.year = yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0);
  return date;
}

int weekday(const CalendarDate& date) {
  // 1 January 1970 was a Thursday.
  const int days = dayNumber(date);
  // The remainder is negative for days before 1970, hence the added 7: -5198 leaves -4, then 3,
  // and 3 + 4 wraps to 0, a Sunday.
  return ((days % 7) + 7 + 4) % 7;
}

std::string formatCalendarDate(const CalendarDate& date) {
  return twoDigits(date.day) + "-" + twoDigits(date.month) + "-" + std::to_string(date.year);
}

std::optional<CalendarDate> parseCalendarDate(std::string_view text) {
  if (text.size() != 10) return std::nullopt;
  const char separator = text[2];
  if ((separator != '-' && separator != '.') || text[5] != separator) return std::nullopt;
  // The fields are initialised as year, month, day, while the text has the day first.
  const CalendarDate date{digitsValue(text.substr(6, 4)), digitsValue(text.substr(3, 2)),
                          digitsValue(text.substr(0, 2))};
  if (!isRealDate(date)) return std::nullopt;
  return date;
}

}  // namespace lotto49
