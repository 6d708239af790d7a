/*
 * Checks the date functions against tables of inputs and expected results, where an expected
 * nullopt means that the text must be refused. Parsing, weekday calculation and output are tested
 * separately, and germanDate also labels failures in the weekday table. The rows sit at the edges
 * of the rules, such as leap years, digit counts and the turn of the century, so a change to a
 * rule should show up as a single failing row.
 */
#include "archive_date.h"

#include <gtest/gtest.h>

namespace lotto49::importer {
namespace {

TEST(ArchiveDate, ReadsBothFormsAndRefusesAnythingElse) {
  struct Case {
    const char* text;
    std::optional<ArchiveDate> expected;
    // Rows without a third value run with 0, which makes the parser refuse two-digit years.
    int currentYear = 0;
  };
  // Some rows differ in one detail: 29.02 exists in 2000 but not in 1900, and "Sa.04.05.2013" has
  // the separator that "Sa04.05.2013" lacks.
  const Case cases[] = {
      {"07.12.1991", ArchiveDate{1991, 12, 7}},
      {"7.2.2004", ArchiveDate{2004, 2, 7}},
      {"4.5.2013", ArchiveDate{2013, 5, 4}},
      {"1991-12-07", ArchiveDate{1991, 12, 7}},
      {"2013-05-04T19:25:00", ArchiveDate{2013, 5, 4}},
      {"2013-05-04T00:00:00Z", ArchiveDate{2013, 5, 4}},
      {"2013-05-04T00:00:00+02:00", ArchiveDate{2013, 5, 4}},
      {"2013-05-04Z", ArchiveDate{2013, 5, 4}},
      {"2013-05-04 19:25", ArchiveDate{2013, 5, 4}},
      {"04.05.2013 19:25", ArchiveDate{2013, 5, 4}},
      {" 04.05.2013 ", ArchiveDate{2013, 5, 4}},
      {"04.05.2013 Uhr", std::nullopt},
      {"29.02.2000", ArchiveDate{2000, 2, 29}},
      {"29.02.1900", std::nullopt},  // not a leap year
      {"31.04.2013", std::nullopt},
      {"00.01.2013", std::nullopt},
      {"01.13.2013", std::nullopt},
      {"2013-5-4", std::nullopt},
      {"04.05.2013x", std::nullopt},
      {"123.05.2013", std::nullopt},
      {"04-05-2013", std::nullopt},  // the date file's form is not an archive form
      {"", std::nullopt},
      // Two-digit years only with a current year to decide the century.
      {"04.05.13", std::nullopt},
      {"04.05.13", ArchiveDate{2013, 5, 4}, 2026},
      {"4.5.26", ArchiveDate{2026, 5, 4}, 2026},  // the current year's own digits
      {"07.12.91", ArchiveDate{1991, 12, 7}, 2026},
      {"07.12.27", ArchiveDate{1927, 12, 7}, 2026},
      {"04.05.201", std::nullopt, 2026},
      {"2013-05-04", ArchiveDate{2013, 5, 4}, 2026},
      // A weekday in front must be the date's own.
      {"Sa, 04.05.2013", ArchiveDate{2013, 5, 4}},
      {"Sa. 04.05.2013", ArchiveDate{2013, 5, 4}},
      {"Sa.04.05.2013", ArchiveDate{2013, 5, 4}},
      {"Samstag, 04.05.2013", ArchiveDate{2013, 5, 4}},
      {"SAMSTAG 4.5.2013", ArchiveDate{2013, 5, 4}},
      {"Sat, 2013-05-04", ArchiveDate{2013, 5, 4}},
      {"Mi 01.05.2013", ArchiveDate{2013, 5, 1}},
      {"Mittwoch, 01.05.2013", ArchiveDate{2013, 5, 1}},
      {"Wed, 01.05.2013", ArchiveDate{2013, 5, 1}},
      {"Sa, 04.05.13", ArchiveDate{2013, 5, 4}, 2026},
      {"Mi, 04.05.2013", std::nullopt},  // 04.05.2013 was a Saturday
      {"Sa04.05.2013", std::nullopt},
      {"Xy, 04.05.2013", std::nullopt},
      {"Sa,", std::nullopt},
  };
  for (const Case& c : cases) {
    // The year is printed too, because "04.05.13" appears with and without one.
    EXPECT_EQ(parseArchiveDate(c.text, c.currentYear), c.expected) << c.text << " in " << c.currentYear;
  }
}

TEST(ArchiveDate, ReadsTheDateFileLine) {
  // The parentheses around the expected date keep the macro from splitting its arguments at the
  // commas inside the braces.
  EXPECT_EQ(parseDateFileLine("04-05-2013\r\n"), (ArchiveDate{2013, 5, 4}));
  EXPECT_EQ(parseDateFileLine("04-05-2013"), (ArchiveDate{2013, 5, 4}));
  // One-digit days and months are allowed in archives but not in this line.
  EXPECT_EQ(parseDateFileLine("4-5-2013"), std::nullopt);
  EXPECT_EQ(parseDateFileLine("31-02-2013"), std::nullopt);
  EXPECT_EQ(parseDateFileLine(""), std::nullopt);
}

TEST(ArchiveDate, KnowsTheWeekday) {
  struct Case {
    ArchiveDate date;
    int weekday;
  };
  // 2000-03-01 follows a leap day in a year divisible by 100, 1970-01-01 is day 0 of the
  // calculation, and 1955 gives a negative day count.
  const Case cases[] = {
      {{1991, 12, 7}, kSaturday}, {{1991, 12, 4}, kWednesday}, {{2013, 5, 4}, kSaturday},
      {{2000, 3, 1}, kWednesday}, {{2024, 2, 29}, 4},          {{1970, 1, 1}, 4},
      {{1955, 10, 9}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(weekday(c.date), c.weekday) << germanDate(c.date);
  }
}

TEST(ArchiveDate, WritesDatesWithLeadingZeros) {
  EXPECT_EQ(germanDate({2013, 5, 4}), "04.05.2013");
  EXPECT_EQ(dateFileLine({2013, 5, 4}), "04-05-2013\r\n");
  // A two-digit day and month must come out without extra padding.
  EXPECT_EQ(dateFileLine({1991, 12, 21}), "21-12-1991\r\n");
}

}  // namespace
}  // namespace lotto49::importer
