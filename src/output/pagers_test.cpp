/*
 * Checks the screen displays of the output viewer on two levels: the functions for paging keys and
 * row text are called directly, and whole displays run against a scripted terminal. A display test
 * prepares a data file, a draw history in memory or both, queues the keys it needs, runs the
 * display and then looks at the screen text, the beeps, the waits or the printer. Where the script
 * has no "E", the run stops when the keys are used up, so the screen is checked as it stands while
 * the display waits for the next key.
 */
#include "output/pagers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/fake_terminal.h"
#include "output/print_output.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

using testing::TestApp;

// "resu.dat" with `count` games; game r starts with r % 40 + 1 so rows differ.
std::string gamesFile(int count) {
  std::string bytes;
  for (int r = 1; r <= count; ++r) {
    // Game 17 holds 18 to 23. The start wraps to 1 at game 40, so the highest number is 45.
    const int first = r % 40 + 1;
    for (int k = 0; k < 6; ++k) {
      const std::string n = std::to_string(first + k);
      bytes += std::string(3 - n.size(), ' ') + n;
    }
    bytes += " \r\n";
  }
  return bytes + "  0  0  0  0  0  0 \r\n";
}

// Runs `display` until it returns or the scripted keys run out.
template <class Display>
void runUntilKeysEnd(Display display) {
  try {
    display();
  } catch (const SessionEnd&) {
  }
}

std::string rightHalf(const TestApp& t, int row) { return t.text(row, 40, 41); }
const std::string kBlankHalf(41, ' ');

// Screens start at rows 1, 17, 33 and so on, so "+" goes to 33 with 48 rows, and to 17, not 2,
// with 17 rows. A refused key keeps the old first row. The expected values stand in the order
// first, beep, redraw, end.
TEST(PagerKey, MovesByScreensAndBeepsAtTheEnds) {
  struct Case {
    int first;
    int rows;
    const char* key;
    PagerMove expected;
  };
  const std::vector<Case> cases{
      // exactly one full screen: nothing to move to
      {1, 16, "D", {1, true, false, false}},
      {1, 16, "+", {1, true, false, false}},
      {1, 16, "U", {1, true, false, false}},
      {1, 16, "-", {1, true, true, false}},
      // 17 rows: the second screen holds row 17 alone
      {1, 17, "D", {17, false, true, false}},
      {1, 17, "+", {17, false, true, false}},
      {17, 17, "D", {17, true, false, false}},
      {17, 17, "U", {1, false, true, false}},
      // 48 rows: "+" jumps to the last full screen, "-" to the first without a tone
      {1, 48, "+", {33, false, true, false}},
      {33, 48, "U", {17, false, true, false}},
      {33, 48, "-", {1, false, true, false}},
      {33, 48, "+", {33, true, false, false}},
      {17, 48, "E", {17, false, false, true}},
      {17, 48, "X", {17, false, false, false}},
      {17, 48, "d", {17, false, false, false}},  // keys arrive upper-cased
  };
  for (const Case& c : cases) {
    const PagerMove move = pagerKey(c.first, c.rows, c.key);
    EXPECT_EQ(move.first, c.expected.first) << c.first << " " << c.rows << " " << c.key;
    EXPECT_EQ(move.beep, c.expected.beep) << c.first << " " << c.rows << " " << c.key;
    EXPECT_EQ(move.redraw, c.expected.redraw) << c.first << " " << c.rows << " " << c.key;
    EXPECT_EQ(move.end, c.expected.end) << c.first << " " << c.rows << " " << c.key;
  }
}

// A row number too wide for its four places comes out whole behind a "%". A gap takes five
// characters, so in the place of one of the six numbers it makes the draw line one character
// longer.
TEST(PagerRowFormats, GapsZerosAndWideRowNumbers) {
  EXPECT_EQ(pagerRowText(1, {2, 5, 0, 0, 0, 0}), "   1.    2   5  ..  ..  ..  ..");
  EXPECT_EQ(pagerRowText(10000, {3, 7, 13, 16, 36, 45}), "%10000.    3   7  13  16  36  45");
  EXPECT_EQ(pagerDrawText(12, {1, 2, 3, 4, 5, 49, 7}), "  12.   1   2   3   4   5  49  : 7");
  EXPECT_EQ(pagerDrawText(3, {1, 2, 3, 4, 5, 6, 99}), "   3.   1   2   3   4   5   6   ..");
  EXPECT_EQ(pagerDrawText(3, {99, 2, 3, 4, 5, 6, 7}), "   3.   ..   2   3   4   5   6  : 7");
}

// "D" must also wipe the first screen, or rows 5 to 19 would still show games 2 to 16. The cursor
// waits right behind the key line: 33 characters from column 44 end at column 76.
TEST(RowPager, SeventeenRowsShowRowSeventeenAloneOnTheSecondScreen) {
  TestApp t;
  t.fs.put("resu.dat", gamesFile(17));
  t.terminal.type("D");
  runUntilKeysEnd([&] { runRowPager(t.app, OutputKind::games); });

  EXPECT_EQ(t.text(4, 48, 30), pagerRowText(17, {18, 19, 20, 21, 22, 23}));
  for (int row = 5; row <= 19; ++row) EXPECT_EQ(rightHalf(t, row), kBlankHalf) << row;
  EXPECT_EQ(t.text(21, 44, 33), "(E)NDE / (U)P / (D)OWN / + / - > ");
  EXPECT_EQ(t.console.screen().cursorRow(), 21);
  EXPECT_EQ(t.console.screen().cursorColumn(), 77);
  EXPECT_TRUE(t.console.screen().cursorVisible());
  // The confirm prompt of the settings form came back with the active mark cleared.
  EXPECT_EQ(t.text(23, 1, 21), "   PARAMETER OK? --->");
}

// With exactly 16 rows each of the four moving keys is refused, which makes four beeps; "E" then
// lets the display return by itself.
TEST(RowPager, FullScreenRefusesToMoveAndEndBlanksTheRightHalf) {
  TestApp t;
  t.fs.put("comb.dat", gamesFile(16));
  t.terminal.type("D+U-E");
  runRowPager(t.app, OutputKind::combinations);
  EXPECT_EQ(t.terminal.beeps().size(), 4u);
  for (int row = 4; row <= 21; ++row) EXPECT_EQ(rightHalf(t, row), kBlankHalf) << row;
}

// From row 1, "+" goes to 33 and "U" back to 17, so the screen checked here holds rows 17 to 32.
// Only the six characters of the row number are compared, so the empty row passed in does not
// matter.
TEST(RowPager, FirstScreenShowsSixteenRowsFromColumn48) {
  TestApp t;
  t.fs.put("resu.dat", gamesFile(48));
  t.terminal.type("+U");
  runUntilKeysEnd([&] { runRowPager(t.app, OutputKind::games); });
  for (int k = 0; k < 16; ++k) {
    EXPECT_EQ(t.text(4 + k, 48, 6), pagerRowText(17 + k, {}).substr(0, 6)) << k;
  }
  EXPECT_TRUE(t.terminal.beeps().empty());
}

// The end record is not a game. The display shows its message, waits and returns without asking
// for a key.
TEST(RowPager, OnlyTheEndRecordGivesTheNoDataCornerMessage) {
  TestApp t;
  t.fs.put("resu.dat", gamesFile(0));
  runRowPager(t.app, OutputKind::games);
  EXPECT_EQ(t.text(1, 62, 16), "Datei:  resu.dat");
  EXPECT_EQ(t.text(2, 62, 12), "keine Daten!");
  ASSERT_FALSE(t.terminal.waits().empty());
  EXPECT_EQ(t.terminal.waits().back(), 1000);
}

TEST(DrawPager, EmptyHistoryNamesTheFileWhole) {
  TestApp t;
  t.fs.put("fsa49.dat", "");
  runDrawPager(t.app);
  EXPECT_EQ(t.text(1, 62, 17), "Datei:  fsa49.dat");
  EXPECT_EQ(t.text(2, 62, 12), "keine Daten!");
}

// The file holds no draws, so what appears can only come from memory. The supplementary number
// equals the draw number and tells the rows apart; after "D", draws 17 to 20 stand on rows 4 to 7.
TEST(DrawPager, ShowsTheHistoryInMemoryFromColumn44) {
  TestApp t;
  t.fs.put("fsa49.dat", "not read");
  t.app.state.history.reset(20);
  for (int r = 1; r <= 20; ++r)
    t.app.state.history.rows[r - 1] = Draw{1, 2, 3, 4, 5, 6, static_cast<std::int16_t>(r)};
  t.terminal.type("D");
  runUntilKeysEnd([&] { runDrawPager(t.app); });
  EXPECT_EQ(t.text(4, 44, 34), pagerDrawText(17, {1, 2, 3, 4, 5, 6, 17}));
  EXPECT_EQ(t.text(7, 44, 34), pagerDrawText(20, {1, 2, 3, 4, 5, 6, 20}));
  EXPECT_EQ(rightHalf(t, 8), kBlankHalf);
  EXPECT_EQ(t.text(21, 44, 34), "(E)NDE / (U)P / (D)OWN / + / - >  ");
}

// The numbers use every second screen row: number n stands on row 4 + 2 * ((n - 1) / 6), which
// puts 37 on row 16 and 43 alone on row 18. In the file, 99 ends the list and the 2 after it is
// the error value.
TEST(NumberBlock, FortyThreeNumbersSixToARowBesideTheForm) {
  TestApp t;
  std::string bytes;
  for (int n = 1; n <= 43; ++n) bytes += (n < 10 ? "  " : " ") + std::to_string(n);
  t.fs.put("redu.dat", bytes + " 99  2 \r\n");
  showNumberBlock(t.app);
  EXPECT_EQ(t.text(4, 56, 24), " 1   2   3   4   5   6  ");
  EXPECT_EQ(t.text(16, 56, 24), "37  38  39  40  41  42  ");
  EXPECT_EQ(t.text(18, 56, 24), "43                      ");
  EXPECT_EQ(t.text(19, 56, 16), "FEHLERQUOTE =  2");
  EXPECT_EQ(t.text(21, 56, 16), "ANZAHL      = 43");
  EXPECT_EQ(t.text(5, 56, 24), std::string(24, ' '));
}

// "refe.dat" lines "Zeile 1", "Zeile 2", ...; `endLineAt` (1-based) is 80 blanks.
std::vector<Bytes> infoLines(int count, int endLineAt) {
  std::vector<Bytes> lines;
  for (int i = 1; i <= count; ++i)
    lines.push_back(i == endLineAt ? Bytes(80, ' ') : "Zeile " + std::to_string(i));
  return lines;
}
std::string infoFile(const std::vector<Bytes>& lines) {
  std::string bytes;
  for (const Bytes& line : lines) bytes += line + "\r\n";
  return bytes;
}

TEST(TextPager, FirstStopAfterSixteenLines) {
  TestApp t;
  t.fs.put("refe.dat", infoFile(infoLines(20, 0)));
  runUntilKeysEnd([&] { runTextPager(t.app, "title"); });
  EXPECT_EQ(t.text(4, 1, 7), "Zeile 1");
  EXPECT_EQ(t.text(19, 1, 8), "Zeile 16");
  EXPECT_EQ(t.text(20, 1, 8), "        ");
  EXPECT_EQ(t.text(21, 59, 17), "(E)NDE / (D)OWN >");
}

TEST(TextPager, StopsAtTheEndLineThenEachDownShowsOneMoreLine) {
  TestApp t;
  t.fs.put("refe.dat", infoFile(infoLines(7, 3)));
  t.terminal.type("D");
  runUntilKeysEnd([&] { runTextPager(t.app, "title"); });
  // Line 4 was written on row 20 and scrolled up by its line end.
  EXPECT_EQ(t.text(19, 1, 7), "Zeile 4");
  EXPECT_EQ(t.text(4, 1, 7), "Zeile 2");
  EXPECT_EQ(t.text(21, 59, 17), "(E)NDE / (D)OWN >");
}

TEST(TextPager, AtTheEndOnlyEndIsAcceptedAndTheScreenIsRestored) {
  TestApp t;
  t.fs.put("refe.dat", infoFile(infoLines(7, 3)));
  // Four "D" bring lines 4..7, the fifth passes the last stop: the end tone.
  // Then "D" only beeps, "X" is ignored and "E" ends.
  t.terminal.type("DDDDDDXE");
  runTextPager(t.app, "title");
  EXPECT_EQ(t.terminal.beeps().size(), 2u);
  for (int row = 4; row <= 21; ++row) EXPECT_EQ(t.row(row), std::string(80, ' ')) << row;
  EXPECT_EQ(t.console.screen().regionTop(), 1);
  EXPECT_EQ(t.console.screen().regionBottom(), 25);
  EXPECT_TRUE(t.printer.bytes().empty());
}

TEST(TextPager, PrintsAfterTheDisplayWhenThePrinterIsChosen) {
  TestApp t;
  t.app.state.outputSettings.toPrinter = 'J';
  const std::vector<Bytes> lines = infoLines(5, 5);
  t.fs.put("refe.dat", infoFile(lines));
  t.terminal.type("E");
  runTextPager(t.app, " PARAMETER - I N F O  (A) ");
  // The expected bytes come from the composing functions themselves, so this checks that the whole
  // file, its blank end line included, reaches the printer, not how a page looks.
  EXPECT_EQ(t.printer.bytes(),
            printInfoLines(lines, printLayout(t.app.state.outputSettings, " PARAMETER - I N F O  (A) ")));
  EXPECT_FALSE(t.printer.isOpen());
}

}  // namespace
}  // namespace lotto49
