#include "console/plain_row.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/cp437.h"

namespace lotto49 {
namespace {

struct Piece {
  int column;
  const char8_t* text;
};

// An 80-column row 1 holding the pieces, everything else blank.
Screen rowWith(const std::vector<Piece>& pieces) {
  Screen s;
  for (const Piece& p : pieces) {
    s.moveCursor(1, p.column, true);
    s.write(cp437(p.text));
  }
  return s;
}

// The 80 characters the terminal is sent.
std::string shown(const PlainRow& row) {
  std::string text;
  for (const PlainGlyph& g : row.glyphs) text += g.glyph.ch;
  return text;
}

// 80 blanks with the ASCII pieces placed.
std::string expected(const std::vector<std::pair<int, std::string>>& pieces) {
  std::string text(Screen::kColumns, ' ');
  for (const auto& [column, piece] : pieces)
    text.replace(static_cast<std::size_t>(column - 1), piece.size(), piece);
  return text;
}

TEST(PlainRow, UmlautsAreSpelledOutAndLaterTextKeepsItsColumn) {
  struct Case {
    const char* name;
    std::vector<Piece> row;
    std::string shown;
  };
  const Case cases[] = {
      {"trailing blanks give the room", {{1, u8"Bitte vergrößern."}}, expected({{1, "Bitte vergroessern."}})},
      {"a word keeps its start column", {{62, u8"überprüfen!"}}, expected({{62, "ueberpruefen!"}})},
      {"a gap of two keeps one blank, the field stays put",
       {{1, u8"Zähler"}, {9, u8"---> 5"}},
       expected({{1, "Zaehler"}, {9, "---> 5"}})},
      {"a single blank between words is never taken",
       {{1, u8"für alle"}, {20, u8"X"}},
       expected({{1, "fuer alle"}, {20, "X"}})},
      {"text at the right end moves left", {{76, u8"Größe"}}, expected({{74, "Groesse"}})},
      {"capitals and sharp s", {{1, u8"Äpfel Öl Übel ß"}}, expected({{1, "Aepfel Oel Uebel ss"}})},
      // Inside a word of capitals German spells the capitals: "UE", not "Ue".
      {"capitals inside a word of capitals",
       {{1, u8"RÜCKBLICK ÜBER MENÜ ÄÖÜ"}},
       expected({{1, "RUECKBLICK UEBER MENUE AEOEUE"}})},
      {"spaced-out capitals",
       {{20, u8"(H) Ä U F I G K E I T E N"}, {50, u8"(R) Ü C K"}},
       expected({{20, "(H) AE U F I G K E I T E N"}, {50, "(R) UE C K"}})},
      {"a row without a spare blank keeps the base letter",
       {{1, u8"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxüxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"}},
       std::string(39, 'x') + "u" + std::string(40, 'x')},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shown(plainRow(rowWith(c.row), 1)), c.shown) << c.name;
  }
}

TEST(PlainRow, TheCursorAndTheColoursFollowTheMovedText) {
  Screen s = rowWith({{1, u8"Zähler"}, {9, u8"---> 5"}});
  const PlainRow row = plainRow(s, 1);
  EXPECT_EQ(row.terminalColumn[2], 4);  // 'h' behind "Zae"
  EXPECT_EQ(row.terminalColumn[6], 8);  // the blank that stays
  EXPECT_EQ(row.terminalColumn[7], 9);  // the blank that gave its room: where "-" is
  EXPECT_EQ(row.terminalColumn[8], 9);  // the field
  EXPECT_EQ(row.terminalColumn[79], 80);
  // Both letters of "ae" take the colours of the umlaut's cell.
  EXPECT_EQ(row.glyphs[1].sourceColumn, 2);
  EXPECT_EQ(row.glyphs[2].sourceColumn, 2);
  EXPECT_EQ(row.glyphs[3].sourceColumn, 3);

  // A coloured bar gives up its own blanks, keeps one, and the text after
  // it stays in its column.
  Screen bar;
  bar.moveCursor(1, 1, true);
  bar.write(cp437(u8"Ä"));
  bar.setColours({0, 2});
  bar.write("    ");
  bar.setColours({7, 0});
  bar.write("X");
  const PlainRow barRow = plainRow(bar, 1);
  EXPECT_EQ(shown(barRow).substr(0, 7), "Ae   X ");
  EXPECT_EQ(bar.cell(1, barRow.glyphs[2].sourceColumn).bg, 2);
  EXPECT_EQ(bar.cell(1, barRow.glyphs[4].sourceColumn).bg, 2);
}

}  // namespace
}  // namespace lotto49
