#include "evaluation/win_evaluation.h"

#include <string>

#include "console/form_cycle.h"
#include "console/form_fields.h"
#include "console/screen_elements.h"
#include "evaluation/draw_date_question.h"
#include "evaluation/draw_entry_check.h"
#include "evaluation/ticket_wins.h"
#include "evaluation/win_boxes.h"
#include "evaluation/win_counting.h"
#include "formats/file_names.h"
#include "formats/ticket_digit_file.h"
#include "frame/active_mark.h"
#include "frame/control.h"
#include "frame/error_handler.h"
#include "frame/history_files.h"
#include "text/cp437.h"
#include "text/number_format.h"

namespace lotto49 {

namespace {

// Rows of the winning numbers 1..6 and of the supplementary number.
int entryRow(int k) { return 4 + 2 * k; }
constexpr int kSupplementaryRow = 7;

// A draw without a supplementary number takes its Superzahl and the ticket
// digit on row 20, which the form leaves blank for any other draw. The ticket
// digit stands above the day, where the dates and digits of the form end.
constexpr int kDigitRow = 20;
constexpr int kSuperzahlColumn = 19;
constexpr int kTicketDigitColumn = 68;

void writeStatusRows(Console& console, std::string_view row24, ColourPair pair) {
  writeStatusRow(console, 24, row24, pair);
  writeStatusRow(console, 25, "", pair);
}

void blankStatusRows(Console& console) {
  console.setNormal();
  writeStatusRows(console, "", console.scheme().normal);
  console.setNormal();
}

void showProgress(Console& console, std::string_view message) {
  console.beep();
  console.setHighlight();
  writeStatusRows(console, message, console.scheme().highlight);
  console.setNormal();
}

void buildScreen(Console& console, const ProgramState& state) {
  console.pollAbortKey();

  console.setNormal();
  console.clearRegion();
  const std::string frame(27, glyph::kDoubleHorizontal);
  console.writeAt(1, 1, frame);
  console.setHighlight();
  console.writeAt(1, 28, " G E W I N N - ERMITTLUNG ");
  console.writeAt(2, 28, "   D A T E N - EINGABE    ");
  console.setNormal();
  showTodayDateLine(console, state);
  console.writeAt(1, 54, frame);
  console.writeAt(4, 1, "   GEWINN - ZAHLEN");
  for (int k = 1; k <= 7; ++k) {
    console.writeAt(entryRow(k), 1, "    " + std::to_string(k) + ".  --->");
  }
  console.writeAt(21, 50, " NEUES DATUM --->");
  console.writeAt(21, 70, "-");
  console.writeAt(21, 73, "-");
  console.writeAt(21, 74, state.todayYear);
}

// ".." for no digit (0 is a digit), else the digit and a blank.
Bytes digitText(std::optional<int> digit) { return digit ? std::to_string(*digit) + " " : ".."; }

void showDigitRow(Console& console, const DrawEntry& entry) {
  if (!entry.withoutSupplementary()) {
    console.writeAt(kDigitRow, 1, std::string(80, ' '));
    return;
  }
  console.writeAt(kDigitRow, 4, "SUPERZAHL --->");
  console.writeAt(kDigitRow, kSuperzahlColumn, digitText(entry.superzahl));
  console.writeAt(kDigitRow, 45, " LOSNR.-ENDZIFFER --->");
  console.writeAt(kDigitRow, kTicketDigitColumn, digitText(entry.ticketDigit));
}

// A field of one digit that may be left empty: Enter keeps the digit shown,
// Backspace empties the field, a digit replaces the one there.
// While it is edited an empty field shows nothing: the second dot of its
// ".." would stay beside a typed digit. Afterwards it shows its value again.
std::optional<int> editDigit(Console& console, int row, int column, std::optional<int> digit) {
  console.writeAt(row, column, digit ? digitText(digit) : Bytes("  "));
  console.moveCursor(row, column, true);
  const Bytes text = fieldEditor(console, digit ? std::to_string(*digit) : Bytes{}, 1);
  std::optional<int> edited;
  if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') edited = text[0] - '0';
  console.writeAt(row, column, digitText(edited));
  return edited;
}

// The field of the supplementary number holds 0 for none.
std::int16_t supplementaryField(const DrawEntry& entry) { return entry.supplementary.value_or(0); }

void editSupplementary(Console& console, DrawEntry& entry) {
  std::int16_t value = supplementaryField(entry);
  editEntryField(console, value, entryRow(kSupplementaryRow), 15);
  entry.supplementary = value == 0 ? std::nullopt : std::optional<std::int16_t>(value);
}

void editDate(Console& console, EntryDate& date) {
  std::int16_t day = static_cast<std::int16_t>(date.day);
  std::int16_t month = static_cast<std::int16_t>(date.month);
  console.writeAt(21, 68, "..");
  editEntryField(console, day, 21, 68);
  date.day = day;
  console.writeAt(21, 71, "..");
  editEntryField(console, month, 21, 71);
  date.month = month;
}

// The values and the evaluation file line.
void showEntries(Console& console, const ProgramState& state) {
  const DrawEntry& entry = state.drawEntry;
  console.pollAbortKey();
  for (std::size_t k = 0; k < entry.numbers.size(); ++k) {
    console.moveCursor(entryRow(static_cast<int>(k) + 1), 14, false);
    console.writeLine(formatFreeInt(entry.numbers[k]));
  }
  console.moveCursor(entryRow(kSupplementaryRow), 14, false);
  console.writeLine(formatFreeInt(supplementaryField(entry)));
  showDigitRow(console, entry);
  if (entry.date.given()) {
    console.writeAt(21, 68, twoDigits(entry.date.day));
    console.writeAt(21, 71, twoDigits(entry.date.month));
  } else {
    console.writeAt(21, 68, "..");
    console.writeAt(21, 71, "..");
  }
  showEvaluationFileLine(console, state);
}

// Entries 1 to 7; the Superzahl and the ticket digit only for a draw without
// a supplementary number; then the date.
void editEntries(Console& console, DrawEntry& entry) {
  entry.date = {};
  clearResultArea(console);
  restoreCorner(console);
  for (std::size_t k = 0; k < entry.numbers.size(); ++k) {
    editEntryField(console, entry.numbers[k], entryRow(static_cast<int>(k) + 1), 15);
  }
  editSupplementary(console, entry);
  showDigitRow(console, entry);
  if (entry.withoutSupplementary()) {
    entry.superzahl = editDigit(console, kDigitRow, kSuperzahlColumn, entry.superzahl);
    entry.ticketDigit = editDigit(console, kDigitRow, kTicketDigitColumn, entry.ticketDigit);
  }
  editDate(console, entry.date);
}

// Asks before a draw is stored; true on Enter, false on Esc.
bool confirmStoring(Console& console, EntryDate& date) {
  console.beep();
  console.setHighlight();
  writeStatusRow(console, 24, " Sind Gewinnzahlen richtig eingegeben...? ", console.scheme().highlight);
  writeStatusRow(console, 25, " <ESC> = Abbruch / <RETURN> = Speichern ! ", console.scheme().highlight);
  console.setHighlight();
  console.moveCursor(25, 43, true);
  for (;;) {
    const Key key = Console::upperCase(console.waitKey());
    if (key == keys::kEnter) return true;
    if (key == keys::kEscape) {
      blankStatusRows(console);
      date = {};
      return false;
    }
  }
}

// The backup pair keeps the history as it was before the first draw stored in
// this run, so it is written once per run only.
bool storeDraw(App& app, const DrawEntry& entry) {
  // A full evaluation file refuses the draw (appendDraw says so); the backup
  // of an earlier run must then not be replaced for a draw never stored.
  if (!app.state.backupMade && app.state.drawCount() < kMaxDrawLines) {
    makeBackup(app);
  } else {
    blankStatusRows(app.console);
  }
  const bool stored = appendDraw(app, {.draw = entry.draw(),
                                       .superzahl = entry.storedSuperzahl(),
                                       .day = entry.date.day,
                                       .month = entry.date.month});
  blankStatusRows(app.console);
  return stored;
}

// The ticket digit kept from earlier runs; none without the file. A damaged
// file has been reported by the handler and counts as none: accepting a digit
// writes it anew.
void readTicketDigit(App& app) {
  ProgramState& s = app.state;
  s.ticketDigitStored =
      readIfPresentGuarded(app, kTicketDigitFile, std::optional<int>{}, parseTicketDigitFile);
  s.drawEntry.ticketDigit = s.ticketDigitStored;
}

// A standing ticket keeps its number: an accepted digit that differs from the
// stored one is written for the next runs.
void keepTicketDigit(App& app) {
  ProgramState& s = app.state;
  const std::optional<int> digit = s.drawEntry.ticketDigit;
  if (digit == s.ticketDigitStored) return;
  writeFileGuarded(app, kTicketDigitFile, formatTicketDigitFile(digit));
  s.ticketDigitStored = digit;
}

// A date after today or off the draw day is stored only when the user says
// so; Esc takes the date anew (until it passes the checks).
void settleDrawDate(Console& console, ProgramState& s) {
  DrawEntry& entry = s.drawEntry;
  while (entry.date.given()) {
    const Bytes doubt = drawDateDoubt(entry.date.day, entry.date.month, s);
    if (doubt.empty() || askAboutDrawDate(console, doubt)) return;
    for (;;) {
      console.writeAt(21, 68, "..");
      console.writeAt(21, 71, "..");
      editDate(console, entry.date);
      if (!refusedDrawEntryField(entry)) break;
      showValidationWarning(console);
    }
    restoreCorner(console);
  }
}

// "J" with entries that passed the checks: maybe store, then determine the
// wins. The form stays for the next draw.
void acceptEntries(App& app) {
  ProgramState& s = app.state;
  DrawEntry& entry = s.drawEntry;
  settleDrawDate(app.console, s);
  // With a date, the digit is kept only once the store is confirmed: Esc
  // leaves the stored digit as it was.
  bool stored = false;
  if (entry.date.given()) {
    if (!confirmStoring(app.console, entry.date)) return;
    if (entry.withoutSupplementary()) keepTicketDigit(app);
    stored = storeDraw(app, entry);
  } else if (entry.withoutSupplementary()) {
    keepTicketDigit(app);
  }
  determineWins(app, entry);
  // The tickets that play a newly stored draw are checked against it.
  if (stored) showTicketWins(app, entry);
}

}  // namespace

void determineWins(App& app, const DrawEntry& entry) {
  Console& console = app.console;
  const Draw draw = entry.draw();
  const Digit superzahl = entry.superzahl;
  const Digit ticketDigit = entry.ticketDigit;
  const bool threeSupplementary = hasThreeSupplementaryClass(app.state.evaluationFileName);

  showProgress(console, cp437(u8" Gewinnermittlung wird durchgeführt !"));
  clearResultArea(console);
  showActiveMark(app.console, app.state.outputSettings);
  if (hasSupplementaryNumber(draw)) {
    const GameCounts games =
        readParsedGuarded(app, kGamesFile, [&](const std::string& bytes, const std::string&) {
          return parseGameFile(bytes, kGamesFile, draw, threeSupplementary);
        });
    drawGameBox(console, games, threeSupplementary);
  } else {
    const SuperzahlGameCounts games =
        readParsedGuarded(app, kGamesFile, [&](const std::string& bytes, const std::string&) {
          return parseGameFileBySuperzahl(bytes, kGamesFile, draw, superzahl, ticketDigit);
        });
    if (classSchemeOf(draw, superzahl, ticketDigit) == ClassScheme::superzahl) {
      drawSuperzahlGameBox(console, games);
    } else {
      drawHitsGameBox(console, games);
    }
  }

  showProgress(console, cp437(u8" Kombinationsbearbeitung wird durchgeführt !"));
  const CombinationCounts combinations =
      readParsedGuarded(app, kCombinationsFile, [&](const std::string& bytes, const std::string&) {
        return parseCombinationFile(bytes, kCombinationsFile, draw, [&] { console.pollAbortKey(); });
      });
  drawCombinationBox(console, combinations);

  blankStatusRows(console);
  clearActiveMark(app.console);
}

void runWinEvaluation(App& app) {
  Console& console = app.console;
  buildScreen(console, app.state);
  readTicketDigit(app);
  const FormSteps steps{.show = [&] { showEntries(console, app.state); },
                        .edit = [&] { editEntries(console, app.state.drawEntry); },
                        .check =
                            [&] {
                              console.moveCursor(1, 1, false);
                              return refusedDrawEntryField(app.state.drawEntry);
                            },
                        .accept =
                            [&] {
                              acceptEntries(app);
                              return false;
                            },
                        .warn =
                            [&] {
                              console.pollAbortKey();
                              showValidationWarning(console);
                            }};
  for (;;) {
    try {
      if (runFormCycle(console, steps) == FormEnd::menu) throw MenuReentry{};
    } catch (const OperationGivenUp& failure) {
      // A result file is missing or damaged; the handler has told the user.
      // The form waits at its prompt again, without the AKTIV mark the
      // games file's reading put up.
      if (failure.fileName == kGamesFile) clearActiveMark(app.console);
    }
  }
}

}  // namespace lotto49
