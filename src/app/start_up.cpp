#include <algorithm>
#include <string>

#include "app/command_line.h"
#include "app/program.h"
#include "console/keys.h"
#include "formats/draw_history.h"
#include "formats/edition.h"
#include "formats/file_names.h"
#include "frame/control.h"
#include "frame/error_handler.h"
#include "frame/history_files.h"
#include "frame/history_questions.h"
#include "frame/parameter_files.h"
#include "text/cp437.h"
#include "text/glyphs.h"

namespace lotto49 {

namespace {

constexpr long long kMinimumFreeMemory = 250000;

[[noreturn]] void memoryTooSmall(Console& con) {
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

// What the start did with an interrupted write, on rows 24 and 25 until the
// user has read it (Enter).
void startNotice(Console& con, const std::string& first, const std::string& second) {
  const auto row = [](const std::string& utf8) {
    Bytes text = cp437FromUtf8(" " + utf8);
    text.resize(80, ' ');
    return text;
  };
  con.setAlert();
  con.beep();
  con.writeAt(24, 1, row(first));
  con.writeAt(25, 1, row(second + " - weiter mit <RETURN>"));
  while (con.waitKey() != keys::kEnter) {
  }
  con.setNormal();
  con.writeAt(24, 1, std::string(80, ' '));
  con.writeAt(25, 1, std::string(80, ' '));
}

void reportRecovery(App& app, const RecoveryReport& report) {
  if (report.setAside()) {
    startNotice(app.console,
                std::string(kWriteJournalFile) + " abgelehnt (" + report.setAsideReason + ")" +
                    (report.filesUnchanged ? ", keine Datei geändert!" : "!"),
                std::string("Aufbewahrt als ") + kSetAsideJournalFile);
  }
}

// Names what the start completed of a store that an interruption had left.
void reportCompletedStore(App& app, const RecoveryReport& report) {
  if (report.completed.empty()) return;
  const ProgramState& s = app.state;
  std::string names;
  for (const std::string& name : report.completed) names += (names.empty() ? "" : ", ") + name;
  std::string second = names;
  if (std::find(report.completed.begin(), report.completed.end(), s.evaluationFileName) !=
          report.completed.end() &&
      s.drawCount() > 0) {
    const Bytes date = parseDateFile(readFileGuarded(app, kDateFile), kDateFile);
    second =
        s.evaluationFileName + " mit der Ziehung vom " + toUtf8(date) + " (" + drawsText(s.drawCount()) + ")";
  }
  startNotice(app.console, "Unterbrochene Speicherung beim Start abgeschlossen:", second);
}

}  // namespace

void drawTitleScreen(Console& con, const ProgramState& s) {
  con.setNormal();
  con.resetScrollRegion();
  con.clearRegion();
  con.writeAt(2, 15, cp437(u8"SPIEL-ZAHLEN-GENERIERUNG FÜR DAS ZAHLENLOTTO 6AUS49"));
  Bytes drawName;
  if (const Edition* edition = findEdition(s.evaluationFileName)) drawName = edition->drawName;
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

  // Too little memory ends the program before anything is shown or read.
  if (app.memory.freeBytes() < kMinimumFreeMemory) memoryTooSmall(con);
  // No backup pair has been written in this run yet.
  s.backupMade = false;
  // The date is taken once: every screen and the appended draws show this day.
  const DateTime now = app.clock.now();
  s.todayDay = twoDigits(now.day);
  s.todayMonth = twoDigits(now.month);
  s.todayYear = std::to_string(now.year);
  con.chooseColourScheme();
  con.setNormal();
  con.screen().setCursorVisible(true);
  // What an interrupted run left: a group of files half replaced is made
  // whole (old or new), and its temporaries go.
  // A journal that is not followed changes nothing and is named.
  RecoveryReport recovery;
  guarded(app, [&] { recovery = app.fs.recoverInterruptedWrites(); });
  // One directory holds one edition; the title names it.
  chooseEditionByFiles(app);
  drawTitleScreen(con, s);
  reportRecovery(app, recovery);
  // The tags name which choice wrote each result file; missing parameter
  // files get the values in memory, so every later read finds one.
  readTags(app);
  ensureParameterFiles(app);
  // "R" and "I" on the command line put back the backup or the initial pair.
  // Each needs only its own pair, so they come before the date file is
  // looked at: "I" works in a directory that holds only the initial pair.
  const std::string word = normalisedTail(app.commandTail);
  if (word == "R") restoreHistory(app, HistorySource::backupPair);
  if (word == "I") restoreHistory(app, HistorySource::initialPair);
  // A missing date file never gives a history away to an older backup: the
  // history stays, and only its date is looked for.
  if (!existsGuarded(app, kDateFile)) recoverMissingDateFile(app);
  // The history is checked whole (count and form) before it is kept; from
  // here on memory holds the newest state of the evaluation file.
  countDraws(app);
  loadHistory(app);
  s.historyLoaded = true;
  reportCompletedStore(app, recovery);
  // The wait box of the count goes; the title block stays above the menu.
  con.screen().setCursorVisible(false);
  for (int row = 13; row <= 16; ++row) con.writeAt(row, 1, std::string(80, ' '));
  // A key typed during the start-up must not choose a menu entry unseen.
  (void)con.readKey();
}

}  // namespace lotto49
