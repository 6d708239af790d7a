/*
 * Puts the questions about restoring and storing the history to the user and returns the answer;
 * no file is read or written here, so acting on it is up to the caller. A question with details
 * first draws a box, then ask() shows the question and its keys in rows 24 and 25 and waits. Once
 * answered, clearQuestion() blanks both areas. Text is written as UTF-8 and converted to code page
 * 437 just before output, because widths and cursor positions count one byte per screen column.
 */
#include "frame/history_questions.h"

#include "console/form_fields.h"
#include "console/keys.h"
#include "console/screen_elements.h"
#include "formats/date_time.h"

namespace lotto49 {

namespace {

constexpr int kBoxRow = 12;
constexpr int kBoxColumn = 9;
constexpr int kBoxWidth = 62;

// Converts before padding: an umlaut takes two bytes in UTF-8 but one in code page 437, so padding
// first would leave the line short. Text longer than 62 columns is cut, which keeps the frame
// intact.
Bytes boxText(const std::u8string& text) {
  Bytes line = cp437(text);
  line.resize(kBoxWidth, ' ');
  return line;
}

// Copies the bytes unchanged, so the text must already be UTF-8; plain ASCII names, dates and
// counts are.
std::u8string asU8(const std::string& text) { return {text.begin(), text.end()}; }

void showBox(Console& console, const std::vector<Bytes>& lines) {
  console.setNormal();
  drawNoticeBox(console, kBoxRow, kBoxColumn, kBoxWidth, lines);
}

// Blanks rows 12 to 16 over their full width, the three text lines and the two frame rows.
// Whatever stood beside the box goes too and has to be redrawn by the caller.
void clearQuestion(Console& console) {
  console.setNormal();
  for (int row = kBoxRow; row <= kBoxRow + 4; ++row) console.writeAt(row, 1, std::string(80, ' '));
  writeStatusRow(console, 24, "", console.scheme().normal);
  writeStatusRow(console, 25, "", console.scheme().normal);
}

enum class Answer { enter, escape, again };

// Rows 24 and 25 in the alert pair; waits for Esc or Enter (or N, when
// `again` is allowed).
Answer ask(Console& console, const std::u8string& question, const std::u8string& keyLine, bool again) {
  console.beep();
  writeStatusRow(console, 24, cp437(question), console.scheme().alert);
  writeStatusRow(console, 25, cp437(keyLine), console.scheme().alert);
  // Columns count from 1, so size + 1 is the first one behind the text, and + 2 leaves a blank
  // before the cursor.
  console.moveCursor(25, static_cast<int>(cp437(keyLine).size()) + 2, true);
  // Other keys are ignored and the wait goes on. Upper-casing lets a small n count as N.
  for (;;) {
    const Key key = Console::upperCase(console.waitKey());
    if (key == keys::kEnter) return Answer::enter;
    if (key == keys::kEscape) return Answer::escape;
    if (again && key == "N") return Answer::again;
  }
}

// The verb agrees with the count: "ginge 1 Ziehung", "gingen 4 Ziehungen".
std::u8string lostDrawsLine(int lost) {
  return u8" Beim Wiederherstellen " + std::u8string(lost == 1 ? u8"ginge " : u8"gingen ") +
         asU8(drawsText(lost)) + u8" verloren !";
}

}  // namespace

// Zero gets its own wording, so an empty backup reads "hat keine Ziehung".
std::string drawsText(int draws) {
  if (draws == 0) return "keine Ziehung";
  if (draws == 1) return "1 Ziehung";
  return std::to_string(draws) + " Ziehungen";
}

// Expects fewer draws in the backup than in the file, since the difference is shown as the loss: 5
// and 2 give "3 Ziehungen".
bool askReplaceByBackup(Console& console, const Bytes& backupDate, int backupDraws,
                        const std::string& evaluationFileName, int currentDraws) {
  showBox(console, {boxText(u8" Die Sicherungskopie vom " + asU8(backupDate) + u8" hat " +
                            asU8(drawsText(backupDraws)) + u8","),
                    boxText(u8" die Auswertedatei " + asU8(evaluationFileName) + u8" hat " +
                            asU8(drawsText(currentDraws)) + u8"."),
                    boxText(lostDrawsLine(currentDraws - backupDraws))});
  const bool replace =
      ask(console, u8" Auswertedatei wirklich durch die Sicherungskopie ersetzen ?",
          u8" <ESC> = Abbruch (Auswertedatei bleibt) / <RETURN> = Ersetzen !", false) == Answer::enter;
  clearQuestion(console);
  return replace;
}

bool askRestoreMissingHistory(Console& console, const Bytes& backupDate, int backupDraws,
                              const std::string& evaluationFileName) {
  showBox(console,
          {boxText(u8" Die Auswertedatei " + asU8(evaluationFileName) + u8" fehlt, datum.dat ist da."),
           boxText(u8" Die Sicherungskopie vom " + asU8(backupDate) + u8" hat " +
                   asU8(drawsText(backupDraws)) + u8"."),
           boxText(u8" Neuere Ziehungen sind dann zu ergänzen.")});
  const bool restore =
      ask(console, u8" Auswertedatei aus der Sicherungskopie wiederherstellen ?",
          u8" <ESC> = Abbruch (Programm-Ende) / <RETURN> = Wiederherstellen !", false) == Answer::enter;
  clearQuestion(console);
  return restore;
}

// Draws no box and does not clear the rows, so the question stays in rows 24 and 25 until
// something else is written there.
bool askStoreWithoutSuperzahl(Console& console, const std::string& superzahlFileName) {
  const bool store =
      ask(console,
          u8" Datei " + asU8(superzahlFileName) + u8" ist beschädigt: die Superzahl wird nicht gespeichert !",
          u8" <ESC> = Nichts speichern / <RETURN> = Ziehung ohne Superzahl speichern",
          false) == Answer::enter;
  console.setNormal();
  return store;
}

std::optional<Bytes> askNewestDrawDate(Console& console, const std::string& evaluationFileName,
                                       int drawCount) {
  showBox(console, {boxText(u8" Die Datumsdatei datum.dat fehlt; die Auswertedatei bleibt."),
                    boxText(u8" Datum der neuesten Ziehung in " + asU8(evaluationFileName) + u8" (" +
                            asU8(drawsText(drawCount)) + u8"):"),
                    boxText(u8"                                            ..-..-....")});
  // The third text line of the box, row 15. The date starts at column 9 + 1 + 44 = 54, behind the
  // frame and the blanks of the template, with the month at 57 and the year at 60.
  const int row = kBoxRow + 3;
  const int column = kBoxColumn + 1 + 44;
  int day = 0;
  int month = 0;
  int year = 0;
  const auto typed = [&] { return formatDate(DateTime{.year = year, .month = month, .day = day}); };
  for (;;) {
    writeStatusRow(console, 24, cp437(u8" Tag, Monat und Jahr eingeben, jeweils mit <RETURN> !"),
                   console.scheme().highlight);
    writeStatusRow(console, 25, "", console.scheme().highlight);
    console.setNormal();
    // Each field starts from its last value, so after a rejected date or N only the wrong part has
    // to be typed again.
    day = editNumberField(console, row, column, 2, day, "0");
    month = editNumberField(console, row, column + 3, 2, month, "0");
    year = editNumberField(console, row, column + 6, 4, year, "0");
    console.writeAt(row, column, typed());
    // The start value 0 lies outside all three ranges, so a field left untouched cannot get
    // through.
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1955 || year > 9999) {
      console.beep();
      continue;
    }
    const Answer answer = ask(console, u8" Ist das Datum richtig eingegeben...?  (<N> = neu eingeben)",
                              u8" <ESC> = Abbruch (Programm-Ende) / <RETURN> = Speichern !", true);
    if (answer == Answer::escape) {
      clearQuestion(console);
      return std::nullopt;
    }
    // N falls through to the next round, which puts the input prompt back in row 24.
    if (answer == Answer::enter) break;
  }
  clearQuestion(console);
  return typed();
}

}  // namespace lotto49
