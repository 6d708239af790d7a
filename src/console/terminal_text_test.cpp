/*
 * Compares the messages and the line breaking with complete expected strings, so a change of
 * wording in the code has to be made here too. Expected texts are UTF-8, and both locale variants
 * are covered. The helpers count characters and undo the wrapping, which lets one expected
 * sentence serve several widths.
 */
#include "console/terminal_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lotto49 {
namespace {

// Skips continuation bytes, as size() would count "nötig" as 6 instead of 5.
int characters(const std::string& utf8) {
  int n = 0;
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0 : 1;
  return n;
}

// Puts one blank back at each break. This restores the text only if no word was cut, which is how
// a split word would show.
std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : " ") + line;
  return text;
}

TEST(TerminalText, PlainGermanSpellsOutUmlauts) {
  EXPECT_EQ(plainGerman("Größe für Äpfel, Öl, Übel, Maß; Café"),
            "Groesse fuer Aepfel, Oel, Uebel, Mass; Cafe");
  // Among capitals both letters are capitals; before a small letter only the first is.
  EXPECT_EQ(plainGerman("MENÜ 7: STATISTIK / RÜCKBLICK\nÜbersicht"),
            "MENUE 7: STATISTIK / RUECKBLICK\nUebersicht");
  // Lines stay lines; an escape sequence does not reach the terminal.
  EXPECT_EQ(plainGerman("Gerät:\n\x1b[2J"), "Geraet:\n<[2J");
}

TEST(TerminalText, LinesBreakBetweenWordsOnly) {
  struct Case {
    const char* text;
    int width;
    std::vector<std::string> lines;
  };
  // Runs of blanks count as one, so "a b" just fills width 3. A cut word gives full lines of 5
  // characters and a remainder, and empty text gives no line at all, not an empty one.
  const Case cases[] = {
      {"Bitte vergrößern.", 17, {"Bitte vergrößern."}},  // ö and ß count one each
      {"Bitte vergrößern.", 16, {"Bitte", "vergrößern."}},
      {"a  b   c", 3, {"a b", "c"}},
      {"vergrößern.", 5, {"vergr", "ößern", "."}},  // longer than a line: cut
      {"", 10, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(wrapWords(c.text, c.width), c.lines) << c.text << " / " << c.width;
}

TEST(TerminalText, TooSmallNoticeFitsItsWidthAndSplitsNoWord) {
  for (const bool utf8 : {true, false}) {
    // Even 20 columns hold the longest word, "vergroessern." with 13 characters, so no word has to
    // be cut.
    for (const int columns : {80, 79, 40, 20}) {
      const std::vector<std::string> lines = tooSmallNotice(columns, 24, utf8);
      for (const std::string& line : lines) EXPECT_LE(characters(line), columns) << line;
      const std::string text = joined(lines);
      EXPECT_EQ(text, utf8 ? "Das Terminal ist zu klein: mindestens 80 x 25 Zeichen nötig (jetzt " +
                                 std::to_string(columns) + " x 24). Bitte vergrößern."
                           : "Das Terminal ist zu klein: mindestens 80 x 25 Zeichen noetig (jetzt " +
                                 std::to_string(columns) + " x 24). Bitte vergroessern.");
    }
  }
  // The first line takes 76 characters up to "24)."; "Bitte" would make it 82, so the last
  // sentence moves down whole.
  EXPECT_EQ(tooSmallNotice(80, 24, true).back(), "Bitte vergrößern.");
}

TEST(TerminalText, RefusalsNameTheTerminalAndWhatToCheck) {
  struct Case {
    TerminalFault fault;
    const char* term;
    bool utf8;
    std::string message;
  };
  // The rows cover both faults, the empty name, and the spelled-out "pruefen" without UTF-8. In
  // the last row the two control characters become '?', while the printable "]0;" between them
  // stays.
  const Case cases[] = {
      {TerminalFault::noCursorAddressing, "dumb", true,
       "Das Terminal \"dumb\" kann den Cursor nicht setzen: lotto49 braucht ein Bildschirm-Terminal "
       "mit mindestens 80 x 25 Zeichen (TERM prüfen, z. B. TERM=xterm)."},
      {TerminalFault::unknown, "vt-none", false,
       "Das Terminal \"vt-none\" kann nicht verwendet werden (TERM pruefen)."},
      {TerminalFault::unknown, "", true,
       "Die Umgebungsvariable TERM ist nicht gesetzt: lotto49 braucht ein Bildschirm-Terminal (z. B. "
       "TERM=xterm)."},
      // TERM comes from outside: no control character reaches the terminal.
      {TerminalFault::unknown, "x\x1b]0;\x07y", true,
       "Das Terminal \"x?]0;?y\" kann nicht verwendet werden (TERM prüfen)."},
  };
  for (const Case& c : cases) EXPECT_EQ(terminalRefusal(c.fault, c.term, c.utf8), c.message) << c.term;
}

}  // namespace
}  // namespace lotto49
