/*
 * Draws and clears the AKTIV mark and passes values of the program state to the screen elements
 * that show them.
 */
#include "frame/active_mark.h"

#include <string>

#include "console/form_fields.h"
#include "console/screen_elements.h"

namespace lotto49 {

void showActiveMark(Console& con, const OutputSettings& output, bool withBeep) {
  if (withBeep) con.beep();
  con.setHighlight();
  con.writeLineAt(1, 3, "AKTIV");
  // Ends the highlight before the status line, so that it covers the mark alone.
  con.setNormal();
  if (output.toPrinter != 'J') showAbortStatusLine(con);
}

void showSecondActiveMark(Console& con) {
  con.beep();
  con.setHighlight();
  con.writeLineAt(7, 3, "AKTIV");
  con.setNormal();
  showAbortStatusLine(con);
}

// AKTIV takes columns 3 to 7, well within the 27 redrawn from column 1. Only row 1 is restored;
// the second mark in row 7 stays.
void clearActiveMark(Console& con, bool withPrompt) {
  con.moveCursor(1, 1, false);
  con.writeLine(std::string(27, glyph::kDoubleHorizontal));
  if (withPrompt) showConfirmPrompt(con);
}

void showTodayDateLine(Console& con, const ProgramState& state) {
  showDateLine(con, state.todayDay, state.todayMonth, state.todayYear);
}

void showEvaluationFileLine(Console& con, const ProgramState& state) {
  // Picks the overload that takes a date and a count, so this is no recursion.
  showEvaluationFileLine(con, state.evaluationFileDate, state.drawCount());
}

Bytes drawName(const ProgramState& state) { return state.edition().drawName; }

void showDrawName(Console& con, const ProgramState& state) {
  con.writeAt(kDrawNameRow, kDrawNameColumn, drawName(state));
}

}  // namespace lotto49
