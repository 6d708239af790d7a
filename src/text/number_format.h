#pragma once
// The two number forms shared by the screen, the data files and the printer.
#include <string>
#include <string_view>

namespace lotto49 {

// Free-format integer: a sign position (blank, or "-" below zero), the digits,
// one trailing blank. 60 gives " 60 ", 0 gives " 0 ", -1 gives "-1 ".
std::string formatFreeInt(int value);

// The free-format text as a form field shows it: sign position and digits,
// without the trailing blank (60 gives " 60").
std::string freeIntFieldText(int value);

// Masked integer: the mask's single run of n '#' is replaced by the value
// right-aligned in n positions ("-" just before the first digit); a value that
// needs more positions is written whole behind a "%". Literal characters
// around the run stay. "## " with 3 gives " 3 ", "###" with 1000 gives "%1000".
// A mask without "#" keeps the value too: "SEITE" with 7 gives "SEITE%7".
std::string formatMaskedInt(std::string_view mask, int value);

}  // namespace lotto49
