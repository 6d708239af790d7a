#include "frame/active_mark.h"

#include <string>

#include "console/form_fields.h"
#include "console/screen_elements.h"

namespace lotto49 {

void showActiveMark(App& app, bool withBeep) {
  Console& con = app.console;
  ProgramState& s = app.state;
  if (withBeep) con.beep();
  con.setHighlight();
  con.writeLineAt(1, 3, "AKTIV");
  con.setNormal();
  const char choice = s.menuChoice;
  if ((choice == '1' || choice == '2' || choice == '3') && computeAnswer(s) != 'J') {
    const DateTime now = app.clock.now();
    s.runStartDate = formatDate(now);
    s.runStartTime = formatTime(now);
  }
  if (s.outputSettings.toPrinter != 'J') showAbortStatusLine(con);
}

void showSecondActiveMark(App& app) {
  Console& con = app.console;
  con.beep();
  con.setHighlight();
  con.writeLineAt(7, 3, "AKTIV");
  con.setNormal();
  showAbortStatusLine(con);
}

void clearActiveMark(App& app) {
  Console& con = app.console;
  con.moveCursor(1, 1, false);
  con.writeLine(std::string(27, glyph::kDoubleHorizontal));
  if (app.state.menuChoice != '1') showConfirmPrompt(con);
}

void showTodayDateLine(App& app) {
  showDateLine(app.console, app.state.todayDay, app.state.todayMonth, app.state.todayYear);
}

void showEvaluationFileLine(App& app) {
  showEvaluationFileLine(app.console, app.state.evaluationFileDate, app.state.drawCount());
}

}  // namespace lotto49
