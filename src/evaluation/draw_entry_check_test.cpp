#include "evaluation/draw_entry_check.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace lotto49 {
namespace {

using Entries = std::array<int, 9>;  // numbers 1..7, day, month

EntryFields fieldsOf(const Entries& entries) {
  EntryFields fields;
  for (int i = 1; i <= 9; ++i) {
    fields.values[i] = static_cast<std::int16_t>(entries[i - 1]);
    fields.texts[i] = std::to_string(entries[i - 1]);
  }
  return fields;
}

Entries entriesOf(const EntryFields& fields) {
  Entries entries{};
  for (int i = 1; i <= 9; ++i) entries[i - 1] = fields.values[i];
  return entries;
}

// The refused field as the form names it; empty when the draw is accepted.
std::string refusalText(const std::optional<Refusal>& refusal) {
  return refusal ? refusal->field : std::string{};
}

TEST(RefusedDrawEntryField, NamesTheFirstAndLeavesTheFieldsAsShown) {
  struct Case {
    const char* what;
    Entries input;
    std::string refused;
    Entries after;
  };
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
    EntryFields fields = fieldsOf(c.input);
    EXPECT_EQ(refusalText(refusedDrawEntryField(fields)), c.refused) << c.what;
    EXPECT_EQ(entriesOf(fields), c.after) << c.what;
  }
}

TEST(RefusedDrawEntryField, DigitsCountOnlyWithoutASupplementary) {
  struct Case {
    int seventh;
    Digit superzahl;
    Digit ticketDigit;
    int day;
    std::string refused;
  };
  const Digit empty;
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
    EntryFields fields = fieldsOf({1, 2, 3, 4, 5, 6, c.seventh, c.day, 3});
    EXPECT_EQ(refusalText(refusedDrawEntryField(fields, c.superzahl, c.ticketDigit)), c.refused)
        << c.seventh << " " << c.superzahl.value_or(99) << " " << c.ticketDigit.value_or(99);
  }
}

TEST(HasDate, NeedsBothDayAndMonth) {
  EXPECT_TRUE(hasDate(fieldsOf({1, 2, 3, 4, 5, 6, 7, 7, 3})));
  EXPECT_FALSE(hasDate(fieldsOf({1, 2, 3, 4, 5, 6, 7, 15, 0})));
  EXPECT_FALSE(hasDate(fieldsOf({1, 2, 3, 4, 5, 6, 7, 0, 7})));
}

}  // namespace
}  // namespace lotto49
