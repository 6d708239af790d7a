/*
 * Checks what happens to a draw typed into the form, from refusal to storage. Rows of nine plain
 * integers are turned into a DrawEntry, passed through refusedDrawEntryField and turned back, so
 * that a case can compare both the refusal and the changes made to the entry. Further tests cover
 * the two digits, the test for a complete date, and the values an accepted entry hands on for
 * storing.
 */
#include "evaluation/draw_entry_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "evaluation/win_counting.h"

namespace lotto49 {
namespace {

using Entries = std::array<int, 9>;  // numbers 1..7, day, month

// The seventh entry 0 is a draw without a supplementary number.
DrawEntry entryOf(const Entries& entries, Digit superzahl = {}, Digit ticketDigit = {}) {
  // Fields 0 to 5 are the winning numbers, 6 the supplementary number, 7 the day and 8 the month.
  // Nothing is range-checked here, so that bad input reaches the code under test unchanged.
  DrawEntry entry;
  for (std::size_t i = 0; i < entry.numbers.size(); ++i) {
    entry.numbers[i] = static_cast<std::int16_t>(entries[i]);
  }
  if (entries[6] != 0) entry.supplementary = static_cast<std::int16_t>(entries[6]);
  entry.superzahl = superzahl;
  entry.ticketDigit = ticketDigit;
  entry.date = {.day = entries[7], .month = entries[8]};
  return entry;
}

// The reverse of entryOf for the nine fields; the Superzahl and the ticket digit are left out, so
// a change to them would not show in the comparison.
Entries entriesOf(const DrawEntry& entry) {
  Entries entries{};
  for (std::size_t i = 0; i < entry.numbers.size(); ++i) entries[i] = entry.numbers[i];
  // A missing supplementary number becomes 0 again, which matches the 0 that entryOf reads as
  // missing.
  entries[6] = entry.supplementary.value_or(0);
  entries[7] = entry.date.day;
  entries[8] = entry.date.month;
  return entries;
}

// The refused field as the form names it; empty when the draw is accepted.
std::string refusalText(const std::optional<Refusal>& refusal) {
  return refusal ? refusal->field : std::string{};
}

// Each case gives the input, the expected refusal and the fields expected afterwards. The last
// part matters because the check edits the entry even when it refuses it: it may have sorted the
// numbers or cleared the month.
TEST(RefusedDrawEntryField, NamesTheFirstAndLeavesTheFieldsAsShown) {
  struct Case {
    const char* what;
    Entries input;
    std::string refused;
    Entries after;
  };
  // Sorting needs all seven numbers in range. With 50 as the supplementary number the six stay as
  // typed; with 17 they are sorted first, and only then is 17 found among them. A repeat is found
  // either way: 5, 9, 5 is refused unsorted beside a 50 and sorted beside a 7. In the date cases
  // only a day too long for its month clears the month; day 32 or month 13 leaves both fields
  // alone.
  const Case cases[] = {
      {"all zero at the first visit",
       {0, 0, 0, 0, 0, 0, 0, 0, 0},
       "1. GEWINNZAHL (1 - 49)",
       {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"1 and 49 are numbers", {49, 2, 3, 4, 5, 6, 1, 0, 0}, "", {2, 3, 4, 5, 6, 49, 1, 0, 0}},
      {"50 is no number, nothing is sorted",
       {50, 2, 3, 4, 5, 1, 7, 0, 0},
       "1. GEWINNZAHL (1 - 49)",
       {50, 2, 3, 4, 5, 1, 7, 0, 0}},
      {"the field is named as typed, before sorting",
       {40, 3, 17, 0, 8, 31, 12, 0, 0},
       "4. GEWINNZAHL (1 - 49)",
       {40, 3, 17, 0, 8, 31, 12, 0, 0}},
      {"0: a draw without a supplementary number",
       {40, 3, 17, 22, 8, 31, 0, 0, 0},
       "",
       {3, 8, 17, 22, 31, 40, 0, 0, 0}},
      {"50 as supplementary number",
       {40, 3, 17, 22, 8, 31, 50, 0, 0},
       "7. Z-ZAHL (1 - 49)",
       {40, 3, 17, 22, 8, 31, 50, 0, 0}},
      {"a repeat among the winning numbers comes before the seventh field",
       {5, 9, 5, 1, 2, 3, 50, 0, 0},
       "GEWINNZAHL 5 doppelt",
       {5, 9, 5, 1, 2, 3, 50, 0, 0}},
      {"repeated winning numbers, sorted",
       {5, 9, 5, 1, 2, 3, 7, 0, 0},
       "GEWINNZAHL 5 doppelt",
       {1, 2, 3, 5, 5, 9, 7, 0, 0}},
      {"sorted also when the supplementary number repeats one",
       {40, 3, 17, 22, 8, 31, 17, 0, 0},
       "Z-ZAHL 17 ist auch GEWINNZAHL",
       {3, 8, 17, 22, 31, 40, 17, 0, 0}},
      {"supplementary equal to the largest",
       {40, 3, 17, 22, 8, 31, 40, 0, 0},
       "Z-ZAHL 40 ist auch GEWINNZAHL",
       {3, 8, 17, 22, 31, 40, 40, 0, 0}},
      {"29 February in any year", {1, 2, 3, 4, 5, 6, 7, 29, 2}, "", {1, 2, 3, 4, 5, 6, 7, 29, 2}},
      {"30 February clears the month",
       {1, 2, 3, 4, 5, 6, 7, 30, 2},
       "TAG (1 - 29) im Februar",
       {1, 2, 3, 4, 5, 6, 7, 30, 0}},
      {"31 April clears the month",
       {1, 2, 3, 4, 5, 6, 7, 31, 4},
       "TAG (1 - 30) im April",
       {1, 2, 3, 4, 5, 6, 7, 31, 0}},
      {"31 June", {1, 2, 3, 4, 5, 6, 7, 31, 6}, "TAG (1 - 30) im Juni", {1, 2, 3, 4, 5, 6, 7, 31, 0}},
      {"31 September",
       {1, 2, 3, 4, 5, 6, 7, 31, 9},
       "TAG (1 - 30) im September",
       {1, 2, 3, 4, 5, 6, 7, 31, 0}},
      {"31 November clears the month",
       {1, 2, 3, 4, 5, 6, 7, 31, 11},
       "TAG (1 - 30) im November",
       {1, 2, 3, 4, 5, 6, 7, 31, 0}},
      {"30 April", {1, 2, 3, 4, 5, 6, 7, 30, 4}, "", {1, 2, 3, 4, 5, 6, 7, 30, 4}},
      {"31 May", {1, 2, 3, 4, 5, 6, 7, 31, 5}, "", {1, 2, 3, 4, 5, 6, 7, 31, 5}},
      {"31 December", {1, 2, 3, 4, 5, 6, 7, 31, 12}, "", {1, 2, 3, 4, 5, 6, 7, 31, 12}},
      {"day 32 keeps its month", {1, 2, 3, 4, 5, 6, 7, 32, 1}, "TAG (1 - 31)", {1, 2, 3, 4, 5, 6, 7, 32, 1}},
      {"day 32 without a month", {1, 2, 3, 4, 5, 6, 7, 32, 0}, "TAG (1 - 31)", {1, 2, 3, 4, 5, 6, 7, 32, 0}},
      {"the day before the month",
       {1, 2, 3, 4, 5, 6, 7, 40, 13},
       "TAG (1 - 31)",
       {1, 2, 3, 4, 5, 6, 7, 40, 13}},
      {"month 13", {1, 2, 3, 4, 5, 6, 7, 1, 13}, "MONAT (1 - 12)", {1, 2, 3, 4, 5, 6, 7, 1, 13}},
      {"day without month", {1, 2, 3, 4, 5, 6, 7, 15, 0}, "", {1, 2, 3, 4, 5, 6, 7, 15, 0}},
      {"month without day", {1, 2, 3, 4, 5, 6, 7, 0, 7}, "", {1, 2, 3, 4, 5, 6, 7, 0, 7}},
      {"30 with month 0 is no date", {1, 2, 3, 4, 5, 6, 7, 30, 0}, "", {1, 2, 3, 4, 5, 6, 7, 30, 0}},
  };
  for (const auto& c : cases) {
    // A fresh entry for each case, since the check works on it in place.
    DrawEntry entry = entryOf(c.input);
    // This has to run before the next comparison, which looks at the entry as the check left it.
    EXPECT_EQ(refusalText(refusedDrawEntryField(entry)), c.refused) << c.what;
    EXPECT_EQ(entriesOf(entry), c.after) << c.what;
  }
}

// Covers the rule that a supplementary number switches the digit checks off, and the order of
// refusals: Superzahl, ticket digit, date.
TEST(RefusedDrawEntryField, DigitsCountOnlyWithoutASupplementary) {
  struct Case {
    int seventh;
    Digit superzahl;
    Digit ticketDigit;
    int day;
    std::string refused;
  };
  // An absent digit passes the range check, so a draw may be entered before either digit is known.
  const Digit empty;
  // The pair 10 and -1 appears twice: with 0 in the seventh field the Superzahl is refused, and
  // with 12 the same digits are accepted because they are not looked at.
  const Case cases[] = {
      {0, empty, empty, 7, ""},
      {0, 0, 0, 7, ""},
      {0, 9, empty, 7, ""},
      {0, empty, 9, 7, ""},
      {0, 10, 3, 7, "SUPERZAHL (0 - 9)"},
      {0, 3, -1, 7, "LOSNR.-ENDZIFFER (0 - 9)"},
      {0, 10, -1, 99, "SUPERZAHL (0 - 9)"},  // the digits come before the date
      {12, 10, -1, 7, ""},                   // not read for a draw with one
  };
  for (const auto& c : cases) {
    // Month 3 has 31 days, so day 7 passes and only day 99 could be refused.
    DrawEntry entry = entryOf({1, 2, 3, 4, 5, 6, c.seventh, c.day, 3}, c.superzahl, c.ticketDigit);
    // In the failure message 99 stands for an empty digit; no case uses it as a digit.
    EXPECT_EQ(refusalText(refusedDrawEntryField(entry)), c.refused)
        << c.seventh << " " << c.superzahl.value_or(99) << " " << c.ticketDigit.value_or(99);
  }
}

// The entry check accepts a day without a month and a month without a day, so given() is what
// tells a usable date from half of one.
TEST(HasDate, NeedsBothDayAndMonth) {
  EXPECT_TRUE(entryOf({1, 2, 3, 4, 5, 6, 7, 7, 3}).date.given());
  EXPECT_FALSE(entryOf({1, 2, 3, 4, 5, 6, 7, 15, 0}).date.given());
  EXPECT_FALSE(entryOf({1, 2, 3, 4, 5, 6, 7, 0, 7}).date.given());
}

// What the history files take from an accepted entry.
TEST(DrawEntry, GivesTheStoredDrawAndSuperzahl) {
  struct Case {
    const char* what;
    DrawEntry entry;
    Draw draw;
    std::int16_t superzahl;
  };
  const std::array<std::int16_t, 6> six{3, 9, 12, 30, 41, 49};
  // A Superzahl of 0 is a real value and must be stored as 0, apart from kGap for none. With a
  // supplementary number present the typed 4 gives way to kGap.
  const Case cases[] = {
      {"with a supplementary number, a typed Superzahl is not stored",
       {.numbers = six, .supplementary = 7, .superzahl = 4},
       {3, 9, 12, 30, 41, 49, 7},
       kGap},
      {"without one, the Superzahl", {.numbers = six, .superzahl = 0}, {3, 9, 12, 30, 41, 49, kGap}, 0},
      {"without one and no Superzahl", {.numbers = six}, {3, 9, 12, 30, 41, 49, kGap}, kGap},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.entry.draw(), c.draw) << c.what;
    EXPECT_EQ(c.entry.storedSuperzahl(), c.superzahl) << c.what;
  }
}

}  // namespace
}  // namespace lotto49
