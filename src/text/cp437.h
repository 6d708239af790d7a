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
// The same for UTF-8 text held in a plain string (a message detail).
Bytes cp437FromUtf8(std::string_view utf8);

// The Unicode character that shows the CP437 byte (box drawing, umlauts, ...).
// Bytes 0..31 map to the CP437 glyphs as well (0 shows as a blank).
char32_t cp437ToUnicode(unsigned char byte);

// The CP437 byte for a Unicode character, or -1 when it has none. U+0000..U+007F
// map to themselves; the glyphs of 1..31 map to their bytes as well.
int unicodeToCp437(char32_t ch);

// CP437 bytes to UTF-8, for tests and diagnostics. Control bytes (0..31, 127)
// stay as they are, so cp437(toUtf8(bytes)) == bytes for every byte string.
std::string toUtf8(std::string_view cp437Bytes);

// CP437 bytes to UTF-8 as a display shows them: every byte by its glyph
// (control bytes included, 0 as a blank).
std::string glyphsToUtf8(std::string_view cp437Bytes);

}  // namespace lotto49
