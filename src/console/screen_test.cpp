/*
 * Exercises a text screen model of 25 rows by 80 columns: fit tests at the right edge, the pending
 * line end, scrolling, tabs and colours. The tests place the cursor, write, and read the result
 * back as row text, cells and cursor position. Rows and columns count from 1, while a row's text
 * is a string indexed from 0, so column 77 is index 76. The scroll and tab tests start from
 * lettered rows, which show where each row went.
 */
#include "console/screen.h"

#include <gtest/gtest.h>

#include <string>

namespace lotto49 {
namespace {

std::string rowOf(char c) { return std::string(Screen::kColumns, c); }
std::string blankRow() { return rowOf(' '); }

// Every row r holds 80 times the letter 'A' + r - 1, so any moved or lost
// row shows.
Screen letteredScreen() {
  Screen s;
  for (int r = 1; r <= Screen::kRows; ++r) {
    // A full row leaves a line end pending, and the next moveCursor drops it. That is why all 25
    // rows, the bottom one included, can be filled without a scroll.
    s.moveCursor(r, 1, true);
    s.write(rowOf(static_cast<char>('A' + r - 1)));
  }
  return s;
}

// Both ends are included: from 1 to 3 checks for 'A', 'B' and 'C'.
void expectRowsLettered(const Screen& s, int from, int to) {
  for (int r = from; r <= to; ++r) {
    EXPECT_EQ(s.rowText(r), rowOf(static_cast<char>('A' + r - 1))) << "row " << r;
  }
}

TEST(Screen, AFullLineWithLineEndTakesExactlyOneRow) {
  Screen s;
  s.moveCursor(1, 1, false);
  // The 80 characters leave a line end pending on row 1, and the line end of writeLine uses that
  // one up instead of adding a second. With two steps the cursor would stand on row 3 and row 2
  // would stay empty.
  s.writeLine(rowOf('='));
  EXPECT_EQ(s.cursorRow(), 2);
  EXPECT_EQ(s.cursorColumn(), 1);
  EXPECT_FALSE(s.pendingLineEnd());
  s.writeLine("next");
  EXPECT_EQ(s.rowText(2).substr(0, 4), "next");
  EXPECT_EQ(s.rowText(3), blankRow());
}

TEST(Screen, ItemsThatDoNotFitStartOnTheNextRow) {
  struct Case {
    int column;          // where the cursor stands
    std::size_t length;  // the item written there
    int firstRow;        // where its first character lands
    int firstColumn;
  };
  // An item fits when column + length - 1 is at most 80: 71 + 10 - 1 = 80 stays, 72 + 10 - 1 = 81
  // moves down. From column 1 a new row would gain nothing, so a longer item is split there.
  const Case cases[] = {
      {71, 10, 5, 71},  // ends exactly in column 80: fits
      {72, 10, 6, 1},   // one column short: the item moves down
      {1, 80, 5, 1},    // a whole row from column 1
      {1, 85, 5, 1},    // longer than a row from column 1: runs on
      {2, 85, 6, 1},    // longer than a row elsewhere: line end first, then runs on
      {80, 1, 5, 80},  {80, 2, 6, 1},
  };
  for (const Case& c : cases) {
    Screen s;
    s.moveCursor(5, c.column, true);
    s.write(std::string(c.length, 'x'));
    EXPECT_EQ(s.cell(c.firstRow, c.firstColumn).ch, 'x') << c.column << "/" << c.length;
    // A blank on the left shows that the item really begins here; column 1 has no left neighbour
    // to look at.
    if (c.firstColumn > 1) {
      EXPECT_EQ(s.cell(c.firstRow, c.firstColumn - 1).ch, ' ') << c.column << "/" << c.length;
    }
    // An item that moves down moves whole, so nothing of it may remain on row 5.
    if (c.firstRow == 6) {
      EXPECT_EQ(s.rowText(5), blankRow()) << c.column << "/" << c.length;
    }
  }
}

TEST(Screen, FreeIntFitTestCountsSignAndTrailingBlank) {
  Screen s;
  s.moveCursor(3, 77, true);
  s.writeFreeInt(60);  // " 60 " needs columns 77..80: fits
  EXPECT_EQ(s.rowText(3).substr(76), " 60 ");
  // The trailing blank is written like any character; it fills column 80 and so leaves a line end
  // pending.
  EXPECT_TRUE(s.pendingLineEnd());
  s.moveCursor(4, 78, true);
  s.writeFreeInt(60);  // would need 78..81: starts on row 5
  EXPECT_EQ(s.rowText(5).substr(0, 4), " 60 ");
}

TEST(Screen, MaskedIntIsNotFitTested) {
  Screen s;
  s.moveCursor(3, 79, true);
  // Only two of the four digits fit in columns 79 and 80, and the rest runs on. The same four
  // characters through write would have moved to row 4 together.
  s.writeMaskedInt("####", 1234);
  EXPECT_EQ(s.rowText(3).substr(78), "12");
  EXPECT_EQ(s.rowText(4).substr(0, 2), "34");
}

TEST(Screen, PendingLineEndMovesOnlyOnce) {
  Screen s;
  s.moveCursor(7, 80, true);
  s.write("a");
  // After column 80 is written the cursor stays on it; only the flag tells a full row from a
  // cursor just placed there.
  EXPECT_EQ(s.cursorRow(), 7);
  EXPECT_EQ(s.cursorColumn(), 80);
  EXPECT_TRUE(s.pendingLineEnd());
  // The first call carries out the pending move from row 7 to 8. The second finds no flag and is
  // an ordinary line end, to row 9.
  s.lineEnd();
  EXPECT_EQ(s.cursorRow(), 8);
  EXPECT_EQ(s.cursorColumn(), 1);
  s.lineEnd();
  EXPECT_EQ(s.cursorRow(), 9);

  // The next character after a pending line end goes to the next row.
  s.moveCursor(10, 80, true);
  s.write("b");
  s.write("c");
  EXPECT_EQ(s.cell(10, 80).ch, 'b');
  EXPECT_EQ(s.cell(11, 1).ch, 'c');
  EXPECT_EQ(s.cursorColumn(), 2);

  // Positioning drops the flag.
  s.moveCursor(12, 80, true);
  s.write("d");
  // With the flag still set, the 'e' would land on row 13 instead of at the new position.
  s.moveCursor(12, 5, true);
  EXPECT_FALSE(s.pendingLineEnd());
  s.write("e");
  EXPECT_EQ(s.cell(12, 5).ch, 'e');
}

TEST(Screen, BlanksAcrossTheRowEndLeaveTheRowAboveAlone) {
  Screen s = letteredScreen();
  s.moveCursor(12, 24, true);
  // 80 blanks from column 24 do not fit, so they move down whole and row 12 keeps its 'L' in
  // columns 24 to 80 too.
  s.write(blankRow());
  expectRowsLettered(s, 1, 12);
  EXPECT_EQ(s.rowText(13), blankRow());
  expectRowsLettered(s, 14, 25);
}

TEST(Screen, RowTwentyFiveWithoutLineEndDoesNotScroll) {
  Screen s = letteredScreen();
  s.moveCursor(25, 1, false);
  // Filling column 80 of the bottom row only sets the flag. As no line end or further character
  // follows, row 1 is not lost.
  s.write(blankRow());
  expectRowsLettered(s, 1, 24);
  EXPECT_EQ(s.rowText(25), blankRow());
  EXPECT_TRUE(s.pendingLineEnd());
}

TEST(Screen, LineEndOnTheBottomRowScrollsTheWholeScreen) {
  Screen s = letteredScreen();
  s.setColours({14, 4});
  s.moveCursor(25, 1, false);
  s.writeLine("x");
  // After one scroll row r shows the letter of the row below it, 'A' + r: row 1 shows 'B', row 23
  // shows 'X'.
  for (int r = 1; r <= 23; ++r) EXPECT_EQ(s.rowText(r), rowOf(static_cast<char>('A' + r))) << r;
  EXPECT_EQ(s.rowText(24)[0], 'x');
  EXPECT_EQ(s.rowText(25), blankRow());
  EXPECT_EQ(s.cell(25, 1), (Cell{' ', 14, 4}));  // the new row is in the current colours
  EXPECT_EQ(s.cursorRow(), 25);
  EXPECT_EQ(s.cursorColumn(), 1);
}

TEST(Screen, ScrollingAndClearingStayInsideTheRegion) {
  Screen s = letteredScreen();
  s.setScrollRegion(4, 20);
  EXPECT_EQ(s.cursorRow(), 4);
  EXPECT_EQ(s.cursorColumn(), 1);
  s.moveCursor(20, 1, true);
  s.writeLine("new");
  expectRowsLettered(s, 1, 3);
  // Row 4 now shows the 'E' of row 5, and row 18 the 'S' of row 19. The 'D' of row 4 is gone, not
  // pushed up into row 3.
  for (int r = 4; r <= 18; ++r) EXPECT_EQ(s.rowText(r), rowOf(static_cast<char>('A' + r))) << r;
  EXPECT_EQ(s.rowText(19).substr(0, 3), "new");
  EXPECT_EQ(s.rowText(20), blankRow());
  expectRowsLettered(s, 21, 25);
  EXPECT_EQ(s.cursorRow(), 20);

  s.clearRegion();
  expectRowsLettered(s, 1, 3);
  for (int r = 4; r <= 20; ++r) EXPECT_EQ(s.rowText(r), blankRow()) << r;
  expectRowsLettered(s, 21, 25);
  // Clearing sends the cursor to the top of the region, not of the screen.
  EXPECT_EQ(s.cursorRow(), 4);
  EXPECT_EQ(s.cursorColumn(), 1);

  s.resetScrollRegion();
  EXPECT_EQ(s.regionTop(), 1);
  EXPECT_EQ(s.regionBottom(), 25);
  EXPECT_EQ(s.cursorRow(), 1);
  EXPECT_EQ(s.cursorColumn(), 1);
}

TEST(Screen, LineEndOnRow25BelowASmallerRegionScrollsNothing) {
  Screen s = letteredScreen();
  s.setScrollRegion(4, 20);
  s.moveCursor(25, 1, true);
  s.writeLine("y");
  // Row 25 lies outside rows 4 to 20 and has no row below it, so the cursor stays there. It is
  // left out of this check because it now begins with "y".
  expectRowsLettered(s, 1, 24);
  EXPECT_EQ(s.cursorRow(), 25);
}

TEST(Screen, TabToPadsWithBlanksOrStartsANewRow) {
  const std::string c = rowOf('C');
  const std::string d = rowOf('D');
  struct Case {
    int column;  // cursor on row 3 before
    int target;
    int row;  // cursor after (its column is always the target)
    std::string row3;
    std::string row4;
  };
  // From column 22 to 56, columns 22 to 55 get 34 blanks and the target cell keeps its letter.
  // From 60 the target lies to the left, so row 3 stays as it is and columns 1 to 55 of row 4 are
  // blanked.
  const Case cases[] = {
      {22, 56, 3, c.substr(0, 21) + std::string(34, ' ') + c.substr(55), d},
      {56, 56, 3, c, d},
      {60, 56, 4, c, std::string(55, ' ') + d.substr(55)},
      {1, 80, 3, std::string(79, ' ') + "C", d},
  };
  for (const Case& k : cases) {
    Screen s = letteredScreen();
    s.moveCursor(3, k.column, true);
    s.tabTo(k.target);
    EXPECT_EQ(s.cursorRow(), k.row) << k.column << "->" << k.target;
    EXPECT_EQ(s.cursorColumn(), k.target) << k.column << "->" << k.target;
    EXPECT_EQ(s.rowText(3), k.row3) << k.column << "->" << k.target;
    EXPECT_EQ(s.rowText(4), k.row4) << k.column << "->" << k.target;
  }
}

TEST(Screen, TabToAfterAFullRowStartsTheNextRow) {
  Screen s;
  s.moveCursor(3, 1, true);
  s.write(rowOf('z'));
  // The cursor stands on column 80 with a line end pending, and the target lies to its left. Both
  // ask for a new row, but only one step may be taken.
  s.tabTo(10);
  EXPECT_EQ(s.cursorRow(), 4);
  EXPECT_EQ(s.cursorColumn(), 10);
  EXPECT_EQ(s.rowText(3), rowOf('z'));
}

TEST(Screen, StoredBackgroundShowsModuloEight) {
  struct Case {
    ColourPair pair;
    Cell shown;
  };
  // Only the background is reduced: 10 becomes 2 and 15 becomes 7, while the foregrounds 14 and 15
  // pass unchanged.
  const Case cases[] = {
      {{14, 10}, {'q', 14, 2}},  // light green background shows as green
      {{14, 4}, {'q', 14, 4}},
      {{0, 7}, {'q', 0, 7}},
      {{15, 15}, {'q', 15, 7}},
  };
  for (const Case& c : cases) {
    Screen s;
    s.setColours(c.pair);
    s.moveCursor(1, 1, true);
    s.write("q");
    EXPECT_EQ(s.cell(1, 1), c.shown) << c.pair.foreground << "/" << c.pair.background;
    EXPECT_EQ(s.colours(), c.pair) << "the stored pair keeps its value";
  }
}

TEST(Screen, ClearUsesTheCurrentColours) {
  Screen s;
  s.setColours({7, 1});
  s.clearRegion();
  // No region was set, so the clear covers the whole screen; one cell in the middle stands for the
  // rest.
  EXPECT_EQ(s.cell(13, 40), (Cell{' ', 7, 1}));
}

}  // namespace
}  // namespace lotto49
