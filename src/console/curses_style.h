#pragma once
// How a cell of the PC text screen is drawn by curses: colours, attributes
// and, outside a UTF-8 locale, a plain or line-drawing stand-in for the
// glyph. Pure functions, testable without a tty.
#include <cstdint>

namespace lotto49 {

// The curses colour number (COLOR_BLACK .. COLOR_WHITE) of a PC palette
// entry 0..7. The PC palette orders blue/red and cyan/brown the other way round.
short cursesBaseColour(int pcColour);

struct CellStyle {
  short foreground = 7;  // curses colour number
  short background = 0;
  bool bold = false;     // bright foreground on a terminal with fewer than 16 colours
  bool reverse = false;  // monochrome emphasis
  bool colour = true;    // false: draw without a colour pair
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// `fg` 0..15, `bg` 0..7 as stored in a Cell; `colourCount` is curses' COLORS.
CellStyle cellStyle(int fg, int bg, bool monochrome, int colourCount);

// A glyph's stand-in when the terminal cannot show Unicode: either an ASCII
// character or, when `lineDrawing` is set, the letter of a curses alternate
// character set entry ('q' horizontal line, 'x' vertical, 'l' upper left, ...).
struct FallbackGlyph {
  char ch = '?';
  bool lineDrawing = false;
  friend bool operator==(const FallbackGlyph&, const FallbackGlyph&) = default;
};
FallbackGlyph fallbackGlyph(unsigned char cp437Byte);

}  // namespace lotto49
