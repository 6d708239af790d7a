/*
 * Draws fixed pieces of screens through Console, mostly by building a whole line first and writing
 * it at a set position. The corner message is the one piece with a memory: showCornerMessage keeps
 * its two texts in console.cornerMessage and, on the next call, compares them with the screen to
 * learn how much old text needs covering. Full-width lines are sized to exactly 80 columns,
 * because a longer item would start on the next row or wrap.
 */
#include "console/screen_elements.h"

#include <algorithm>
#include <string>

#include "console/screen.h"

namespace lotto49 {

namespace {

constexpr int kTitleLead = 27;

// A negative count gives an empty text; without the max its conversion to size_t would ask for a
// huge string. drawTitleLine gets there with a title over 53 characters.
std::string repeat(char c, int count) { return std::string(static_cast<std::size_t>(std::max(count, 0)), c); }

}  // namespace

void drawTitleLine(Console& console, std::string_view title) {
  console.moveCursor(1, 1, false);
  console.write(repeat(glyph::kDoubleHorizontal, kTitleLead));
  console.setTitle();
  console.write(title);
  console.setNormal();
  // 26-character titles get 27 closing "═", the 25-character one 28: the line
  // always reaches column 80.
  const int closing = Screen::kColumns - kTitleLead - static_cast<int>(title.size());
  console.write(repeat(glyph::kDoubleHorizontal, closing));
  // The rule has filled column 80, so this uses up the pending line end and leaves the cursor at
  // the start of row 2.
  console.screen().lineEnd();
}

void restoreCorner(Console& console) {
  console.writeAt(1, 54, repeat(glyph::kDoubleHorizontal, 27));
  console.writeAt(2, 54, repeat(' ', 26));
}

namespace {

constexpr int kCornerColumn = 62;
// "Datei:  " leaves this much of row 1 for the name.
constexpr std::size_t kCornerNameLength = Screen::kColumns - kCornerColumn + 1 - 8;

// Compares characters, not colours. After restoreCorner or on a cleared screen the remembered
// message no longer matches, so nothing is padded for it.
bool shownAt(const Screen& screen, int row, int column, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int at = column + static_cast<int>(i);
    if (at > Screen::kColumns || screen.cell(row, at).ch != static_cast<unsigned char>(text[i])) return false;
  }
  return true;
}

}  // namespace

void showCornerMessage(Console& console, std::string_view first, std::string_view second) {
  console.beep();
  const std::string_view lines[2] = {first, second};
  for (std::size_t i = 0; i < 2; ++i) {
    const int row = static_cast<int>(i) + 1;
    // A shorter message covers the one still shown, as restoreCorner would.
    Bytes text(lines[i]);
    const std::string& before = console.cornerMessage[i];
    if (before.size() > text.size() && shownAt(console.screen(), row, kCornerColumn, before)) {
      // For "statistik.html" (14) over "Datei:  fsa49.sz" (16) two more characters are added.
      const int rest = static_cast<int>(before.size() - text.size());
      text += repeat(row == 1 ? glyph::kDoubleHorizontal : ' ', rest);
    }
    console.writeLineAt(row, kCornerColumn, text);
    console.cornerMessage[i] = Bytes(lines[i]);
  }
}

void showFileCornerMessage(Console& console, std::string_view fileName, std::string_view second) {
  // A name longer than the row holds keeps its start and its extension.
  std::string name(fileName);
  if (name.size() > kCornerNameLength) {
    const std::size_t dot = name.rfind('.');
    // The extension counts with its dot and is dropped beyond 5 characters. "statistik.html" keeps
    // ".html", so 11 - 5 - 1 = 5 leading characters stay.
    const std::string extension = dot == std::string::npos || name.size() - dot > 5 ? "" : name.substr(dot);
    name = name.substr(0, kCornerNameLength - extension.size() - 1) + "~" + extension;
  }
  showCornerMessage(console, "Datei:  " + name, second);
}

void showDateLine(Console& console, std::string_view day, std::string_view month, std::string_view year) {
  std::string text;
  text.append(day).append("-").append(month).append("-").append(year);
  console.writeLineAt(2, 1, text);
}

void showEvaluationFileLine(Console& console, std::string_view evaluationFileDate, int drawCount) {
  std::string first = "AUSWERTEDATEI ---> ";
  first.append(evaluationFileDate);
  console.writeLineAt(21, 4, first);
  // The label fills columns 4..22 and a ten-character date 23..32, so this joins on directly.
  console.writeAt(21, 33, " / ");
  console.writeMaskedInt("####", drawCount);
  console.screen().lineEnd();
}

void showAbortStatusLine(Console& console) {
  console.writeLineAt(22, 1, repeat(glyph::kDoubleHorizontal, Screen::kColumns));
  // Columns 1..41 of row 23 are left alone: the prompt and its echo stay.
  console.writeLineAt(23, 42, repeat(' ', 26) + "F4=ABBRUCH");
  console.moveCursor(23, 23, false);
}

void drawFrameLine(Console& console, char left, char fill, int count, char right) {
  std::string line(1, left);
  line += repeat(fill, count);
  line.push_back(right);
  console.writeLine(line);
}

void drawBoxText(Console& console, std::string_view text) {
  std::string line(1, glyph::kDoubleVertical);
  line.append(text);
  line.push_back(glyph::kDoubleVertical);
  console.writeLine(line);
}

void drawNoticeBox(Console& console, int topRow, int leftColumn, int innerWidth,
                   const std::vector<Bytes>& texts) {
  int row = topRow;
  console.moveCursor(row++, leftColumn, false);
  drawFrameLine(console, glyph::kTopLeft, glyph::kDoubleHorizontal, innerWidth, glyph::kTopRight);
  for (const Bytes& text : texts) {
    // The line end before put the cursor in column 1, so each row needs its own move to
    // leftColumn.
    console.moveCursor(row++, leftColumn, false);
    drawBoxText(console, text);
  }
  console.moveCursor(row, leftColumn, false);
  drawFrameLine(console, glyph::kBottomLeft, glyph::kDoubleHorizontal, innerWidth, glyph::kBottomRight);
}

void writeStatusRow(Console& console, int row, std::string_view text, ColourPair pair) {
  // Exactly 80 characters and no line end: on row 25 anything more would
  // wrap and scroll the whole screen.
  std::string line(text.substr(0, Screen::kColumns));
  line.resize(Screen::kColumns, ' ');
  console.moveCursor(row, 1, false);
  console.setColours(pair);
  console.write(line);
  // Leaves the normal pair set, whatever pair was current before the call.
  console.setNormal();
}

}  // namespace lotto49
