#pragma once
// How a screen row is shown on a terminal without a UTF-8 locale: ASCII and
// the terminal's line-drawing set only. German writes an umlaut it cannot
// show as two letters (ae, oe, ue, Ae, Oe, Ue, ss), which are two cells wide
// where the screen has one. The row keeps its 80 columns: each spelled-out
// letter takes the room of one blank, the nearest spare blank to its right
// (the text after it moves right up to that blank), else the nearest one to
// its left (the text before it moves left). A blank is spare where the run
// of blanks of one background it belongs to stays at least one blank wide
// between two texts (at the row's ends the whole run is spare). Only a row
// without any spare blank keeps the single base letter. Pure: the screen
// model stays code page 437, this decides only what the terminal is sent.
#include <array>
#include <string_view>

#include "console/curses_style.h"
#include "console/screen.h"

namespace lotto49 {

// The two-letter spelling of a code page 437 umlaut or sharp s ("ue" for
// 0x81), or an empty view for every other byte.
std::string_view umlautSpelling(unsigned char cp437Byte);

struct PlainGlyph {
  FallbackGlyph glyph;
  int sourceColumn = 1;  // the screen column (1..80) whose colours it takes
  friend bool operator==(const PlainGlyph&, const PlainGlyph&) = default;
};

struct PlainRow {
  std::array<PlainGlyph, Screen::kColumns> glyphs;  // terminal columns 1..80
  // The terminal column (1..80) that shows screen column c, at index c - 1;
  // a blank that gave its room shows at the column of what follows it.
  std::array<int, Screen::kColumns> terminalColumn{};
};

PlainRow plainRow(const Screen& screen, int row);

}  // namespace lotto49
