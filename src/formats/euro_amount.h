#pragma once
// Sums of money in whole cents, and their German form "1234,50".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lotto49 {

using Cents = std::int64_t;

// "1234,50"; a negative sum as "-1234,50". No thousands separator, so that
// the form reads back (the files and the CSV rows use it).
std::string formatEuroAmount(Cents cents);
// The same with a dot every three digits, for the screens and the printer:
// "1.234,50".
std::string formatEuroDisplay(Cents cents);
// Digits with one decimal separator (',' or '.', as `decimal` says) and at
// most two decimals: "5", "5,0", "14245792,70". No sign, no thousands
// separators, at most 12 whole digits; nullopt for anything else.
std::optional<Cents> parseEuroAmount(std::string_view text, char decimal = ',');

}  // namespace lotto49
