/*
 * Lays out one row of screen cells for a terminal without umlauts, in two passes. The first pairs
 * each umlaut with a spare blank, where one is left, that gives up its cell; the second copies the
 * cells in order, leaving out those blanks and writing two letters for every paired umlaut. One
 * cell lost for one gained keeps the output at exactly 80 glyphs. Indexes count from 0 here but
 * from 1 in Screen, hence the + 1 at each access.
 */
#include "console/plain_row.h"

#include <algorithm>

namespace lotto49 {

std::string_view umlautSpelling(unsigned char b) {
  switch (b) {
    case 0x84:
      return "ae";
    case 0x94:
      return "oe";
    case 0x81:
      return "ue";
    case 0x8E:
      return "Ae";
    case 0x99:
      return "Oe";
    case 0x9A:
      return "Ue";
    case 0xE1:
      return "ss";
    default:
      return {};
  }
}

namespace plain_row_detail {

// A neighbour that is no letter votes for neither side: in "(R) Ü C K" the ")" gives 0 and the "C"
// gives 1, so the umlaut becomes "UE".
int letterCase(unsigned char b) {
  if ((b >= 'A' && b <= 'Z') || b == 0x8E || b == 0x99 || b == 0x9A) return 1;
  if ((b >= 'a' && b <= 'z') || b == 0x84 || b == 0x94 || b == 0x81 || b == 0xE1) return -1;
  return 0;
}

std::string_view capitalSpelling(unsigned char b) {
  switch (b) {
    case 0x8E:
      return "AE";
    case 0x99:
      return "OE";
    case 0x9A:
      return "UE";
    default:
      return {};
  }
}

}  // namespace plain_row_detail

namespace {

constexpr int kColumns = Screen::kColumns;

bool isBlank(const Cell& cell) {
  const FallbackGlyph g = fallbackGlyph(cell.ch);
  return g.ch == ' ' && !g.lineDrawing;
}

// Index i (0-based) is spare when its blank can go without joining two texts:
// every blank of a run touching an end of the row, all but the first blank
// of a run inside it.
std::array<bool, kColumns> spareBlanks(const Screen& screen, int row) {
  std::array<bool, kColumns> spare{};
  int i = 0;
  while (i < kColumns) {
    const Cell& first = screen.cell(row, i + 1);
    if (!isBlank(first)) {
      ++i;
      continue;
    }
    int end = i + 1;
    // Stopping at a change of background lets a coloured bar inside the row keep a blank of its
    // own.
    while (end < kColumns && isBlank(screen.cell(row, end + 1)) && screen.cell(row, end + 1).bg == first.bg)
      ++end;
    const bool atAnEnd = i == 0 || end == kColumns;
    for (int j = atAnEnd ? i : i + 1; j < end; ++j) spare[j] = true;
    i = end;
  }
  return spare;
}

}  // namespace

PlainRow plainRow(const Screen& screen, int row) {
  std::array<bool, kColumns> spare = spareBlanks(screen, row);
  std::array<bool, kColumns> given{};    // blanks that gave their room away
  std::array<bool, kColumns> spelled{};  // umlauts written with two letters
  // The leftmost umlauts choose first, so they win when blanks run short.
  for (int u = 0; u < kColumns; ++u) {
    if (umlautSpelling(screen.cell(row, u + 1).ch).empty()) continue;
    int taken = -1;
    for (int b = u + 1; b < kColumns && taken < 0; ++b) {
      if (spare[b] && !given[b]) taken = b;
    }
    for (int b = u - 1; b >= 0 && taken < 0; --b) {
      if (spare[b] && !given[b]) taken = b;
    }
    if (taken < 0) continue;
    given[taken] = true;
    spelled[u] = true;
  }

  PlainRow out;
  int next = 0;  // 0-based terminal column
  for (int c = 0; c < kColumns; ++c) {
    // next is already 80 when column 80 itself gave its room away; the min then shows that blank
    // at column 80.
    out.terminalColumn[c] = std::min(next, kColumns - 1) + 1;
    if (given[c]) continue;
    const unsigned char ch = screen.cell(row, c + 1).ch;
    if (spelled[c]) {
      const std::string_view letters =
          umlautSpellingAt([&](int i) { return screen.cell(row, i + 1).ch; }, c, kColumns);
      out.glyphs[next++] = {{letters[0], false}, c + 1};
      out.glyphs[next++] = {{letters[1], false}, c + 1};
    } else {
      out.glyphs[next++] = {fallbackGlyph(ch), c + 1};
    }
  }
  return out;
}

}  // namespace lotto49
