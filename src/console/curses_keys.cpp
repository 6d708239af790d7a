/*
 * Turns what curses delivers, either a function key code or a Unicode character, into the
 * program's own keys. Named keys become control keys or extended keys with a PC scan code, and
 * characters become one CP437 byte. Input without a counterpart gives an empty Key.
 */
#include "console/curses_keys.h"

#ifndef NCURSES_WIDECHAR
// Has to be defined before curses.h is included, because the header chooses its wide-character
// declarations by it.
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>

#include "text/cp437.h"

namespace lotto49 {

namespace {

// PC scan codes of the extended keys.
constexpr unsigned char kScanF1 = 59;  // F1..F10 are 59..68
// F11 and F12 do not continue the run that ends at 68, so they are mapped one by one.
constexpr unsigned char kScanF11 = 133;
constexpr unsigned char kScanF12 = 134;

Key functionKeyFromCurses(std::uint32_t code) {
  const int c = static_cast<int>(code);
  if (c >= KEY_F(1) && c <= KEY_F(10)) {
    // F4, for example, gives 59 + 3 = 62.
    return keys::extended(static_cast<unsigned char>(kScanF1 + (c - KEY_F(1))));
  }
  if (c == KEY_F(11)) return keys::extended(kScanF11);
  if (c == KEY_F(12)) return keys::extended(kScanF12);
  switch (c) {
    case KEY_ENTER:
      return keys::kEnter;
    case KEY_BACKSPACE:
      return keys::kBackspace;
    case KEY_UP:
      return keys::kUp;
    case KEY_DOWN:
      return keys::kDown;
    case KEY_LEFT:
      return keys::kLeft;
    case KEY_RIGHT:
      return keys::kRight;
    case KEY_PPAGE:
    case KEY_A3:
      return keys::kPageUp;
    case KEY_NPAGE:
    case KEY_C3:
      return keys::kPageDown;
    case KEY_HOME:
    case KEY_A1:
      return keys::kHome;
    case KEY_END:
    case KEY_C1:
      return keys::kEnd;
    case KEY_B2:
      return keys::extended(76);
    case KEY_IC:
      return keys::extended(82);
    case KEY_DC:
      return keys::extended(83);
    default:
      return {};
  }
}

}  // namespace

Key keyFromCurses(bool functionKey, std::uint32_t code) {
  if (functionKey) return functionKeyFromCurses(code);
  switch (code) {
    case '\r':
    case '\n':
      return keys::kEnter;
    case 8:
      return keys::kBackspace;
    case 127:
      return keys::kCtrlBackspace;
    case 0:
      return {};  // a lone NUL would read as the start of an extended key
    default:
      break;
  }
  const int byte = unicodeToCp437(static_cast<char32_t>(code));
  // The -1 must be caught before the cast, which would turn it into the byte 0xFF. An ä (U+00E4)
  // passes as 0x84.
  if (byte < 0) return {};
  return Key(1, static_cast<char>(byte));
}

}  // namespace lotto49
