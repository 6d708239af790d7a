/*
 * Runs the grid, the question and the picking loop against a fake terminal. Keys are queued before
 * the call, and the screen is then read back by row, column and length next to the resulting set.
 * When the queue runs dry, the wait ends in SessionEnd.
 */
#include "generation/number_picker.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "console/fake_terminal.h"
#include "console/keys.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

using testing::TestApp;

std::string twoDigits(int n) {
  char buffer[4];
  std::snprintf(buffer, sizeof buffer, "%02d", n);
  return buffer;
}

TEST(NumberGrid, ShowsEveryNumberWhereThePickerPutsTheCursor) {
  TestApp t;
  drawNumberGrid(t.console, t.app.state.reducedSet);
  for (int n = 1; n <= 49; ++n) {
    const GridPosition at = numberGridPosition(n);
    EXPECT_EQ(t.text(at.row, at.column, 2), twoDigits(n)) << "number " << n;
  }
  EXPECT_EQ(numberGridPosition(1).row, 14);
  EXPECT_EQ(numberGridPosition(1).column, 52);
  EXPECT_EQ(numberGridPosition(49).row, 20);
  EXPECT_EQ(numberGridPosition(49).column, 76);
  // The bar is written alone at column 5, so four blanks stand before it.
  EXPECT_EQ(t.text(15, 1, 6), "    │ ");
  EXPECT_EQ(t.text(14, 1, 26), "   REDUKTIONSZAHLEN?  --->");
  EXPECT_EQ(t.text(16, 1, 26), "   (J)A--(N)EIN--(B)LEIBEN");
  EXPECT_EQ(t.text(18, 1, 26), "   ANZAHL =       (1 - 43)");
}

TEST(NumberGrid, CoversTheReducedNumbersAndIgnoresImpossibleOnes) {
  TestApp t;
  t.app.state.reducedSet = {0, 3, 17, 49, 50, -1};
  drawNumberGrid(t.console, t.app.state.reducedSet);
  for (int n = 1; n <= 49; ++n) {
    const GridPosition at = numberGridPosition(n);
    const bool removed = n == 3 || n == 17 || n == 49;
    EXPECT_EQ(t.text(at.row, at.column, 2), removed ? "--" : twoDigits(n)) << "number " << n;
  }
  // Without the range check, 0 and -1 would land on this row, at columns 48 and 44, because
  // division and remainder truncate toward zero.
  EXPECT_EQ(t.text(13, 1, 80), std::string(80, ' '));
}

TEST(NumberPicker, RemovesTheNumbersAnsweredWithR) {
  TestApp t;
  t.terminal.type("J");
  t.terminal.type("x");  // ignored: number 1 still waits
  t.terminal.type("R");
  // One key for each number from 2 to 48; the lower-case r at 25 must count like R.
  for (int n = 2; n <= 48; ++n) t.terminal.press(n == 25 ? "r" : keys::kEnter);
  t.terminal.press(keys::kF4);  // an extended key is ignored too
  t.terminal.type("R");

  EXPECT_EQ(askReducedNumbers(t.console, t.app.state.reducedSet), 'J');

  EXPECT_EQ(t.app.state.reducedSet, (ReducedSet{1, 25, 49}));
  EXPECT_EQ(t.text(14, 52, 2), "--");
  // Number 25: row 13 + 31 / 7 = 17, column 52 + 4 * 3 = 64.
  EXPECT_EQ(t.text(17, 64, 2), "--");
  EXPECT_EQ(t.text(20, 76, 2), "--");
  EXPECT_EQ(t.text(14, 56, 2), "02");
  // The count is rewritten after each removal, so the last of the three stands here.
  EXPECT_EQ(t.text(18, 12, 3), " 3 ");
  EXPECT_TRUE(t.terminal.queueEmpty());
}

TEST(NumberPicker, QuestionKeepsClearsOrPicksTheSet) {
  struct Case {
    const char* keys;
    char answer;
    ReducedSet after;
  };
  const Case cases[] = {
      {"B", 'B', {3, 17}},
      {"b", 'B', {3, 17}},
      {"xN", 'N', {}},
      {"n", 'N', {}},
  };
  for (const Case& c : cases) {
    TestApp t;
    t.app.state.reducedSet = {3, 17};
    // Puts the marks of 3 and 17 on the screen first, since B draws nothing itself.
    drawNumberGrid(t.console, t.app.state.reducedSet);
    t.terminal.type(c.keys);
    EXPECT_EQ(askReducedNumbers(t.console, t.app.state.reducedSet), c.answer) << c.keys;
    EXPECT_EQ(t.app.state.reducedSet, c.after) << c.keys;
    // "N" draws the grid again without the old marks.
    EXPECT_EQ(t.text(14, 60, 2), c.after.empty() ? "03" : "--") << c.keys;
  }
}

TEST(NumberPicker, WaitsAtTheQuestionOnRow14) {
  TestApp t;
  // No key is queued, so the cursor stays where the question put it.
  EXPECT_THROW(askReducedNumbers(t.console, t.app.state.reducedSet), SessionEnd);
  EXPECT_EQ(t.console.cursorRow(), 14);
  EXPECT_EQ(t.console.cursorColumn(), 28);
  EXPECT_TRUE(t.console.screen().cursorVisible());
}

}  // namespace
}  // namespace lotto49
