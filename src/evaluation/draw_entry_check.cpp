#include "evaluation/draw_entry_check.h"

#include <utility>

namespace lotto49 {

namespace {

// Five passes of exchanging neighbours: the order the form shows afterwards,
// also when a later check rejects the input.
void sortWinningNumbers(EntryFields& fields) {
  for (int pass = 1; pass <= 5; ++pass) {
    for (int k = 1; k <= 5; ++k) {
      if (fields.values[k] > fields.values[k + 1]) {
        std::swap(fields.values[k], fields.values[k + 1]);
        std::swap(fields.texts[k], fields.texts[k + 1]);
      }
    }
  }
}

bool numbersInRange(const EntryFields& fields) {
  for (int k = 1; k <= 6; ++k) {
    if (fields.values[k] < 1 || fields.values[k] > 49) return false;
  }
  return fields.values[7] >= 0 && fields.values[7] <= 49;
}

bool digitInRange(Digit digit) { return !digit || (*digit >= 0 && *digit <= 9); }

bool numbersDistinct(const EntryFields& fields) {
  // After sorting, equal winning numbers are neighbours; k = 6 compares the
  // last winning number with the supplementary number (a 0 differs from all).
  for (int k = 1; k <= 6; ++k) {
    if (fields.values[k] == fields.values[k + 1]) return false;
  }
  for (int k = 1; k <= 6; ++k) {
    if (fields.values[7] == fields.values[k]) return false;
  }
  return true;
}

bool dateInRange(const EntryFields& fields) {
  const int day = fields.values[kDayEntry];
  const int month = fields.values[kMonthEntry];
  return day >= 0 && day <= 31 && month >= 0 && month <= 12;
}

// The 29th of February is taken in every year: the year is not entered.
bool dayFitsMonth(const EntryFields& fields) {
  const int day = fields.values[kDayEntry];
  const int month = fields.values[kMonthEntry];
  if (month == 2) return day < 30;
  if (month == 4 || month == 6 || month == 9 || month == 11) return day != 31;
  return true;
}

}  // namespace

bool hasDate(const EntryFields& fields) {
  return fields.values[kDayEntry] != 0 && fields.values[kMonthEntry] != 0;
}

bool withoutSupplementary(const EntryFields& fields) { return fields.values[7] == 0; }

bool checkDrawEntry(EntryFields& fields, Digit superzahl, Digit ticketDigit) {
  if (!numbersInRange(fields)) return false;
  sortWinningNumbers(fields);
  if (!numbersDistinct(fields)) return false;
  if (withoutSupplementary(fields) && !(digitInRange(superzahl) && digitInRange(ticketDigit))) return false;
  if (!dateInRange(fields)) return false;
  if (!dayFitsMonth(fields)) {
    fields.values[kMonthEntry] = 0;
    fields.texts[kMonthEntry] = "0";
    return false;
  }
  return true;
}

}  // namespace lotto49
