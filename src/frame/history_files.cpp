#include "frame/history_files.h"

#include <string>

#include "console/screen_elements.h"
#include "formats/draw_history.h"
#include "formats/file_names.h"
#include "formats/superzahl_file.h"
#include "frame/active_mark.h"
#include "frame/error_handler.h"

namespace lotto49 {

namespace {

// Reads a history file whole and parses it, under the handler: a missing file
// is the handler's (it restores or ends), and a damaged one is reported by
// it. Should the handler let the operation repeat, the file is read again.
DrawHistory readHistoryFile(App& app, const std::string& name) {
  return guarded(app, [&] { return parseHistory(readFileGuarded(app, name), name); });
}

[[noreturn]] void tooManyLines(App& app) {
  Console& con = app.console;
  con.beep();
  drawNoticeBox(con, 13, 24, 32, {" ...Fehler in Auswertedatei !   "});
  // The box does not say which file or why; row 24 does, as for a damaged line.
  writeStatusRow(con, 24,
                 cp437(u8" Datei ") + app.state.evaluationFileName +
                     cp437(u8" hat mehr als 9999 Zeilen; es wurde nichts geändert."),
                 con.scheme().alert);
  con.setNormal();
  con.timedWait(4);
  endProgram(app, 1);
}

// The Superzahl file as it is before a draw is added: empty when there is
// none. A damaged one is the handler's to report; nothing is stored then.
SuperzahlList readSuperzahlFile(App& app, const std::string& name) {
  return guarded(app, [&] {
    if (!app.fs.exists(name)) return SuperzahlList{};
    return parseSuperzahlFile(readFileGuarded(app, name), name);
  });
}

void showWaitBox(Console& con) {
  con.beep();
  drawNoticeBox(con, 13, 24, 32, {" ...bitte einen Moment warten ! "});
}

}  // namespace

void countDraws(App& app) {
  const std::string name = app.state.evaluationFileName;
  const DrawHistory history = guarded(app, [&] {
    const std::string bytes = readFileGuarded(app, name);
    showWaitBox(app.console);  // stays until the start-up clears it
    return parseHistory(bytes, name);
  });
  if (history.drawCount() > kMaxDrawLines) tooManyLines(app);
  app.state.history.reset(history.drawCount());
}

void loadHistory(App& app) { app.state.history = readHistoryFile(app, app.state.evaluationFileName); }

void readEvaluationFileDate(App& app) {
  app.state.evaluationFileDate = parseDateFile(readFileGuarded(app, kDateFile), kDateFile);
}

void makeBackup(App& app) {
  Console& con = app.console;
  const ColourPair highlight = con.scheme().highlight;
  writeStatusRow(con, 24, " Sicherungskopie der Auswertedatei wird erstellt !", highlight);
  writeStatusRow(con, 25, "", highlight);
  showActiveMark(app.console, app.state.outputSettings);
  con.setNormal();

  readEvaluationFileDate(app);
  writeFileGuarded(app, kDateBackupFile, formatDateFile(app.state.evaluationFileDate));
  writeFileGuarded(app, evaluationBackupName(app.state.evaluationFileName), formatHistory(app.state.history));
  app.state.backupMade = true;
  con.setHighlight();
}

void appendDraw(App& app, const Draw& draw, int day, int month, std::int16_t superzahl) {
  Console& con = app.console;
  ProgramState& s = app.state;
  if (s.drawCount() >= kMaxDrawLines) {
    // One more line would make a file that no start-up accepts.
    con.beep();
    writeStatusRow(con, 24, cp437(u8" Auswertedatei ist voll (9999 Ziehungen): die Ziehung wird nicht gespeichert !"),
                   con.scheme().alert);
    writeStatusRow(con, 25, "", con.scheme().alert);
    con.setNormal();
    con.timedWait(5);
    return;
  }
  con.beep();
  con.setHighlight();
  writeStatusRow(con, 24, " Auswertedatei wird aktualisiert !", con.scheme().highlight);
  writeStatusRow(con, 25, "", con.scheme().highlight);

  // An in-place append is not crash-safe, so the file is rewritten whole:
  // the old bytes, a line end when the last line lacks one, the new line.
  // A missing file is the handler's to recover, and a damaged one is refused,
  // before anything is added.
  const std::string old = guarded(app, [&] {
    std::string current = readFileGuarded(app, s.evaluationFileName);
    parseHistory(current, s.evaluationFileName);
    return current;
  });
  const std::string superzahlName = superzahlFileName(s.evaluationFileName);
  const bool writeSuperzahlen = !hasSupplementaryNumber(draw) || existsGuarded(app, superzahlName);
  const SuperzahlList superzahlenBefore =
      writeSuperzahlen ? readSuperzahlFile(app, superzahlName) : SuperzahlList{};
  showActiveMark(app.console, app.state.outputSettings, false);
  con.setNormal();
  const Bytes bytes = historyBytesBeforeAppend(old) + formatDrawLine(draw);
  // Memory holds the new draw and date before the files do: should a file be
  // missing when it is read back below, the handler rewrites it from memory,
  // and that must not undo the draw just stored.
  s.history = parseHistory(bytes, s.evaluationFileName);
  s.evaluationFileDate = twoDigits(day) + "-" + twoDigits(month) + "-" + s.todayYear;
  writeFileGuarded(app, s.evaluationFileName, bytes);

  writeFileGuarded(app, kDateFile, formatDateFile(s.evaluationFileDate));
  if (writeSuperzahlen) {
    // Entry i belongs to line i of the history, the new draw's entry last.
    SuperzahlList superzahlen = alignedSuperzahlen(superzahlenBefore, s.drawCount() - 1);
    superzahlen.push_back(superzahl);
    writeFileGuarded(app, superzahlName, formatSuperzahlFile(superzahlen));
  }
  readEvaluationFileDate(app);
  loadHistory(app);
}

void restoreHistory(App& app, HistorySource source) {
  ProgramState& s = app.state;
  const bool backup = source == HistorySource::backupPair;
  const std::string dateSource = backup ? kDateBackupFile : kDateInitialFile;
  const std::string drawSource =
      backup ? evaluationBackupName(s.evaluationFileName) : evaluationInitialName(s.evaluationFileName);

  // Both sources are read (and the draws checked) before anything is
  // written, so a missing or damaged copy leaves the current files as they
  // are.
  const Bytes date = parseDateFile(readFileGuarded(app, dateSource), dateSource);
  const DrawHistory restored = readHistoryFile(app, drawSource);

  s.evaluationFileDate = date;
  writeFileGuarded(app, kDateFile, formatDateFile(date));

  Bytes notice = "  Backupdatei vom " + date + " !  ";
  notice.resize(32, ' ');
  app.console.beep();
  drawNoticeBox(app.console, 13, 24, 32, {notice});

  // A copy without any draw restores an empty history: an empty file.
  writeFileGuarded(app, s.evaluationFileName, formatHistory(restored));
}

}  // namespace lotto49
