#pragma once
// Code page 437 is the byte encoding of every text inside the program: screen
// cells, file contents and printer output. Source literals are UTF-8 and are
// converted once with cp437(u8"...").
#include <string>
#include <string_view>

namespace lotto49 {

// CP437 byte string. Plain std::string so that file bytes pass through as they are.
using Bytes = std::string;

// Converts UTF-8 text to CP437. Characters without a CP437 form become '?'.
Bytes cp437(std::u8string_view utf8);

// The Unicode character that shows the CP437 byte (box drawing, umlauts, ...).
// Bytes 0..31 map to the CP437 glyphs as well (0 shows as a blank).
char32_t cp437ToUnicode(unsigned char byte);

// The CP437 byte for a Unicode character, or -1 when it has none.
int unicodeToCp437(char32_t ch);

// CP437 bytes to UTF-8, for tests and diagnostics.
std::string toUtf8(std::string_view cp437Bytes);

}  // namespace lotto49
