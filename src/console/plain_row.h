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

// The spelling of the byte at `index` of a code page 437 text of `size`
// bytes (`at(i)` gives byte i): a capital umlaut inside a word of capitals
// is spelled in capitals ("RUECKBLICK", "MENUE", and across single blanks
// "H AE U F I G"), every other one as umlautSpelling gives it.
template <class ByteAt>
std::string_view umlautSpellingAt(ByteAt at, int index, int size);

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

namespace plain_row_detail {
// 1: a capital letter, -1: a small one, 0: no letter.
int letterCase(unsigned char b);
std::string_view capitalSpelling(unsigned char b);
}  // namespace plain_row_detail

template <class ByteAt>
std::string_view umlautSpellingAt(ByteAt at, int index, int size) {
  const auto byte = static_cast<unsigned char>(at(index));
  const std::string_view capital = plain_row_detail::capitalSpelling(byte);
  if (capital.empty()) return umlautSpelling(byte);
  // The nearest letter on each side, across one blank at most.
  const auto neighbour = [&](int step) {
    for (int i = index + step, blanks = 0; i >= 0 && i < size; i += step) {
      const auto b = static_cast<unsigned char>(at(i));
      if (b == ' ' && ++blanks <= 1) continue;
      return plain_row_detail::letterCase(b);
    }
    return 0;
  };
  const int before = neighbour(-1);
  const int after = neighbour(1);
  const bool capitals = (before == 1 || after == 1) && before != -1 && after != -1;
  return capitals ? capital : umlautSpelling(byte);
}

}  // namespace lotto49
