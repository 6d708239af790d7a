#include "frame/history_files.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "console/screen_elements.h"
#include "frame/active_mark.h"
#include "frame/error_handler.h"
#include "frame/io_error.h"
#include "frame/record_text.h"

namespace lotto49 {

namespace {

constexpr char kCtrlZ = 26;
constexpr int kGap = 99;  // a stored gap, shown blank by the draw pager

std::string replaceExtension(const std::string& name, const char* extension) {
  const std::string stem = name.size() >= 4 ? name.substr(0, name.size() - 4) : name;
  return stem + extension;
}

// The first line of a date file; an empty file gives an empty date (the date
// is only shown, never interpreted).
Bytes firstLine(std::string_view bytes, const std::string& fileName) {
  RecordReader reader(bytes, fileName);
  return reader.atEnd() ? Bytes{} : reader.readLine();
}

// Reads a history file whole and parses it, under the handler: a missing file
// is the handler's (it restores or ends), and a damaged one is reported by
// it. Should the handler let the operation repeat, the file is read again.
DrawHistory readHistoryFile(App& app, const std::string& name) {
  return guarded(app, [&] { return parseHistory(readFileGuarded(app, name), name); });
}

Bytes formatHistory(const DrawHistory& history) {
  Bytes bytes;
  bytes.reserve(static_cast<std::size_t>(history.drawCount()) * 23);
  for (int r = 0; r < history.drawCount(); ++r) bytes += formatDrawLine(history.rows[static_cast<std::size_t>(r)]);
  return bytes;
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

// Splits one line into its numbers; blanks (and commas, like every reader of
// these files) separate them. Returns false on anything that is not a number.
bool lineNumbers(std::string_view line, std::vector<int>& numbers) {
  numbers.clear();
  std::size_t pos = 0;
  while (pos < line.size()) {
    if (line[pos] == ' ' || line[pos] == ',') {
      ++pos;
      continue;
    }
    const std::size_t start = pos;
    while (pos < line.size() && line[pos] != ' ' && line[pos] != ',') ++pos;
    int value = 0;
    const char* begin = line.data() + start;
    const char* end = line.data() + pos;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc{} || ptr != end) return false;
    numbers.push_back(value);
  }
  return true;
}

}  // namespace

std::string evaluationBackupName(const std::string& evaluationFileName) {
  return replaceExtension(evaluationFileName, ".bak");
}

std::string evaluationInitialName(const std::string& evaluationFileName) {
  return replaceExtension(evaluationFileName, ".ini");
}

Bytes formatDrawLine(const Draw& draw) {
  RecordWriter w;
  for (int number : draw) w.writeMaskedInt("## ", number);
  w.endLine();
  return w.take();
}

DrawHistory parseHistory(std::string_view bytes, const std::string& fileName) {
  // Byte 26 (Ctrl-Z) ends the file, as for every reader.
  bytes = bytes.substr(0, std::min(bytes.find(kCtrlZ), bytes.size()));
  DrawHistory history;
  history.rows.clear();
  std::vector<int> numbers;
  int lineNumber = 0;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    ++lineNumber;
    std::size_t stop = pos;
    while (stop < bytes.size() && bytes[stop] != '\r' && bytes[stop] != '\n') ++stop;
    const std::string_view line = bytes.substr(pos, stop - pos);
    // CR LF ends a line; a lone LF or CR does too (a file edited elsewhere).
    pos = stop;
    if (pos < bytes.size() && bytes[pos] == '\r') ++pos;
    if (pos < bytes.size() && bytes[pos] == '\n' && (pos == stop || bytes[stop] == '\r')) ++pos;

    // Numbers are read as one stream, seven per draw: a line with more or
    // fewer would shift every later draw, so it is refused with its line.
    bool valid = lineNumbers(line, numbers) && numbers.size() == 7;
    Draw draw{};
    for (std::size_t i = 0; valid && i < 7; ++i) {
      const int n = numbers[i];
      valid = (n >= 1 && n <= 49) || n == kGap;
      draw[i] = static_cast<std::int16_t>(n);
    }
    if (!valid) throw IoError(FailureKind::malformed, fileName, "Zeile " + std::to_string(lineNumber));
    history.rows.push_back(draw);
  }
  history.rows.push_back(Draw{});
  return history;
}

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
  app.state.evaluationFileDate = firstLine(readFileGuarded(app, kDateFile), kDateFile);
}

void makeBackup(App& app) {
  Console& con = app.console;
  const ColourPair highlight = con.scheme().highlight;
  writeStatusRow(con, 24, " Sicherungskopie der Auswertedatei wird erstellt !", highlight);
  writeStatusRow(con, 25, "", highlight);
  showActiveMark(app);
  con.setNormal();

  readEvaluationFileDate(app);
  writeFileGuarded(app, kDateBackupFile, app.state.evaluationFileDate + "\r\n");
  writeFileGuarded(app, evaluationBackupName(app.state.evaluationFileName), formatHistory(app.state.history));
  app.state.backupMade = true;
  con.setHighlight();
}

void appendDraw(App& app, const Draw& draw, int day, int month) {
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
  std::string bytes = guarded(app, [&] {
    std::string old = readFileGuarded(app, s.evaluationFileName);
    parseHistory(old, s.evaluationFileName);
    return old;
  });
  showActiveMark(app, false);
  con.setNormal();
  // Bytes behind a Ctrl-Z are not part of the file for any reader; a line
  // added behind one would never be read.
  bytes.resize(std::min(bytes.find(kCtrlZ), bytes.size()));
  if (!bytes.empty() && bytes.back() == '\r') {
    bytes += '\n';
  } else if (!bytes.empty() && bytes.back() != '\n') {
    bytes += "\r\n";
  }
  bytes += formatDrawLine(draw);
  // Memory holds the new draw and date before the files do: should a file be
  // missing when it is read back below, the handler rewrites it from memory,
  // and that must not undo the draw just stored.
  s.history = parseHistory(bytes, s.evaluationFileName);
  s.evaluationFileDate = twoDigits(day) + "-" + twoDigits(month) + "-" + s.todayYear;
  writeFileGuarded(app, s.evaluationFileName, bytes);

  writeFileGuarded(app, kDateFile, s.evaluationFileDate + "\r\n");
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
  const Bytes date = firstLine(readFileGuarded(app, dateSource), dateSource);
  const DrawHistory restored = readHistoryFile(app, drawSource);

  s.evaluationFileDate = date;
  writeFileGuarded(app, kDateFile, date + "\r\n");

  Bytes notice = "  Backupdatei vom " + date + " !  ";
  notice.resize(32, ' ');
  app.console.beep();
  drawNoticeBox(app.console, 13, 24, 32, {notice});

  // A copy without any draw restores an empty history: an empty file.
  writeFileGuarded(app, s.evaluationFileName, formatHistory(restored));
}

}  // namespace lotto49
