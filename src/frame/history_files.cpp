#include "frame/history_files.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "console/screen_elements.h"
#include "formats/calendar_date.h"
#include "formats/draw_dates_file.h"
#include "formats/file_names.h"
#include "formats/history_group.h"
#include "formats/superzahl_file.h"
#include "frame/active_mark.h"
#include "frame/error_handler.h"
#include "frame/history_questions.h"

namespace lotto49 {

namespace {

// A history file as read, and what it holds.
struct ReadHistory {
  std::string bytes;
  DrawHistory history;
};

// Reads a history file whole and parses it, under the handler: a missing file
// is the handler's (it restores or ends), and a damaged one is reported by
// it. Should the handler let the operation repeat, the file is read again.
ReadHistory readHistoryFile(App& app, const std::string& name) {
  return readParsedGuarded(app, name, [](std::string bytes, const std::string& fileName) {
    DrawHistory history = parseHistory(bytes, fileName);
    return ReadHistory{std::move(bytes), std::move(history)};
  });
}

// A file whose absence or damage is an answer here, not a failure: nullopt
// then. Any other failure goes to the handler as usual.
template <class Parse>
auto readIfUsable(App& app, const std::string& name, Parse parse)
    -> std::optional<decltype(parse(std::string()))> {
  return guarded(app, [&]() -> std::optional<decltype(parse(std::string()))> {
    if (!app.fs.exists(name)) return std::nullopt;
    try {
      return parse(app.fs.readFile(name));
    } catch (const IoError& error) {
      if (error.kind == FailureKind::malformed || error.kind == FailureKind::fileNotFound)
        return std::nullopt;
      throw;
    }
  });
}

std::optional<DrawHistory> usableHistory(App& app, const std::string& name) {
  return readIfUsable(app, name, [&](const std::string& bytes) { return parseHistory(bytes, name); });
}

// The Superzahl file as it stands. It follows the history loosely: a
// damaged one is no one's to rewrite and is left as it is.
using SuperzahlFile = HistorySideFile<SuperzahlList>;

SuperzahlFile currentSuperzahlen(App& app) {
  const std::string name = superzahlFileName(app.state.evaluationFileName);
  SuperzahlFile file;
  file.present = existsGuarded(app, name);
  if (file.present) {
    file.entries =
        readIfUsable(app, name, [&](const std::string& bytes) { return parseSuperzahlFile(bytes, name); });
  }
  return file;
}

// The dates file, kept like the Superzahl file: a damaged one is left as it is.
using DrawDatesFile = HistorySideFile<DrawDateList>;

DrawDatesFile currentDrawDates(App& app) {
  const std::string name = drawDatesFileName(app.state.evaluationFileName);
  DrawDatesFile file;
  file.present = existsGuarded(app, name);
  if (file.present) {
    file.entries =
        readIfUsable(app, name, [&](const std::string& bytes) { return parseDrawDatesFile(bytes, name); });
  }
  return file;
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

void showWaitBox(Console& con) {
  con.beep();
  drawNoticeBox(con, 13, 24, 32, {" ...bitte einen Moment warten ! "});
}

void showRefusal(Console& con, std::u8string_view row24, std::u8string_view row25) {
  con.beep();
  writeStatusRow(con, 24, cp437(row24), con.scheme().alert);
  writeStatusRow(con, 25, cp437(row25), con.scheme().alert);
  con.setNormal();
  con.timedWait(5);
}

// The number of leading draws two histories share.
int sharedDraws(const DrawHistory& a, const DrawHistory& b) {
  int shared = 0;
  while (shared < a.drawCount() && shared < b.drawCount() &&
         a.rows[static_cast<std::size_t>(shared)] == b.rows[static_cast<std::size_t>(shared)]) {
    ++shared;
  }
  return shared;
}

}  // namespace

void countDraws(App& app) {
  const std::string name = app.state.evaluationFileName;
  const DrawHistory history =
      readParsedGuarded(app, name, [&](const std::string& bytes, const std::string& fileName) {
        showWaitBox(app.console);  // stays until the start-up clears it
        return parseHistory(bytes, fileName);
      });
  if (history.drawCount() > kMaxDrawLines) tooManyLines(app);
  app.state.history.reset(history.drawCount());
}

void loadHistory(App& app) {
  ReadHistory read = readHistoryFile(app, app.state.evaluationFileName);
  app.state.history = std::move(read.history);
  app.state.historyOnDisk = std::move(read.bytes);
}

void readEvaluationFileDate(App& app) {
  std::string bytes = readFileGuarded(app, kDateFile);
  app.state.evaluationFileDate = parseDateFile(bytes, kDateFile);
  app.state.dateOnDisk = std::move(bytes);
}

void makeBackup(App& app) {
  Console& con = app.console;
  ProgramState& s = app.state;
  const ColourPair highlight = con.scheme().highlight;
  writeStatusRow(con, 24, " Sicherungskopie der Auswertedatei wird erstellt !", highlight);
  writeStatusRow(con, 25, "", highlight);
  showActiveMark(app.console, s.outputSettings);
  con.setNormal();

  // One source for both copies: the pair as it is on disk, whatever the
  // history in memory holds.
  const ReadHistory history = readHistoryFile(app, s.evaluationFileName);
  const Bytes date = parseDateFile(readFileGuarded(app, kDateFile), kDateFile);
  writeFilesGuarded(app, {{kDateBackupFile, formatDateFile(date)},
                          {evaluationBackupName(s.evaluationFileName), history.bytes}});
  s.backupMade = true;
  con.setHighlight();
}

bool appendDraw(App& app, const DrawToStore& entry) {
  const Draw& draw = entry.draw;
  const std::int16_t superzahl = entry.superzahl;
  Console& con = app.console;
  ProgramState& s = app.state;
  if (s.drawCount() >= kMaxDrawLines) {
    // One more line would make a file that no start-up accepts.
    showRefusal(con, u8" Auswertedatei ist voll (9999 Ziehungen): die Ziehung wird nicht gespeichert !",
                u8"");
    return false;
  }
  con.beep();
  con.setHighlight();
  writeStatusRow(con, 24, " Auswertedatei wird aktualisiert !", con.scheme().highlight);
  writeStatusRow(con, 25, "", con.scheme().highlight);

  // The files on disk are the truth. Changed since they were loaded (by
  // hand, or by a program that takes no lock), they are reloaded and
  // nothing is written over them: the draw may be in them already.
  const ReadHistory current = readHistoryFile(app, s.evaluationFileName);
  const std::string dateBytes = readFileGuarded(app, kDateFile);
  if (current.bytes != s.historyOnDisk || dateBytes != s.dateOnDisk) {
    s.history = current.history;
    s.historyOnDisk = current.bytes;
    s.evaluationFileDate = parseDateFile(dateBytes, kDateFile);
    s.dateOnDisk = dateBytes;
    showEvaluationFileLine(con, s);  // row 21 shows what was reloaded
    showRefusal(con, u8" Auswertedatei von außen geändert und neu geladen: Ziehung nicht gespeichert !",
                u8" Bitte prüfen, ob die Ziehung schon enthalten ist, und neu speichern.");
    return false;
  }
  // A typed Superzahl that its damaged file cannot take is never lost unseen.
  const SuperzahlFile superzahlen = currentSuperzahlen(app);
  const bool superzahlLost = superzahlen.damaged() && superzahl != kGap;
  if (superzahlLost && !askStoreWithoutSuperzahl(con, superzahlFileName(s.evaluationFileName))) return false;
  showActiveMark(app.console, s.outputSettings, false);
  con.setNormal();

  // The dates file gets the typed date of the draw; a damaged one is left as
  // it is, as is a damaged Superzahl file.
  const CalendarDate typed{std::atoi(s.todayYear.c_str()), entry.month, entry.day};
  const Bytes date = formatCalendarDate(typed);
  const DrawDatesFile dates = currentDrawDates(app);
  const HistoryGroup group = planHistoryGroup({
      .evaluationFileName = s.evaluationFileName,
      .history = current.bytes,
      .drawCount = current.history.drawCount(),
      .superzahlen = superzahlen,
      .drawDates = dates,
      .added = {{.draw = draw,
                 .superzahl = superzahl,
                 .date = isRealDate(typed) ? DrawDate(typed) : std::nullopt}},
      .dateFile = formatDateFile(date),
  });
  // The evaluation file and its date first, then the side files.
  std::vector<FileBytes> files = {group.history, group.dateFile};
  for (const auto& side : {group.superzahlen, group.drawDates}) {
    if (side) files.push_back(*side);
  }
  writeFilesGuarded(app, files);
  if (dates.damaged()) {
    showFileCornerMessage(app.console, drawDatesFileName(s.evaluationFileName), cp437(u8"beschädigt!"));
  }
  if (superzahlLost) {
    // The draw is stored as agreed; the corner keeps naming the file (last,
    // so that no other corner message hides it).
    showFileCornerMessage(app.console, superzahlFileName(s.evaluationFileName), cp437(u8"beschädigt!"));
  }

  s.history = parseHistory(group.history.bytes, s.evaluationFileName);
  s.historyOnDisk = group.history.bytes;
  s.evaluationFileDate = date;
  s.dateOnDisk = formatDateFile(date);
  return true;
}

bool restoreMissingHistory(App& app) {
  ProgramState& s = app.state;
  if (existsGuarded(app, kDateFile)) {
    const Bytes date = parseDateFile(readFileGuarded(app, kDateBackupFile), kDateBackupFile);
    const int draws = readHistoryFile(app, evaluationBackupName(s.evaluationFileName)).history.drawCount();
    if (!askRestoreMissingHistory(app.console, date, draws, s.evaluationFileName)) return false;
  }
  return restoreHistory(app, HistorySource::backupPair);
}

bool restoreHistory(App& app, HistorySource source) {
  ProgramState& s = app.state;
  const bool backup = source == HistorySource::backupPair;
  const std::string dateSource = backup ? kDateBackupFile : kDateInitialFile;
  const std::string drawSource =
      backup ? evaluationBackupName(s.evaluationFileName) : evaluationInitialName(s.evaluationFileName);

  // Both sources are read (and the draws checked) before anything is
  // written, so a missing or damaged copy leaves the current files as they
  // are.
  const Bytes date = parseDateFile(readFileGuarded(app, dateSource), dateSource);
  const DrawHistory restored = readHistoryFile(app, drawSource).history;
  // A backup that would lose draws replaces nothing unasked.
  const std::optional<DrawHistory> current = usableHistory(app, s.evaluationFileName);
  if (backup && current && restored.drawCount() < current->drawCount() &&
      !askReplaceByBackup(app.console, date, restored.drawCount(), s.evaluationFileName,
                          current->drawCount())) {
    return false;
  }

  Bytes notice = "  Backupdatei vom " + date + " !  ";
  notice.resize(32, ' ');
  app.console.beep();
  drawNoticeBox(app.console, 13, 24, 32, {notice});

  // A copy without any draw restores an empty history: an empty file.
  const Bytes history = formatHistory(restored);
  std::vector<FileBytes> group = {{kDateFile, formatDateFile(date)}, {s.evaluationFileName, history}};
  // The Superzahlen of the draws the restored history shares with the
  // current one stay; for the others none is known.
  if (current) {
    if (const std::optional<SuperzahlList> superzahlen = currentSuperzahlen(app).entries) {
      SuperzahlList list = alignedSuperzahlen(*superzahlen, sharedDraws(*current, restored));
      list = alignedSuperzahlen(list, restored.drawCount());
      group.push_back({superzahlFileName(s.evaluationFileName), formatSuperzahlFile(list)});
    }
    // So do the dates of those draws.
    if (const std::optional<DrawDateList> dates = currentDrawDates(app).entries) {
      DrawDateList list = alignedDrawDates(*dates, sharedDraws(*current, restored));
      list = alignedDrawDates(list, restored.drawCount());
      group.push_back({drawDatesFileName(s.evaluationFileName), formatDrawDatesFile(list)});
    }
  }
  writeFilesGuarded(app, group);
  s.evaluationFileDate = date;
  s.historyOnDisk = history;
  s.dateOnDisk = formatDateFile(date);
  return true;
}

void recoverMissingDateFile(App& app) {
  ProgramState& s = app.state;
  // Without its evaluation file there is no history to keep: both come back
  // from the backup pair.
  if (!existsGuarded(app, s.evaluationFileName)) {
    restoreHistory(app, HistorySource::backupPair);
    return;
  }
  // The history stays, even when the backup is shorter or older.
  const DrawHistory history = readHistoryFile(app, s.evaluationFileName).history;
  std::optional<Bytes> date;
  const std::optional<DrawHistory> backup = usableHistory(app, evaluationBackupName(s.evaluationFileName));
  if (backup && backup->rows == history.rows) {
    date = readIfUsable(app, kDateBackupFile,
                        [](const std::string& bytes) { return parseDateFile(bytes, kDateBackupFile); });
    if (date && date->empty()) date.reset();
  }
  if (!date) date = askNewestDrawDate(app.console, s.evaluationFileName, history.drawCount());
  if (!date) endProgram(app, 1);
  writeFileGuarded(app, kDateFile, formatDateFile(*date));
  s.evaluationFileDate = *date;
  s.dateOnDisk = formatDateFile(*date);
}

}  // namespace lotto49
