#include "evaluation/draw_entry_check.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace lotto49 {

namespace {

bool isNumber(int value) { return value >= 1 && value <= 49; }

bool supplementaryInRange(const DrawEntry& entry) {
  return !entry.supplementary || isNumber(*entry.supplementary);
}

bool numbersInRange(const DrawEntry& entry) {
  for (const std::int16_t number : entry.numbers) {
    if (!isNumber(number)) return false;
  }
  return supplementaryInRange(entry);
}

// Five passes of exchanging neighbours: the order the form shows afterwards,
// also when a later check refuses the input.
void sortWinningNumbers(DrawEntry& entry) {
  auto& numbers = entry.numbers;
  for (int pass = 1; pass <= 5; ++pass) {
    for (std::size_t k = 0; k + 1 < numbers.size(); ++k) {
      if (numbers[k] > numbers[k + 1]) std::swap(numbers[k], numbers[k + 1]);
    }
  }
}

// The numbers, field by field: the winning numbers' range and repeats come
// before the supplementary number. The numbers may be sorted or not (they
// are not when one is out of range), so a repeat is named by its value.
std::optional<Refusal> refusedNumber(const DrawEntry& entry) {
  const auto& numbers = entry.numbers;
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    if (!isNumber(numbers[k])) return Refusal{std::to_string(k + 1) + ". GEWINNZAHL (1 - 49)"};
  }
  for (std::size_t k = 1; k < numbers.size(); ++k) {
    for (std::size_t earlier = 0; earlier < k; ++earlier) {
      if (numbers[earlier] == numbers[k]) {
        return Refusal{"GEWINNZAHL " + std::to_string(numbers[k]) + " doppelt"};
      }
    }
  }
  if (!entry.supplementary) return std::nullopt;
  const int supplementary = *entry.supplementary;
  if (!supplementaryInRange(entry)) return Refusal{"7. Z-ZAHL (1 - 49)"};
  for (const std::int16_t number : numbers) {
    if (supplementary == number) {
      return Refusal{"Z-ZAHL " + std::to_string(supplementary) + " ist auch GEWINNZAHL"};
    }
  }
  return std::nullopt;
}

bool digitInRange(std::optional<int> digit) { return !digit || (*digit >= 0 && *digit <= 9); }

std::optional<Refusal> refusedDigit(const DrawEntry& entry) {
  if (!entry.withoutSupplementary()) return std::nullopt;
  if (!digitInRange(entry.superzahl)) return Refusal{"SUPERZAHL (0 - 9)"};
  if (!digitInRange(entry.ticketDigit)) return Refusal{"LOSNR.-ENDZIFFER (0 - 9)"};
  return std::nullopt;
}

std::optional<Refusal> refusedDate(const EntryDate& date) {
  if (date.day < 0 || date.day > 31) return Refusal{"TAG (1 - 31)"};
  if (date.month < 0 || date.month > 12) return Refusal{"MONAT (1 - 12)"};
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

std::optional<Refusal> refusedDrawEntryField(DrawEntry& entry) {
  if (numbersInRange(entry)) sortWinningNumbers(entry);
  if (auto refusal = refusedNumber(entry)) return refusal;
  if (auto refusal = refusedDigit(entry)) return refusal;
  if (auto refusal = refusedDate(entry.date)) return refusal;
  const std::optional<ShortMonth> month = shortMonth(entry.date.month);
  if (month && entry.date.day > month->lastDay) {
    // The form shows the date as ".." afterwards; the refusal names the month.
    entry.date.month = 0;
    return Refusal{"TAG (1 - " + std::to_string(month->lastDay) + ") im " + month->name};
  }
  return std::nullopt;
}

}  // namespace lotto49
