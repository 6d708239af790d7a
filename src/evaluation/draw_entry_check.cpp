#include "evaluation/draw_entry_check.h"

#include <string>
#include <utility>

namespace lotto49 {

namespace {

bool isNumber(int value) { return value >= 1 && value <= 49; }

// The supplementary number may also be 0: a draw without one.
bool numbersInRange(const EntryFields& fields) {
  for (int k = 1; k <= 6; ++k) {
    if (!isNumber(fields.values[k])) return false;
  }
  return fields.values[kSupplementaryEntry] >= 0 && fields.values[kSupplementaryEntry] <= 49;
}

// Five passes of exchanging neighbours: the order the form shows afterwards,
// also when a later check refuses the input.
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

// Entries 1..7, field by field: the winning numbers' range and repeats come
// before the supplementary number. The numbers may be sorted or not (they
// are not when one is out of range), so a repeat is named by its value.
std::optional<Refusal> refusedNumber(const EntryFields& fields) {
  for (int k = 1; k <= 6; ++k) {
    if (!isNumber(fields.values[k])) return Refusal{std::to_string(k) + ". GEWINNZAHL (1 - 49)"};
  }
  for (int k = 2; k <= 6; ++k) {
    for (int earlier = 1; earlier < k; ++earlier) {
      if (fields.values[earlier] == fields.values[k]) {
        return Refusal{"GEWINNZAHL " + std::to_string(fields.values[k]) + " doppelt"};
      }
    }
  }
  const int supplementary = fields.values[kSupplementaryEntry];
  if (supplementary < 0 || supplementary > 49) return Refusal{"7. Z-ZAHL (1 - 49)"};
  for (int k = 1; k <= 6; ++k) {
    if (supplementary == fields.values[k]) {
      return Refusal{"Z-ZAHL " + std::to_string(supplementary) + " ist auch GEWINNZAHL"};
    }
  }
  return std::nullopt;
}

bool digitInRange(Digit digit) { return !digit || (*digit >= 0 && *digit <= 9); }

std::optional<Refusal> refusedDigit(const EntryFields& fields, Digit superzahl, Digit ticketDigit) {
  if (!withoutSupplementary(fields)) return std::nullopt;
  if (!digitInRange(superzahl)) return Refusal{"SUPERZAHL (0 - 9)"};
  if (!digitInRange(ticketDigit)) return Refusal{"LOSNR.-ENDZIFFER (0 - 9)"};
  return std::nullopt;
}

std::optional<Refusal> refusedDate(const EntryFields& fields) {
  const int day = fields.values[kDayEntry];
  const int month = fields.values[kMonthEntry];
  if (day < 0 || day > 31) return Refusal{"TAG (1 - 31)"};
  if (month < 0 || month > 12) return Refusal{"MONAT (1 - 12)"};
  return std::nullopt;
}

// The longest day of a month shorter than 31 days, with its name; nothing
// for the other months and for 0 (no month). The 29th of February is taken
// in every year: the year is not entered.
struct ShortMonth {
  int lastDay;
  const char* name;
};

std::optional<ShortMonth> shortMonth(int month) {
  switch (month) {
    case 2:
      return ShortMonth{29, "Februar"};
    case 4:
      return ShortMonth{30, "April"};
    case 6:
      return ShortMonth{30, "Juni"};
    case 9:
      return ShortMonth{30, "September"};
    case 11:
      return ShortMonth{30, "November"};
    default:
      return std::nullopt;
  }
}

}  // namespace

void clearDate(EntryFields& fields) {
  fields.values[kDayEntry] = 0;
  fields.values[kMonthEntry] = 0;
}

bool hasDate(const EntryFields& fields) {
  return fields.values[kDayEntry] != 0 && fields.values[kMonthEntry] != 0;
}

bool withoutSupplementary(const EntryFields& fields) { return fields.values[kSupplementaryEntry] == 0; }

std::optional<Refusal> refusedDrawEntryField(EntryFields& fields, Digit superzahl, Digit ticketDigit) {
  if (numbersInRange(fields)) sortWinningNumbers(fields);
  if (auto refusal = refusedNumber(fields)) return refusal;
  if (auto refusal = refusedDigit(fields, superzahl, ticketDigit)) return refusal;
  if (auto refusal = refusedDate(fields)) return refusal;
  const std::optional<ShortMonth> month = shortMonth(fields.values[kMonthEntry]);
  if (month && fields.values[kDayEntry] > month->lastDay) {
    // The form shows the date as ".." afterwards; the refusal names the month.
    fields.values[kMonthEntry] = 0;
    fields.texts[kMonthEntry] = "0";
    return Refusal{"TAG (1 - " + std::to_string(month->lastDay) + ") im " + month->name};
  }
  return std::nullopt;
}

}  // namespace lotto49
