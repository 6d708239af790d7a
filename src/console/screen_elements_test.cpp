/*
 * Checks the shared screen elements by drawing them through a Console on a FakeTerminal and
 * reading the resulting cells back from the screen model. Each test starts from a new fixture,
 * places text around the element where its neighbours matter, and then compares rows, cursor or
 * backgrounds. Rows are compared as UTF-8, so the expected texts can hold "═" and umlauts
 * directly.
 */
#include "console/screen_elements.h"

#include <gtest/gtest.h>

#include <string>

#include "console/fake_terminal.h"

namespace lotto49 {
namespace {

// Repeats a text, not a char: "═" is three bytes in UTF-8.
std::string times(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

struct ElementsTest : ::testing::Test {
  ElementsTest() { console.chooseColourScheme(); }
  std::string row(int r) const { return console.screen().rowUtf8(r); }
  std::string text(int r, int c, int n) const {
    // Cut while each column is still one byte; a cut in the UTF-8 text would miscount after the
    // first "═".
    return glyphsToUtf8(
        console.screen().rowText(r).substr(static_cast<std::size_t>(c - 1), static_cast<std::size_t>(n)));
  }
  // Declared before console, which is built on it: members are constructed in this order and
  // destroyed in reverse.
  FakeTerminal terminal;
  Console console{terminal};
};

TEST_F(ElementsTest, TitleLineFillsRowOneAndColoursOnlyTheTitle) {
  struct Case {
    std::u8string title;
    int closing;
  };
  const Case cases[] = {
      {u8"  ZAHLEN - REDUZIERUNG    ", 27},  // the usual 26 characters
      {u8"     DATEN - AUSGABE     ", 28},   // the one 25-character title
  };
  for (const Case& c : cases) {
    const Bytes title = cp437(c.title);
    // A visible cursor far from row 1 shows that the element places and hides it itself.
    console.moveCursor(10, 10, true);
    drawTitleLine(console, title);
    EXPECT_EQ(row(1), times("═", 27) + toUtf8(title) + times("═", c.closing));
    EXPECT_EQ(console.cursorRow(), 2);
    EXPECT_EQ(console.cursorColumn(), 1);
    EXPECT_FALSE(console.screen().cursorVisible());
    const auto& s = console.screen();
    // The cells on either side of the two colour changes; for a title of 26 characters they are
    // columns 27, 28, 53 and 54.
    EXPECT_EQ(s.cell(1, 27).bg, 0);
    EXPECT_EQ(s.cell(1, 28).bg, 2);  // title pair 14/10 shows on green
    EXPECT_EQ(s.cell(1, 27 + static_cast<int>(title.size())).bg, 2);
    EXPECT_EQ(s.cell(1, 28 + static_cast<int>(title.size())).bg, 0);
    EXPECT_EQ(s.colours(), console.scheme().normal);
  }
}

TEST_F(ElementsTest, CornerMessageBeepsAndRestoreCornerErasesIt) {
  drawTitleLine(console, cp437(u8"  ZAHLEN - REDUZIERUNG    "));
  console.writeAt(2, 1, "22-12-2026");
  const std::string row1 = row(1);
  const std::string row2 = row(2);
  showCornerMessage(console, cp437(u8"bitte Eingabe(n)"), cp437(u8"überprüfen!"));
  EXPECT_EQ(terminal.beeps(), (std::vector<int>{1}));
  EXPECT_EQ(text(1, 62, 16), "bitte Eingabe(n)");
  EXPECT_EQ(text(2, 62, 11), "überprüfen!");
  EXPECT_EQ(text(1, 1, 53), times("═", 27) + "  ZAHLEN - REDUZIERUNG    ");
  // 16 characters from column 62 end in 77; the rule goes on behind them.
  EXPECT_EQ(text(1, 78, 3), "═══");
  restoreCorner(console);
  EXPECT_EQ(row(1), row1);
  EXPECT_EQ(row(2), row2);
}

// A message in the corner always covers the one before it: after a long
// one, a short one leaves no letter of it (the title rule comes back on
// row 1); on a fresh screen it touches nothing beyond itself.
TEST_F(ElementsTest, ACornerMessageClearsTheLongerOneBeforeIt) {
  drawTitleLine(console, cp437(u8"  STATISTIK / RÜCKBLICK   "));
  // Fills columns 76..80 of row 2, just right of what the messages below may cover.
  console.writeAt(2, 76, "V1.01");
  showFileCornerMessage(console, "fsa49.sz", cp437(u8"beschädigt!"));
  EXPECT_EQ(text(1, 62, 19), "Datei:  fsa49.sz═══");
  showCornerMessage(console, "statistik.html", "geschrieben");
  // Two characters of padding cover the old 16-character message; the last three are the title
  // rule itself.
  EXPECT_EQ(text(1, 62, 19), "statistik.html═════");
  EXPECT_EQ(text(2, 62, 19), "geschrieben   V1.01");
  showCornerMessage(console, "kurz", "x");
  EXPECT_EQ(text(1, 62, 19), "kurz═══════════════");
  EXPECT_EQ(text(2, 62, 19), "x             V1.01");

  // A new screen: the message before is gone, nothing is blanked for it.
  console.clearRegion();
  drawTitleLine(console, cp437(u8"  STATISTIK / RÜCKBLICK   "));
  showCornerMessage(console, "statistik.html", "geschrieben");
  console.clearRegion();
  drawTitleLine(console, cp437(u8"  STATISTIK / RÜCKBLICK   "));
  // Columns 70..75 overlap the place of "geschrieben" (62..72): padding by the remembered length
  // alone would erase the first three letters.
  console.writeAt(2, 70, "bleibt");
  showCornerMessage(console, "a", "b");
  EXPECT_EQ(text(1, 62, 19), "a" + times("═", 18));
  EXPECT_EQ(text(2, 62, 19), "b       bleibt     ");
}

// The name of a file in the corner is recognisable: whole when it fits,
// else its start, "~" and its extension.
TEST_F(ElementsTest, AFileNameInTheCornerStaysRecognisable) {
  // With 8 characters of label, names up to 11 stay whole. "abcdefghijklm" has no dot, so ten
  // characters and "~" remain.
  const std::pair<const char*, const char*> cases[] = {
      {"resu.dat", "Datei:  resu.dat"},         {"losnr.dat", "Datei:  losnr.dat"},
      {"parmab.dat", "Datei:  parmab.dat"},     {"statistik.html", "Datei:  stati~.html"},
      {"abcdefghijklm", "Datei:  abcdefghij~"},
  };
  for (const auto& [name, shown] : cases) {
    console.clearRegion();
    showFileCornerMessage(console, name, "x");
    EXPECT_EQ(text(1, 62, static_cast<int>(std::string(shown).size())), shown) << name;
  }
}

TEST_F(ElementsTest, DateAndEvaluationFileLines) {
  showDateLine(console, "07", "03", "2026");
  EXPECT_EQ(text(2, 1, 11), "07-03-2026 ");
  EXPECT_EQ(console.cursorRow(), 3);
  showEvaluationFileLine(console, "21-12-2026", 321);
  EXPECT_EQ(row(21), "   AUSWERTEDATEI ---> 21-12-2026 /  321" + std::string(41, ' '));
  EXPECT_EQ(console.cursorRow(), 22);
}

TEST_F(ElementsTest, AbortStatusLineKeepsTheLeftOfRowTwentyThree) {
  console.writeAt(23, 1, "   PARAMETER OK? ---> .. ");
  // Lies in the blanked columns 42..67 and must vanish, while the 25-character prompt stays.
  console.writeAt(23, 50, "xxxxx");
  showAbortStatusLine(console);
  EXPECT_EQ(row(22), times("═", 80));
  EXPECT_EQ(row(23), "   PARAMETER OK? ---> .. " + std::string(42, ' ') + "F4=ABBRUCH   ");
  EXPECT_EQ(console.cursorRow(), 23);
  EXPECT_EQ(console.cursorColumn(), 23);
  EXPECT_FALSE(console.screen().cursorVisible());
}

TEST_F(ElementsTest, NoticeBoxIsFramedAtItsColumn) {
  console.setAlert();
  drawNoticeBox(console, 11, 13, 6, {"  ab  ", " cdef "});
  // Reads one column beyond the box on each side: 6 inside plus 2 borders from column 13 end in
  // 20.
  EXPECT_EQ(text(11, 12, 10), " ╔══════╗ ");
  EXPECT_EQ(text(12, 12, 10), " ║  ab  ║ ");
  EXPECT_EQ(text(13, 12, 10), " ║ cdef ║ ");
  EXPECT_EQ(text(14, 12, 10), " ╚══════╝ ");
  EXPECT_EQ(console.screen().cell(12, 13).bg, 4) << "a box is drawn in the current pair";
  EXPECT_EQ(console.cursorRow(), 15);
}

TEST_F(ElementsTest, FullWidthFrameLineTakesOneRow) {
  console.moveCursor(1, 1, false);
  // 78 plus the two corners fill the row; the line end must not add an empty row before the next
  // line.
  drawFrameLine(console, glyph::kTopLeft, glyph::kDoubleHorizontal, 78, glyph::kTopRight);
  drawBoxText(console, std::string(78, ' '));
  EXPECT_EQ(row(1), "╔" + times("═", 78) + "╗");
  EXPECT_EQ(row(2), "║" + std::string(78, ' ') + "║");
  EXPECT_EQ(console.cursorRow(), 3);
}

TEST_F(ElementsTest, StatusRowIsPaddedToEightyAndNeverScrolls) {
  console.writeAt(1, 1, "keep");
  // 90 characters are cut to 80. Row 24 is written next, so the move away from the filled row 25
  // must not scroll "keep" off row 1.
  writeStatusRow(console, 25, std::string(90, 'x'), console.scheme().alert);
  writeStatusRow(console, 24, "Bitte warten", console.scheme().highlight);
  EXPECT_EQ(row(1).substr(0, 4), "keep");
  EXPECT_EQ(row(25), std::string(80, 'x'));
  EXPECT_EQ(row(24), "Bitte warten" + std::string(68, ' '));
  EXPECT_EQ(console.screen().cell(24, 80).bg, 2);
  EXPECT_EQ(console.screen().cell(25, 1).bg, 4);
  EXPECT_EQ(console.screen().colours(), console.scheme().normal);
}

}  // namespace
}  // namespace lotto49
