/*
 * Pins the day count to known dates, then walks two centuries to show that the two conversions
 * agree, and checks which texts the parser takes.
 */
#include "formats/calendar_date.h"

#include <gtest/gtest.h>

namespace lotto49 {
namespace {

TEST(CalendarDate, CountsDaysAndWeekdaysAcrossLeapYears) {
  struct Case {
    CalendarDate date;
    int days;
    int weekday;
  };
  // 1 March 1900 follows 28 February, as 1900 is no leap year, while 2000 has its 29th. The 1955
  // and 1900 rows also cover negative counts.
  const Case cases[] = {
      {{1970, 1, 1}, 0, 4},
      {{1955, 10, 9}, -5198, 0},
      {{2000, 2, 29}, 11016, 2},
      {{2013, 5, 4}, 15829, kSaturday},
      {{2020, 9, 23}, 18528, kWednesday},
      {{1900, 3, 1}, -25508, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dayNumber(c.date), c.days) << formatCalendarDate(c.date);
    EXPECT_EQ(weekday(c.date), c.weekday) << formatCalendarDate(c.date);
  }
  // Passes the century years 1900, 2000 and 2100. The ASSERTs stop at the first bad day, so one
  // error does not report thousands of times.
  for (int days = dayNumber({1900, 1, 1}); days <= dayNumber({2100, 12, 31}); ++days) {
    const CalendarDate date = dateOfDayNumber(days);
    ASSERT_TRUE(isRealDate(date)) << days;
    ASSERT_EQ(dayNumber(date), days);
  }
}

TEST(CalendarDate, ReadsOnlyRealDaysInEitherGermanForm) {
  EXPECT_EQ(parseCalendarDate("04-05-2013"), (CalendarDate{2013, 5, 4}));
  EXPECT_EQ(parseCalendarDate("29.02.2024"), (CalendarDate{2024, 2, 29}));
  EXPECT_EQ(formatCalendarDate({2013, 5, 4}), "04-05-2013");
  // Covers days that do not exist, missing digits, mixed separators, a letter, and a trailing
  // blank that breaks the length of ten.
  for (const char* text : {"29-02-2023", "31-04-2013", "00-05-2013", "4-5-2013", "04-05.2013", "04-05-13",
                           "04-13-2013", "0a-05-2013", "", "04-05-2013 "}) {
    EXPECT_FALSE(parseCalendarDate(text)) << text;
  }
}

}  // namespace
}  // namespace lotto49
