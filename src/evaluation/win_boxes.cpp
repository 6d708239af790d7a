#include "evaluation/win_boxes.h"

#include <algorithm>
#include <string>

#include "console/screen_elements.h"
#include "text/cp437.h"
#include "text/number_format.h"

namespace lotto49 {

namespace {

constexpr int kTopRow = 8;
// Shared by the boxes, but only the nine-class rows are computed from it; the other count rows are
// literal numbers and would have to be moved along by hand.
constexpr int kBottomRow = 18;
// The nine classes need three rows more than the box of the old classes.
constexpr int kNineClassTopRow = 6;

// A double frame from `left` to `right`, from `top` down to kBottomRow, with
// a single separator on each of `separatorRows`.
void drawFrame(Console& console, int top, int left, int right, std::initializer_list<int> separatorRows) {
  const int inner = right - left - 1;
  console.moveCursor(top, left, false);
  drawFrameLine(console, glyph::kTopLeft, glyph::kDoubleHorizontal, inner, glyph::kTopRight);
  for (int row = top + 1; row < kBottomRow; ++row) {
    console.writeAt(row, left, std::string(1, glyph::kDoubleVertical));
    console.writeAt(row, right, std::string(1, glyph::kDoubleVertical));
  }
  console.moveCursor(kBottomRow, left, false);
  drawFrameLine(console, glyph::kBottomLeft, glyph::kDoubleHorizontal, inner, glyph::kBottomRight);
  for (int row : separatorRows) {
    console.moveCursor(row, left, false);
    drawFrameLine(console, glyph::kSingleTeeLeft, glyph::kSingleHorizontal, inner, glyph::kSingleTeeRight);
  }
}

// The count with the mask "###" and its label. A count too wide for the mask
// is written whole; the label then follows right behind it instead of
// covering its last digits.
void writeCount(Console& console, int row, int countColumn, int count, int labelColumn,
                std::string_view label) {
  console.writeAt(row, countColumn, formatMaskedInt("###", count));
  // With "###" at column 58, a count of 12 ends at 60 and the label stands at 62. 1000 comes out
  // as "%1000", fills 58..62 and pushes the label to 63.
  console.writeAt(row, std::max(labelColumn, console.cursorColumn()), label);
}

// One class of the game box: its count and its label.
void writeClass(Console& console, int row, const GameCounts& counts, GameClass gameClass) {
  writeCount(console, row, 58, counts[gameClass], 62, gameClassLabel(gameClass));
}

}  // namespace

void clearResultArea(Console& console) {
  // Columns 18..77, wide enough for both boxes; rows 5..19 also cover the taller nine-class box,
  // which starts at row 6.
  const std::string blanks(60, ' ');
  for (int row = 5; row <= 19; ++row) console.writeAt(row, 18, blanks);
}

void drawGameBox(Console& console, const GameCounts& counts, bool threeSupplementaryClass) {
  drawFrame(console, kTopRow, 57, 73, {11});
  console.writeAt(10, 58, "  G E W I N N  ");
  if (threeSupplementaryClass) {
    writeClass(console, 12, counts, GameClass::threeHits);
    writeClass(console, 13, counts, GameClass::threeHitsSupplementary);
  } else {
    writeClass(console, 13, counts, GameClass::threeHits);
  }
  writeClass(console, 14, counts, GameClass::fourHits);
  writeClass(console, 15, counts, GameClass::fiveHits);
  writeClass(console, 16, counts, GameClass::fiveHitsSupplementary);
  writeClass(console, 17, counts, GameClass::sixHits);
  console.writeAt(kBottomRow, 58, std::string(15, glyph::kDoubleHorizontal));
}

void drawSuperzahlGameBox(Console& console, const SuperzahlGameCounts& counts) {
  drawFrame(console, kNineClassTopRow, 57, 73, {kNineClassTopRow + 2});
  console.writeAt(kNineClassTopRow + 1, 58, "  G E W I N N  ");
  // Class c: 6 + SZ, 6, 5 + SZ, ... ; the highest at the bottom, as in the old box.
  for (int c = 1; c <= kSuperzahlClassCount; ++c) {
    // Integer division pairs the classes: 1 and 2 give 6 hits, 3 and 4 give 5, and 9 gives 2. The
    // odd class of a pair is the one with the Superzahl.
    const int hits = 6 - (c - 1) / 2;
    const std::string label = "x " + std::to_string(hits) + (c % 2 == 1 ? " + SZ" : "");
    // Class 1 lands on row 17 and class 9 on row 9, right below the separator on row 8.
    writeCount(console, kBottomRow - c, 58, counts.byClass[static_cast<std::size_t>(c)], 62, label);
  }
  console.writeAt(kBottomRow, 58, std::string(15, glyph::kDoubleHorizontal));
}

void drawHitsGameBox(Console& console, const SuperzahlGameCounts& counts) {
  drawFrame(console, kTopRow, 57, 73, {11});
  console.writeAt(10, 58, "  G E W I N N  ");
  // Hits 2..6 land on rows 13..17, so row 12 stays empty below the separator.
  for (int hits = 2; hits <= 6; ++hits) {
    writeCount(console, 11 + hits, 58, counts.byHits[static_cast<std::size_t>(hits)], 62,
               "x " + std::to_string(hits));
  }
  console.writeAt(kBottomRow, 58, std::string(15, glyph::kDoubleHorizontal));
}

void drawCombinationBox(Console& console, const CombinationCounts& counts) {
  drawFrame(console, kTopRow, 25, 54, {11, 13});
  console.writeAt(9, 27, "     GEWINN-RELEVANTE");
  console.writeAt(10, 27, "AUSSCHLUSS - KOMBINATIONEN");
  if (counts.anyHit()) {
    console.writeAt(12, 40, "A C H T U N G");
    console.writeAt(14, 40, "PARAMETER:");
    console.writeAt(15, 40, cp437(u8"überprüfen"));
    console.writeAt(16, 40, "oder ggf.-");
    console.writeAt(17, 40, "anpassen !");
  }
  console.writeAt(12, 27, "(");
  console.writeMaskedInt("###", counts.hits[2]);
  console.writeAt(12, std::max(31, console.cursorColumn()), " x 2  )");
  static constexpr std::string_view kLabels[] = {"x 3", "x 4", "x 5", "x 6"};
  for (int n = 3; n <= 6; ++n) {
    writeCount(console, 11 + n, 28, counts.hits[static_cast<std::size_t>(n)], 32, kLabels[n - 3]);
  }
}

}  // namespace lotto49
