#include "output/print_output.h"

#include "edges/printer.h"
#include "frame/active_mark.h"
#include "frame/error_handler.h"
#include "output/viewer_support.h"

namespace lotto49 {

PrintLayout printLayout(const OutputSettings& settings, Bytes title) {
  return PrintLayout{.title = std::move(title),
                     .linesPerPage = settings.linesPerPage,
                     .formFeedAtStart = settings.formFeedAtStart == 'J',
                     .formFeedAtEnd = settings.formFeedAtEnd == 'J'};
}

void printOutput(App& app, OutputKind kind, const Bytes& title) {
  Console& con = app.console;
  ProgramState& s = app.state;
  con.pollAbortKey();
  const std::string fileName = outputFileName(kind, s.evaluationFileName);
  const PrintLayout layout = printLayout(s.outputSettings, title);

  // The whole printout is built before the printer is opened: a damaged file
  // is reported before anything reaches the paper.
  Bytes printout;
  if (kind == OutputKind::history) {
    // Only tested: the lines come from the history in memory.
    requireFileGuarded(app, fileName);
    printout = printHistory(s.history, layout);
  } else {
    printout = readParsedGuarded(app, fileName, [&](std::string_view bytes, const std::string& name) {
      return composePrintout(kind, bytes, name, s.history, layout);
    });
  }

  sendPrintoutGuarded(app, printout, kind != OutputKind::history && kind != OutputKind::reduction, true);
}

void sendPrintoutGuarded(App& app, std::string_view printout, bool cursorHome, bool promptAfter) {
  Console& con = app.console;
  ProgramState& s = app.state;
  // A failed open or write is repeated where it stopped. A failure the
  // printer reports only at the end (a print command's exit status, a
  // device that takes the last bytes but never answers) may have lost the
  // whole printout: Enter sends it again from its start.
  guarded(app, [&] {
    guarded(app, [&] {
      if (!app.printer.isOpen()) app.printer.open();
    });
    showActiveMark(con, s.outputSettings);
    if (cursorHome) con.moveCursor(1, 1, false);
    con.present();
    for (std::string_view line : printLines(printout)) {
      guarded(app, [&] { app.printer.write(line); });
    }
    clearActiveMark(con, promptAfter);
    if (app.printer.isOpen()) app.printer.close();
  });
}

}  // namespace lotto49
