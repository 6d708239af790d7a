#include "evaluation/draw_entry_check.h"

#include <gtest/gtest.h>

#include <array>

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

TEST(CheckDrawEntry, ChecksInOrderAndLeavesTheFieldsAsTheFormShowsThem) {
  struct Case {
    const char* what;
    Entries input;
    bool accepted;
    Entries after;
  };
  const Case cases[] = {
      {"all zero at the first visit", {0, 0, 0, 0, 0, 0, 0, 0, 0}, false,
       {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"1 and 49 are numbers", {49, 2, 3, 4, 5, 6, 1, 0, 0}, true, {2, 3, 4, 5, 6, 49, 1, 0, 0}},
      {"50 is no number, nothing is sorted", {50, 2, 3, 4, 5, 1, 7, 0, 0}, false,
       {50, 2, 3, 4, 5, 1, 7, 0, 0}},
      {"0: a draw without a supplementary number", {40, 3, 17, 22, 8, 31, 0, 0, 0}, true,
       {3, 8, 17, 22, 31, 40, 0, 0, 0}},
      {"0 as a winning number", {40, 3, 17, 0, 8, 31, 12, 0, 0}, false, {40, 3, 17, 0, 8, 31, 12, 0, 0}},
      {"50 as supplementary number", {40, 3, 17, 22, 8, 31, 50, 0, 0}, false,
       {40, 3, 17, 22, 8, 31, 50, 0, 0}},
      {"sorted also when the supplementary number repeats one", {40, 3, 17, 22, 8, 31, 17, 0, 0},
       false, {3, 8, 17, 22, 31, 40, 17, 0, 0}},
      {"supplementary equal to the largest", {40, 3, 17, 22, 8, 31, 40, 0, 0}, false,
       {3, 8, 17, 22, 31, 40, 40, 0, 0}},
      {"repeated winning numbers", {5, 9, 5, 1, 2, 3, 7, 0, 0}, false, {1, 2, 3, 5, 5, 9, 7, 0, 0}},
      {"29 February in any year", {1, 2, 3, 4, 5, 6, 7, 29, 2}, true, {1, 2, 3, 4, 5, 6, 7, 29, 2}},
      {"30 February clears the month", {1, 2, 3, 4, 5, 6, 7, 30, 2}, false,
       {1, 2, 3, 4, 5, 6, 7, 30, 0}},
      {"31 April clears the month", {1, 2, 3, 4, 5, 6, 7, 31, 4}, false,
       {1, 2, 3, 4, 5, 6, 7, 31, 0}},
      {"31 November clears the month", {1, 2, 3, 4, 5, 6, 7, 31, 11}, false,
       {1, 2, 3, 4, 5, 6, 7, 31, 0}},
      {"31 May", {1, 2, 3, 4, 5, 6, 7, 31, 5}, true, {1, 2, 3, 4, 5, 6, 7, 31, 5}},
      {"day 32 keeps its month", {1, 2, 3, 4, 5, 6, 7, 32, 1}, false, {1, 2, 3, 4, 5, 6, 7, 32, 1}},
      {"month 13", {1, 2, 3, 4, 5, 6, 7, 1, 13}, false, {1, 2, 3, 4, 5, 6, 7, 1, 13}},
      {"day without month", {1, 2, 3, 4, 5, 6, 7, 15, 0}, true, {1, 2, 3, 4, 5, 6, 7, 15, 0}},
      {"month without day", {1, 2, 3, 4, 5, 6, 7, 0, 7}, true, {1, 2, 3, 4, 5, 6, 7, 0, 7}},
  };
  for (const auto& c : cases) {
    EntryFields fields = fieldsOf(c.input);
    EXPECT_EQ(checkDrawEntry(fields), c.accepted) << c.what;
    EXPECT_EQ(entriesOf(fields), c.after) << c.what;
  }
}

TEST(CheckDrawEntry, TheDigitsCountOnlyForADrawWithoutASupplementaryNumber) {
  struct Case {
    int seventh;
    Digit superzahl;
    Digit ticketDigit;
    bool accepted;
  };
  const Digit empty;
  const Case cases[] = {
      {0, empty, empty, true}, {0, 0, 0, true},  {0, 9, empty, true}, {0, empty, 9, true},
      {0, 10, 3, false},       {0, 3, -1, false}, {12, 10, -1, true},  // not read for a draw with one
  };
  for (const auto& c : cases) {
    EntryFields fields = fieldsOf({1, 2, 3, 4, 5, 6, c.seventh, 7, 3});
    EXPECT_EQ(checkDrawEntry(fields, c.superzahl, c.ticketDigit), c.accepted)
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
