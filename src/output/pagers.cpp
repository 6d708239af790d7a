/*
 * Shows the outputs on the screen: the number block is written in one go, the info text scrolls in
 * rows 4 to 20, and game or draw rows are paged in the right half. The data come from
 * readParsedGuarded or, for the draws, from app.state.history. In the paged displays pageRows
 * draws and waits, while pagerKey works out the next page without touching the console.
 */
#include "output/pagers.h"

#include <string>
#include <vector>

#include "console/keys.h"
#include "console/screen_elements.h"
#include "formats/file_names.h"
#include "formats/info_report.h"
#include "formats/reduction_list.h"
#include "formats/result_rows.h"
#include "frame/active_mark.h"
#include "output/print_output.h"
#include "output/row_text.h"
#include "output/viewer_support.h"
#include "text/number_format.h"

namespace lotto49 {

namespace {

constexpr int kFirstRow = 4;
constexpr int kLastBlankedRow = 19;
constexpr int kRowPagerColumn = 48;
constexpr int kDrawPagerColumn = 44;
constexpr const char* kRowPagerPrompt = "(E)NDE / (U)P / (D)OWN / + / - >";
constexpr const char* kDrawPagerPrompt = "(E)NDE / (U)P / (D)OWN / + / - > ";
constexpr const char* kTextPagerPrompt = "(E)NDE / (D)OWN >";

const Bytes kHalfRowBlank(40, ' ');

// Writes a row the way masked numbers are written: without the fit test, so a
// row that is too long runs on at the row end instead of starting a new row.
void writeUntested(Console& con, std::string_view text) {
  for (char c : text) con.write(std::string_view(&c, 1));
}

void blankRightHalf(Console& con, int fromRow, int toRow) {
  for (int row = fromRow; row <= toRow; ++row) con.writeAt(row, 40, kHalfRowBlank);
}

void showNoData(Console& con, const std::string& fileName) {
  con.timedWait(1);
  restoreCorner(con);
  showFileCornerMessage(con, fileName, "keine Daten!");
}

Key waitUpperKey(Console& con) { return Console::upperCase(con.waitKey()); }

struct PagerLook {
  int column;
  const char* prompt;
  // Set for the draws, where the mark is cleared at each stop; the row pager has already cleared
  // it before paging.
  bool clearActiveMarkAtStop;
};

// Rows count from 1, and first stays at 1, 17, 33 and so on, since pagerKey moves by whole pages.
// The callers handle zero rows before they get here.
template <class RowText>
void pageRows(Console& con, int rowCount, const PagerLook& look, RowText rowText) {
  int first = 1;
  for (;;) {
    int shown = 0;
    for (int row = first; row <= rowCount && shown < kRowsPerScreen; ++row, ++shown) {
      con.moveCursor(kFirstRow + shown, look.column, false);
      writeUntested(con, rowText(row));
    }
    // A short page would leave rows of the page before it: with 20 rows, page two fills rows 4 to
    // 7 and rows 8 to 19 are blanked.
    if (shown < kRowsPerScreen) blankRightHalf(con, kFirstRow + shown, kLastBlankedRow);
    if (look.clearActiveMarkAtStop) clearActiveMark(con);
    con.writeLineAt(21, 44, look.prompt);
    con.moveCursor(21, 77, true);
    for (;;) {
      const PagerMove move = pagerKey(first, rowCount, waitUpperKey(con));
      if (move.beep) con.beep();
      if (move.end) {
        blankRightHalf(con, kFirstRow, 21);
        return;
      }
      if (move.redraw) {
        first = move.first;
        break;
      }
    }
  }
}

}  // namespace

Bytes pagerRowText(int rowNumber, const ResultRow& row) {
  return formatMaskedInt("####. ", rowNumber) + resultRowCells(row);
}

Bytes pagerDrawText(int drawNumber, const Draw& draw) {
  return formatMaskedInt("####.", drawNumber) + drawCells(draw);
}

PagerMove pagerKey(int first, int rowCount, const Key& key) {
  // False when the last row is already on show: with 16 rows, 1 + 16 - 1 is not below 16, so "D"
  // and "+" beep.
  const bool fullScreenWithMore = first + kRowsPerScreen - 1 < rowCount;
  PagerMove move{.first = first};
  if (key == "D" || key == "+") {
    if (fullScreenWithMore) {
      // The - 1 keeps a full last page in reach: 32 rows give 16 * (31 / 16) + 1 = 17, not 33.
      move.first =
          key == "D" ? first + kRowsPerScreen : kRowsPerScreen * ((rowCount - 1) / kRowsPerScreen) + 1;
      move.redraw = true;
    } else {
      move.beep = true;
    }
  } else if (key == "U") {
    if (first > 1) {
      move.first = first - kRowsPerScreen;
      move.redraw = true;
    } else {
      move.beep = true;
    }
  } else if (key == "-") {
    // On page one "-" beeps and still redraws.
    move.beep = first == 1;
    move.first = 1;
    move.redraw = true;
  } else if (key == "E") {
    move.end = true;
  }
  return move;
}

void showNumberBlock(App& app) {
  Console& con = app.console;
  con.pollAbortKey();
  const ReductionList list = readParsedGuarded(app, kReductionListFile, parseReductionList);
  int row = 4;
  int count = 0;
  std::size_t next = 0;
  bool listEnded = false;
  while (!listEnded) {
    con.moveCursor(row, 56, false);
    row += 2;
    for (int i = 0; i < 6; ++i) {
      ++count;
      // The end is noticed when the next number is due, so count also counts the end mark. 49
      // numbers give 50, an empty list gives 1, and count - 1 is shown.
      if (next == list.numbers.size()) {
        listEnded = true;  // the 99
        break;
      }
      con.writeMaskedInt("##  ", list.numbers[next++]);
    }
  }
  con.writeAt(19, 56, "FEHLERQUOTE = ");
  con.writeMaskedInt(" #", list.reductionError);
  con.writeLine("");
  con.writeAt(21, 56, "ANZAHL      = ");
  con.writeMaskedInt("##", count - 1);
  con.writeLine("");
  clearActiveMark(app.console);
}

void runTextPager(App& app, const Bytes& title, OutputKind kind) {
  Console& con = app.console;
  con.pollAbortKey();
  const bool toPrinter = app.state.outputSettings.toPrinter == 'J';
  const std::vector<Bytes> lines =
      readParsedGuarded(app, outputFileName(kind, app.state.evaluationFileName), parseInfoLines);

  con.setScrollRegion(4, 20);
  con.clearRegion();
  int shown = 0;
  bool ended = false;  // "E" at a stop
  for (std::size_t i = 0; i < lines.size() && !ended; ++i) {
    ++shown;
    con.writeLine(lines[i]);
    // The first stop comes after 16 lines; "D" sets shown back to 15, so from then on each further
    // line stops again. The end line stops wherever it falls.
    if (shown != kRowsPerScreen && lines[i] != kInfoEndLine) continue;
    // The prompt gets a region of its own, so that its line end does not scroll the text above.
    con.setScrollRegion(21, 22);
    con.writeLineAt(21, 59, kTextPagerPrompt);
    con.moveCursor(21, 77, true);
    for (;;) {
      const Key key = waitUpperKey(con);
      if (key == "D") {
        // One more line: it is written on row 20 and its line end scrolls.
        shown = kRowsPerScreen - 1;
        con.setScrollRegion(4, 20);
        con.moveCursor(20, 1, false);
        break;
      }
      if (key == "E") {
        ended = true;
        break;
      }
    }
  }
  // Reached when the lines run out without "E", as after "D" on the last one; from here "D" beeps
  // and "E" leaves.
  if (!ended) {
    con.beep();
    con.setScrollRegion(21, 22);
    con.moveCursor(21, 77, true);
    for (;;) {
      const Key key = waitUpperKey(con);
      if (key == "E") break;
      if (key == "D") con.beep();
    }
  }
  con.setScrollRegion(4, 21);
  con.clearRegion();
  con.resetScrollRegion();
  if (!ended && !toPrinter) clearActiveMark(app.console);
  // Printed here because dispatchOutput returns right after this pager and skips its own print
  // step.
  if (toPrinter) printOutput(app, kind, title);
}

void runRowPager(App& app, OutputKind kind) {
  Console& con = app.console;
  con.pollAbortKey();
  const std::string fileName = outputFileName(kind, app.state.evaluationFileName);
  const std::vector<ResultRow> rows =
      readParsedGuarded(app, fileName, [](std::string_view bytes, const std::string& name) {
        return parseResultRows(bytes, name, kRowBufferCapacity);
      });
  clearActiveMark(app.console);
  if (rows.empty()) {
    showNoData(con, fileName);
    return;
  }
  pageRows(con, static_cast<int>(rows.size()), PagerLook{kRowPagerColumn, kRowPagerPrompt, false},
           [&](int row) { return pagerRowText(row, rows[static_cast<std::size_t>(row - 1)]); });
}

void runDrawPager(App& app) {
  Console& con = app.console;
  con.pollAbortKey();
  const std::string& fileName = app.state.evaluationFileName;
  // The draws come from the state, yet the file must still exist; a missing one goes to the error
  // handler before any draw is shown.
  requireFileGuarded(app, fileName);
  const DrawHistory& history = app.state.history;
  const int drawCount = history.drawCount();
  if (drawCount == 0) {
    showNoData(con, fileName);
    return;
  }
  pageRows(con, drawCount, PagerLook{kDrawPagerColumn, kDrawPagerPrompt, true},
           [&](int row) { return pagerDrawText(row, history.rows[static_cast<std::size_t>(row - 1)]); });
}

}  // namespace lotto49
