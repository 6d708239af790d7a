/*
 * Draws the result boxes on a test console and compares the screen text with the expected frames,
 * character by character. The cases cover both editions' game boxes, the combination box with and
 * without its warning, counts wider than their mask, and the clearing of the area. Most start with
 * clearResultArea, so that only the box under test is in the compared columns.
 */
#include "evaluation/win_boxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_app.h"

namespace lotto49 {
namespace {

using testing::TestApp;

// Rows 8..18 of the box from `column`, `width` characters each.
std::vector<std::string> boxRows(const TestApp& t, int column, int width) {
  // Both end rows are included, so an expected box has 11 lines.
  std::vector<std::string> rows;
  for (int r = 8; r <= 18; ++r) rows.push_back(t.text(r, column, width));
  return rows;
}

// The counts differ for the first three classes, so a count written on the wrong row would show
// up.
GameCounts someGameCounts() {
  GameCounts counts;
  counts[GameClass::threeHits] = 12;
  counts[GameClass::threeHitsSupplementary] = 3;
  counts[GameClass::fourHits] = 1;
  counts[GameClass::fiveHits] = 0;
  counts[GameClass::fiveHitsSupplementary] = 0;
  counts[GameClass::sixHits] = 0;
  return counts;
}

TEST(DrawGameBox, SaturdayEditionCellForCell) {
  TestApp t;
  clearResultArea(t.console);
  drawGameBox(t.console, someGameCounts(), true);
  const std::vector<std::string> expected = {
      "╔═══════════════╗", "║               ║", "║  G E W I N N  ║", "╟───────────────╢",
      "║ 12 x 3        ║", "║  3 x 3 Z-ZAHL ║", "║  1 x 4        ║", "║  0 x 5        ║",
      "║  0 x 5 Z-ZAHL ║", "║  0 x 6        ║", "╚═══════════════╝",
  };
  // 17 characters from column 57 reach the right frame at column 73.
  EXPECT_EQ(boxRows(t, 57, 17), expected);
  // The box is drawn in the normal pair.
  const Cell& corner = t.console.screen().cell(8, 57);
  EXPECT_EQ(corner.fg, t.console.scheme().normal.foreground);
  // The cell's background is compared with the scheme's value modulo 8; the foreground is compared
  // as it is.
  EXPECT_EQ(corner.bg, t.console.scheme().normal.background % 8);
}

TEST(DrawGameBox, WednesdayEditionLeavesRowTwelveEmpty) {
  TestApp t;
  clearResultArea(t.console);
  GameCounts counts = someGameCounts();
  counts[GameClass::threeHitsSupplementary] = 0;  // no such class in that edition
  // With the class switched off, the three-hit count is written on row 13 in place of row 12, and
  // the classes from four hits up keep their rows.
  drawGameBox(t.console, counts, false);
  EXPECT_EQ(t.text(12, 57, 17), "║               ║");
  EXPECT_EQ(t.text(13, 57, 17), "║ 12 x 3        ║");
  EXPECT_EQ(t.text(14, 57, 17), "║  1 x 4        ║");
  EXPECT_EQ(t.text(17, 57, 17), "║  0 x 6        ║");
}

TEST(DrawCombinationBox, WithoutHitsNoWarning) {
  TestApp t;
  clearResultArea(t.console);
  // Fresh counts are all zero: the rows still show their 0, but the right half stays blank.
  drawCombinationBox(t.console, CombinationCounts{});
  const std::vector<std::string> expected = {
      "╔════════════════════════════╗", "║      GEWINN-RELEVANTE      ║", "║ AUSSCHLUSS - KOMBINATIONEN ║",
      "╟────────────────────────────╢", "║ (  0 x 2  )                ║", "╟────────────────────────────╢",
      "║    0 x 3                   ║", "║    0 x 4                   ║", "║    0 x 5                   ║",
      "║    0 x 6                   ║", "╚════════════════════════════╝",
  };
  EXPECT_EQ(boxRows(t, 25, 30), expected);
}

TEST(DrawCombinationBox, AnyHitBringsTheWarning) {
  struct Case {
    const char* what;
    // The index is the size of the combination, so hits[2] counts pairs; the box shows sizes 2 to
    // 6.
    std::array<int, 7> hits;
    std::vector<std::string> expected;
  };
  // A single hit at either place is enough for the warning, whose text is the same in both cases;
  // only the count on the left moves.
  const Case cases[] = {
      {"one pair",
       {0, 0, 1, 0, 0, 0, 0},
       {
           "╔════════════════════════════╗",
           "║      GEWINN-RELEVANTE      ║",
           "║ AUSSCHLUSS - KOMBINATIONEN ║",
           "╟────────────────────────────╢",
           "║ (  1 x 2  )  A C H T U N G ║",
           "╟────────────────────────────╢",
           "║    0 x 3     PARAMETER:    ║",
           "║    0 x 4     überprüfen    ║",
           "║    0 x 5     oder ggf.-    ║",
           "║    0 x 6     anpassen !    ║",
           "╚════════════════════════════╝",
       }},
      {"one five-number combination",
       {0, 0, 0, 0, 0, 1, 0},
       {
           "╔════════════════════════════╗",
           "║      GEWINN-RELEVANTE      ║",
           "║ AUSSCHLUSS - KOMBINATIONEN ║",
           "╟────────────────────────────╢",
           "║ (  0 x 2  )  A C H T U N G ║",
           "╟────────────────────────────╢",
           "║    0 x 3     PARAMETER:    ║",
           "║    0 x 4     überprüfen    ║",
           "║    1 x 5     oder ggf.-    ║",
           "║    0 x 6     anpassen !    ║",
           "╚════════════════════════════╝",
       }},
  };
  for (const auto& c : cases) {
    TestApp t;
    clearResultArea(t.console);
    CombinationCounts counts;
    counts.hits = c.hits;
    drawCombinationBox(t.console, counts);
    EXPECT_EQ(boxRows(t, 25, 30), c.expected) << c.what;
  }
}

// A count too wide for "###" is written in full with a leading "%", and its label moves right to
// make room.
TEST(DrawBoxes, OverflowingCountsKeepAllDigitsAndTheirLabels) {
  TestApp t;
  clearResultArea(t.console);
  CombinationCounts combinations;
  // 15000 and 1000 overflow the three-digit mask, while 999 is the largest count that still fits
  // and leaves its label in place.
  combinations.hits = {0, 0, 15000, 1000, 999, 0, 0};
  drawCombinationBox(t.console, combinations);
  // "%15000" fills columns 28 to 33, so " x 2  )" starts at 34 instead of 31 and its bracket lands
  // on column 40, over the first letter of the warning.
  EXPECT_EQ(t.text(12, 25, 30), "║ (%15000 x 2  ) C H T U N G ║");
  EXPECT_EQ(t.text(14, 25, 30), "║  %1000x 3    PARAMETER:    ║");
  EXPECT_EQ(t.text(15, 25, 30), "║  999 x 4     überprüfen    ║");

  GameCounts games;
  games[GameClass::threeHits] = 1000;
  games[GameClass::fiveHitsSupplementary] = 2000;
  drawGameBox(t.console, games, true);
  EXPECT_EQ(t.text(12, 57, 17), "║%1000x 3       ║");
  // "%2000" ends at column 62 and the label takes 63 to 72, which just leaves the frame at 73
  // intact.
  EXPECT_EQ(t.text(16, 57, 17), "║%2000x 5 Z-ZAHL║");
  EXPECT_EQ(t.text(18, 57, 17), "╚═══════════════╝");
}

TEST(ClearResultArea, RemovesBothBoxesButNotTheLabels) {
  TestApp t;
  // This text stands in for the form's own labels; it ends at column 16, left of the cleared area,
  // which begins at 18.
  t.console.writeAt(6, 1, "    1.  --->  7 ");
  drawGameBox(t.console, GameCounts{}, true);
  drawCombinationBox(t.console, CombinationCounts{});
  clearResultArea(t.console);
  // 63 characters from column 18 reach column 80, so the whole rest of each row must be blank,
  // beyond the boxes' right edge at 73.
  for (int r = 5; r <= 19; ++r) EXPECT_EQ(t.text(r, 18, 63), std::string(63, ' ')) << r;
  EXPECT_EQ(t.text(6, 1, 16), "    1.  --->  7 ");
}

}  // namespace
}  // namespace lotto49
