/*
 * Writes amounts held as whole cents, plain or with grouped thousands, and reads them back without
 * floating point. Reading takes digits and one decimal separator only, so signs and grouping dots
 * are refused.
 */
#include "formats/euro_amount.h"

namespace lotto49 {

namespace {

// Expects a non-negative amount: a negative remainder would give characters below '0'.
std::string twoDecimals(Cents cents) {
  const int rest = static_cast<int>(cents % 100);
  return std::string(1, static_cast<char>('0' + rest / 10)) + static_cast<char>('0' + rest % 10);
}

}  // namespace

std::string formatEuroAmount(Cents cents) {
  const bool negative = cents < 0;
  // The sign is taken off first, as -50 / 100 is 0 and would lose it; -50 gives "-0,50".
  const Cents magnitude = negative ? -cents : cents;
  return (negative ? "-" : "") + std::to_string(magnitude / 100) + "," + twoDecimals(magnitude);
}

std::string formatEuroDisplay(Cents cents) {
  const bool negative = cents < 0;
  const Cents magnitude = negative ? -cents : cents;
  const std::string whole = std::to_string(magnitude / 100);
  std::string grouped;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    // A dot goes where the digits left are a multiple of three: 1234567 gets one before the 2 and
    // the 5, giving "1.234.567".
    if (i > 0 && (whole.size() - i) % 3 == 0) grouped += '.';
    grouped += whole[i];
  }
  return (negative ? "-" : "") + grouped + "," + twoDecimals(magnitude);
}

std::optional<Cents> parseEuroAmount(std::string_view text, char decimal) {
  const std::size_t separator = text.find(decimal);
  const std::string_view whole = text.substr(0, separator);
  const std::string_view fraction =
      separator == std::string_view::npos ? std::string_view{} : text.substr(separator + 1);
  // Twelve digits at most keep the result within fourteen, counted in cents.
  if (whole.empty() || whole.size() > 12 || fraction.size() > 2) return std::nullopt;
  // "5" is an amount, "5," is not.
  if (separator != std::string_view::npos && fraction.empty()) return std::nullopt;
  Cents value = 0;
  for (const char c : whole) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  Cents cents = 0;
  for (std::size_t i = 0; i < 2; ++i) {
    // Missing places count as 0, so "3,5" becomes 350 cents. A second separator fails the digit
    // test here.
    const char c = i < fraction.size() ? fraction[i] : '0';
    if (c < '0' || c > '9') return std::nullopt;
    cents = cents * 10 + (c - '0');
  }
  return value * 100 + cents;
}

}  // namespace lotto49
