#include <string>

#include "app/program.h"
#include "console/cp437.h"
#include "console/screen_elements.h"
#include "frame/control.h"
#include "frame/error_handler.h"
#include "frame/history_files.h"
#include "frame/parameter_files.h"

namespace lotto49 {

namespace {

constexpr long long kMinimumFreeMemory = 250000;

[[noreturn]] void memoryTooSmall(App& app) {
  Console& con = app.console;
  con.resetScrollRegion();
  con.clearRegion();
  con.beep(2);
  // The clear has put the cursor at (1, 1); it keeps its start-up visibility.
  con.writeLine("***Arbeitsspeicher zu klein - evtl. residente Programme entfernen!");
  con.writeLine("");
  con.writeLine("***Programm kann nicht gestartet werden !!!");
  con.timedWait(10);
  con.clearRegion();
  con.present();
  throw ProgramEnd{1, "lotto49: zu wenig freier Arbeitsspeicher.\n"};
}

// The command tail with leading blanks skipped and letters upper-cased.
std::string normalisedTail(const std::string& tail) {
  std::size_t start = tail.find_first_not_of(' ');
  return start == std::string::npos ? std::string{} : Console::upperCase(tail.substr(start));
}

}  // namespace

void drawTitleScreen(App& app) {
  Console& con = app.console;
  ProgramState& s = app.state;
  con.setNormal();
  con.resetScrollRegion();
  con.clearRegion();
  con.writeAt(2, 15, cp437(u8"SPIEL-ZAHLEN-GENERIERUNG FÜR DAS ZAHLENLOTTO 6AUS49"));
  Bytes drawName;
  if (s.evaluationFileName == "fsa49.dat") drawName = "LOTTO am SAMSTAG";
  if (s.evaluationFileName == "fmi49.dat") drawName = "LOTTO am MITTWOCH";
  con.writeAt(4, 23, drawName + " / " + "SPIELZAHLEN-PROGRAMM " + s.versionText);
  con.writeAt(6, 10, cp437(u8"Reduktion  -  Kombination  -  Gewinnermittlung  -  Ausgabe"));

  const std::string line78(78, glyph::kDoubleHorizontal);
  con.writeAt(1, 1, glyph::kTopLeft + line78 + glyph::kTopRight);
  for (int row : {2, 3, 4, 5, 6, 8}) {
    con.writeAt(row, 1, std::string(1, glyph::kDoubleVertical));
    con.writeAt(row, 80, std::string(1, glyph::kDoubleVertical));
  }
  con.writeAt(7, 1, glyph::kTeeLeft + line78 + glyph::kTeeRight);
  con.writeAt(9, 1, glyph::kBottomLeft + line78 + glyph::kBottomRight);
  con.present();
}

void startUp(App& app) {
  Console& con = app.console;
  ProgramState& s = app.state;

  // 1. Memory test.
  if (app.memory.freeBytes() < kMinimumFreeMemory) memoryTooSmall(app);
  // 2. The handler is installed.
  s.backupMade = false;
  s.errorHandlerEnabled = true;
  // 3. Today's date.
  const DateTime now = app.clock.now();
  s.todayDay = twoDigits(now.day);
  s.todayMonth = twoDigits(now.month);
  s.todayYear = std::to_string(now.year);
  // 4. Colours, F4 trap, cursor.
  con.chooseColourScheme();
  con.armAbortKey();
  con.setNormal();
  con.screen().setCursorVisible(true);
  // 5. Defaults are those of ProgramState; left-over temporaries of an
  // interrupted write go.
  guarded(app, [&] { app.fs.removeStaleTemporaries(); });
  // 6. Title screen.
  drawTitleScreen(app);
  // 7. Result tags; 8. parameter files.
  readTags(app);
  ensureParameterFiles(app);
  // 9. The date file; when missing, the history comes from its backup.
  if (!existsGuarded(app, kDateFile)) restoreHistory(app, HistorySource::backupPair);
  // 10. The command-line word.
  const std::string word = normalisedTail(app.commandTail);
  if (word == "R") restoreHistory(app, HistorySource::backupPair);
  if (word == "I") restoreHistory(app, HistorySource::initialPair);
  // 11.-13. Count and load the history.
  s.currentFileName = s.evaluationFileName;
  countDraws(app);
  loadHistory(app);
  s.historyLoaded = true;
  // 14. The fixed subset tables.
  s.subsetTables.fill();
  // 15. The wait box goes; the title block stays.
  con.screen().setCursorVisible(false);
  for (int row = 13; row <= 16; ++row) con.writeAt(row, 1, std::string(80, ' '));
  // 16. One key is discarded, whatever it is.
  (void)con.readKey();
}

}  // namespace lotto49
