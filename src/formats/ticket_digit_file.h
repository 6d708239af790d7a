#pragma once
// The ticket digit file "losnr.dat": the last digit of the player's ticket
// number (Losnummer), which wins with a draw's Superzahl. A standing ticket
// keeps its number, so the digit is kept between runs.
//
// One line holding one free-format integer: the digit 0..9, or kGap when no
// digit is set. A missing file means no digit as well.
#include <optional>
#include <string>
#include <string_view>

#include "text/cp437.h"

namespace lotto49 {

Bytes formatTicketDigitFile(std::optional<int> digit);
// Strict: exactly one line with one number 0..9 or kGap (blanks around it
// allowed, as in the Superzahl file). Throws IoError(malformed, fileName,
// "Zeile n").
std::optional<int> parseTicketDigitFile(std::string_view bytes, const std::string& fileName);

}  // namespace lotto49
