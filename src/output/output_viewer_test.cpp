/*
 * Drives the whole viewer with scripted keys on a fake terminal, then reads the outcome from the
 * screen cells, the program state and the bytes the fake printer received. A script has to match
 * the order of the key waits: output menu, form prompt, form fields, then pager or error handler.
 * Three of the printing tests build their expected bytes with the printing functions themselves,
 * so they check the path to the printer and not the page layout.
 */
#include "output/output_viewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/fake_terminal.h"
#include "console/keys.h"
#include "frame/control.h"
#include "frame/history_files.h"
#include "output/pagers.h"
#include "output/print_output.h"
#include "support/test_app.h"
#include "text/cp437.h"

namespace lotto49 {
namespace {

using testing::TestApp;

// The zeros are the end record; parsing needs it and does not return it as a row, so kGameRows
// holds two rows for three lines.
const std::string kGames = "  3  7 13 16 36 45 \r\n 11 20 24 35 37 42 \r\n  0  0  0  0  0  0 \r\n";
const std::vector<ResultRow> kGameRows{{3, 7, 13, 16, 36, 45}, {11, 20, 24, 35, 37, 42}};
const Bytes kGamesTitle = "  S P I E L - ZAHLEN  (A) ";

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

enum class Ended { keysUsedUp, mainMenu };

// Runs the viewer on the scripted keys; it ends at the main menu or when the
// keys run out.
Ended runViewer(TestApp& t, std::string_view keys) {
  // Each call enters at the output menu again, while screen, state and files stay in t, so what
  // the last key left behind can be read afterwards.
  t.terminal.type(keys);
  try {
    runOutputViewer(t.app);
  } catch (const MenuReentry&) {
    return Ended::mainMenu;
  } catch (const SessionEnd&) {
  }
  return Ended::keysUsedUp;
}

// The page length is written with a blank on either side, so its text starts at column 24, one
// before the field, and 60 is expected as " 60 ".
void expectSettingsShown(const TestApp& t, const char* screen, const char* printer, const char* lines,
                         const char* atStart, const char* atEnd) {
  EXPECT_EQ(t.text(4, 1, 35), "   BILDSCHIRM      ---> " + std::string(screen) + "    (J/N) ");
  EXPECT_EQ(t.text(6, 25, 1), printer);
  EXPECT_EQ(t.text(8, 24, 4), lines);
  EXPECT_EQ(t.text(10, 25, 1), atStart);
  EXPECT_EQ(t.text(12, 25, 1), atEnd);
}

// The menu ignores "1" and "x" and takes "s" as "S"; the keys then run out at the form's prompt,
// with the start-up settings on show.
TEST(OutputMenu, LowerCaseChoiceOpensTheSettingsFormOfThatFile) {
  TestApp t;
  t.fs.put("resu.dat", kGames);
  EXPECT_EQ(runViewer(t, "1xs"), Ended::keysUsedUp);
  EXPECT_EQ(t.text(1, 28, 26), kGamesTitle);
  expectSettingsShown(t, "J", "N", " 60 ", "N", "J");
  EXPECT_EQ(t.text(7, 5, 1), "│");
  EXPECT_EQ(t.text(23, 1, 21), "   PARAMETER OK? --->");
  EXPECT_EQ(t.text(2, 1, 10), std::string(10, ' '));  // the date line belongs to the draw history only
}

// resu.dat is never put into the file system, so the choice ends in OperationGivenUp inside the
// menu's own key loop. The cursor has to be back at row 23, column 21, ready for the next key.
TEST(OutputMenu, MissingFileIsReportedAndTheMenuKeepsWaiting) {
  TestApp t;
  EXPECT_EQ(runViewer(t, "S"), Ended::keysUsedUp);
  EXPECT_EQ(t.text(1, 62, 16), "Datei:  resu.dat");
  EXPECT_EQ(t.text(2, 62, 16), "nicht vorhanden!");
  EXPECT_EQ(t.text(5, 20, 27), "(S) P I E L  -  Z A H L E N");
  EXPECT_EQ(t.console.screen().cursorRow(), 23);
  EXPECT_EQ(t.console.screen().cursorColumn(), 21);
  EXPECT_TRUE(t.console.screen().cursorVisible());
  EXPECT_FALSE(t.terminal.beeps().empty());

  TestApp again;
  EXPECT_EQ(runViewer(again, "KM"), Ended::mainMenu);
}

TEST(OutputMenu, AbortKeyIsNoticedWhileTheMenuWaits) {
  TestApp t;
  t.console.enableAbortKey();
  // F4 comes only once the menu waits for its key.
  t.terminal.pressAfterPolls(keys::kF4, 1000);
  EXPECT_THROW(runOutputViewer(t.app), UserAbort);
  EXPECT_EQ(t.text(23, 11, 9), "AUSWAHL >");
}

TEST(SettingsForm, NeitherOutputReturnsToTheMenuWithScreenSetAgain) {
  TestApp t;
  t.fs.put("resu.dat", kGames);
  // N: screen N, printer N, lines kept, form feeds kept; J.
  runViewer(t, "SNNN\r\r\rJ");
  EXPECT_EQ(t.text(1, 28, 25), "     DATEN - AUSGABE     ");
  EXPECT_EQ(t.app.state.outputSettings.toScreen, 'J');
  EXPECT_TRUE(t.printer.bytes().empty());
}

TEST(SettingsForm, PageLengthDefaultsAndBounds) {
  struct Case {
    const char* typed;
    int linesPerPage;
    bool refused;
  };
  // "00" and a single backspace both end as 60, the default handed to the field. 61 and 99 are
  // refused but still stand in the state, since editSettings stores the values before
  // refusedSetting checks them.
  const std::vector<Case> cases{{"00", 60, false}, {"\b", 60, false}, {"1", 1, false},
                                {"60", 60, false}, {"61", 61, true},  {"99", 99, true}};
  for (const Case& c : cases) {
    TestApp t;
    t.fs.put("resu.dat", kGames);
    // Screen N and printer N, so an accepted form leads back to the output menu.
    runViewer(t, "SNNN" + std::string(c.typed) + "\r\r\rJ");
    EXPECT_EQ(t.app.state.outputSettings.linesPerPage, c.linesPerPage) << c.typed;
    const bool warned = t.text(1, 62, 16) == "bitte Eingabe(n)";
    EXPECT_EQ(warned, c.refused) << c.typed;
    EXPECT_EQ(t.text(1, 28, 25) == "     DATEN - AUSGABE     ", !c.refused) << c.typed;
  }
}

// A text of blanks becomes empty: find_last_not_of returns npos, and npos + 1 wraps to 0, so erase
// starts at the beginning.
std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

TEST(SettingsForm, ARefusalNamesTheFirstRefusedSettingOnRow24) {
  // The yes/no fields take only "J" and "N"; a value outside them can only
  // come from the program state, and is named all the same, in the order of
  // the form.
  struct Case {
    const char* what;
    OutputSettings settings;
    std::string keys;  // after "S"
    std::string refused;
  };
  // Two cases hold two bad values each, to pin the order: a bad printer value is named before 61
  // lines, and 0 lines before a bad form feed.
  const Case cases[] = {
      {"61 lines", {}, "N\r\r61\r\r\rJ", "ZEILEN/SEITE (1-60)"},
      {"99 lines", {}, "N\r\r99\r\r\rJ", "ZEILEN/SEITE (1-60)"},
      {"screen", {.toScreen = 'X'}, "J", "BILDSCHIRM (J/N)"},
      {"printer before the lines", {.toPrinter = 'X', .linesPerPage = 61}, "J", "DRUCKER (J/N)"},
      {"the lines before the form feeds",
       {.linesPerPage = 0, .formFeedAtStart = 'X'},
       "J",
       "ZEILEN/SEITE (1-60)"},
      {"form feed at the start", {.formFeedAtStart = 'X'}, "J", "VORSCHUB ANFANG (J/N)"},
      {"form feed at the end", {.formFeedAtEnd = 'X'}, "J", "VORSCHUB ENDE (J/N)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestApp t;
    t.fs.put("resu.dat", kGames);
    t.app.state.outputSettings = c.settings;
    runViewer(t, "S" + c.keys);
    EXPECT_EQ(t.text(1, 62, 16), "bitte Eingabe(n)");
    EXPECT_EQ(t.text(2, 62, 16), "überprüfen!     ");
    EXPECT_EQ(trimmed(t.row(24)), " Ungültige Eingabe: " + c.refused);
    // The foreground is checked in the first cell and the background in the last, so the alert
    // colour must reach column 80 and not stop behind the text.
    EXPECT_EQ(t.console.screen().cell(24, 1).fg, t.console.scheme().alert.foreground);
    EXPECT_EQ(t.console.screen().cell(24, 80).bg, t.console.scheme().alert.background % 8);
    EXPECT_EQ(t.text(23, 1, 21), "   PARAMETER OK? --->");
    EXPECT_TRUE(t.printer.bytes().empty());

    // "N" takes both away before the first field.
    runViewer(t, "N");
    EXPECT_EQ(t.row(24), std::string(80, ' '));
    EXPECT_EQ(t.console.screen().cell(24, 1).bg, t.console.scheme().normal.background % 8);
    EXPECT_EQ(t.text(1, 54, 27), repeat("═", 27));
  }
}

TEST(SettingsForm, ACorrectedPageLengthIsAcceptedWithRow24Blank) {
  TestApp t;
  t.fs.put("resu.dat", kGames);
  // The first "J" is refused at 61 lines and the prompt stays. "N" opens the fields again, two
  // returns keep screen and printer, 30 replaces 61, and the second "J" opens the row pager, which
  // "E" leaves.
  runViewer(t,
            "SN\r\r61\r\r\rJ"
            "N\r\r30\r\r\rJE");
  EXPECT_EQ(t.app.state.outputSettings.linesPerPage, 30);
  expectSettingsShown(t, "J", "N", " 30 ", "N", "J");
  EXPECT_EQ(t.row(24), std::string(80, ' '));
  EXPECT_EQ(t.text(1, 54, 27), repeat("═", 27));
  EXPECT_EQ(t.text(23, 1, 21), "   PARAMETER OK? --->");
}

TEST(SettingsForm, MenuKeyPutsTheStartUpValuesBack) {
  TestApp t;
  t.fs.put("resu.dat", kGames);
  t.fs.put("redu.dat", " 99  0 \r\n");
  // "N" starts the entry, then the fields take screen N, printer J, 5 lines, and form feeds J and
  // N. "M" at the prompt discards them, and "R" shows that the next form starts from the defaults.
  runViewer(t,
            "SNNJ5\rJNM"
            "R");
  EXPECT_EQ(t.app.state.outputSettings, OutputSettings{});
  EXPECT_EQ(t.text(1, 28, 26), " REDUKTIONS - ZAHLEN  (A) ");
  expectSettingsShown(t, "J", "N", " 60 ", "N", "J");
}

TEST(SettingsForm, NewEntryBlanksRowsFourToNineteenFromColumnForty) {
  TestApp t;
  // A whole pool: the 49th number stands on row 20, below the blanked rows.
  std::string bytes;
  // showNumberBlock writes six numbers on every second row from row 4: 48 numbers fill rows 4 to
  // 18 and the 49th lands on row 20.
  for (int n = 1; n <= 49; ++n) bytes += " " + std::to_string(n);
  t.fs.put("redu.dat", bytes + " 99  3 \r\n");
  runViewer(t, "RJN");  // the keys run out in the first yes/no field
  for (int row = 4; row <= 19; ++row) EXPECT_EQ(t.text(row, 40, 40), std::string(40, ' ')) << row;
  EXPECT_EQ(t.text(4, 1, 35), "   BILDSCHIRM      ---> J    (J/N) ");
  EXPECT_EQ(t.text(20, 56, 2), "49");
  EXPECT_EQ(t.text(21, 56, 16), "ANZAHL      = 49");
  EXPECT_EQ(t.text(23, 23, 3), "NEU");
  EXPECT_EQ(t.console.screen().cursorRow(), 4);
  EXPECT_EQ(t.console.screen().cursorColumn(), 25);
  EXPECT_TRUE(t.console.screen().cursorVisible());
}

TEST(SettingsForm, DrawHistoryFormShowsDateAndEvaluationFileLines) {
  TestApp t;
  t.app.state.evaluationFileDate = "19-12-2026";
  t.app.state.todayDay = "22";
  t.app.state.todayMonth = "12";
  t.app.state.todayYear = "2026";
  // No file is put in place: the menu skips the file check for the history, so the form opens all
  // the same.
  runViewer(t, "A");
  EXPECT_EQ(t.text(1, 28, 26), "   AUSWERTE - D A T E I   ");
  EXPECT_EQ(t.text(2, 1, 10), "22-12-2026");
  EXPECT_EQ(t.text(21, 4, 29), "AUSWERTEDATEI ---> 19-12-2026");
}

TEST(SettingsForm, ScreenOutputReturnsToTheFormValues) {
  TestApp t;
  t.fs.put("resu.dat", kGames);
  runViewer(t, "SJE");
  expectSettingsShown(t, "J", "N", " 60 ", "N", "J");
  EXPECT_EQ(t.text(23, 1, 21), "   PARAMETER OK? --->");
  EXPECT_TRUE(t.printer.bytes().empty());
}

TEST(Printing, ParameterInfoForBothIsPrintedOnceAfterThePager) {
  TestApp t;
  const std::vector<Bytes> lines{" AUSWERTE-ZEITRAUM ", " ", Bytes(80, ' ')};
  t.fs.put("refe.dat", lines[0] + "\r\n" + lines[1] + "\r\n" + lines[2] + "\r\n");
  t.app.state.outputSettings.toPrinter = 'J';
  runViewer(t, "PJE");
  // runTextPager prints by itself and dispatchOutput then returns at once; a second print there
  // would double the bytes and fail this comparison.
  EXPECT_EQ(t.printer.bytes(),
            printInfoLines(lines, printLayout(t.app.state.outputSettings, " PARAMETER - I N F O  (A) ")));
  EXPECT_EQ(t.text(1, 28, 26), " PARAMETER - I N F O  (A) ");
  expectSettingsShown(t, "J", "J", " 60 ", "N", "J");
}

TEST(Printing, FailedLinesAreRepeatedWithoutLossOrDuplicates) {
  TestApp t;
  t.fs.put("resu.dat", kGames);
  t.app.state.outputSettings.toScreen = 'N';
  t.app.state.outputSettings.toPrinter = 'J';
  // The open and the first two lines pass; then the printer is off twice.
  t.printer.failNext(FailureKind::deviceTimeout, 2, 3);
  // Each return answers one failure with another try. The third line is thus sent three times and
  // must reach the printer once.
  runViewer(t, "SJ\r\r");
  const Bytes expected = printRecordRows(kGameRows, printLayout(t.app.state.outputSettings, kGamesTitle));
  EXPECT_EQ(t.printer.bytes(), expected);
  EXPECT_FALSE(t.printer.isOpen());
  EXPECT_EQ(t.row(24), std::string(80, ' '));
  EXPECT_EQ(t.text(23, 1, 21), "   PARAMETER OK? --->");
}

TEST(Printing, EscapeGivesTheOutputUpAndShowsTheFormAnew) {
  TestApp t;
  t.fs.put("resu.dat", kGames);
  t.app.state.outputSettings.toScreen = 'N';
  t.app.state.outputSettings.toPrinter = 'J';
  t.printer.failNext(FailureKind::deviceTimeout, 5, 3);
  runViewer(t, "SJ");
  EXPECT_EQ(t.text(24, 1, 43), " Angefordertes Gerät nicht angeschlossen ! ");

  TestApp esc;
  esc.fs.put("resu.dat", kGames);
  esc.app.state.outputSettings = t.app.state.outputSettings;
  esc.printer.failNext(FailureKind::deviceTimeout, 5, 3);
  // The return tries again and fails, then Escape gives up. The two lines already sent stay
  // printed, the printer is closed, and the form keeps printer "J" instead of going back to the
  // defaults.
  runViewer(esc, "SJ\r\x1b");
  const Bytes all = printRecordRows(kGameRows, printLayout(esc.app.state.outputSettings, kGamesTitle));
  const std::vector<std::string_view> lines = printLines(all);
  EXPECT_EQ(esc.printer.bytes(), std::string(lines[0]) + std::string(lines[1]));
  EXPECT_FALSE(esc.printer.isOpen());
  EXPECT_EQ(esc.row(24), std::string(80, ' '));
  EXPECT_EQ(esc.row(25), std::string(80, ' '));
  expectSettingsShown(esc, "N", "J", " 60 ", "N", "J");
}

TEST(Printing, DamagedFileIsReportedBeforeAnythingIsPrinted) {
  TestApp t;
  t.fs.put("resu.dat", "  3  7 13 16 36 45 \r\n");  // the end record is missing
  t.app.state.outputSettings.toScreen = 'N';
  t.app.state.outputSettings.toPrinter = 'J';
  EXPECT_EQ(runViewer(t, "SJ"), Ended::keysUsedUp);
  EXPECT_TRUE(t.printer.bytes().empty());
  // The file is parsed before the printer is opened, so a damaged file leaves the printer
  // untouched.
  EXPECT_EQ(t.printer.opens(), 0);
  // Back at the output menu, with the handler's messages kept.
  EXPECT_EQ(t.text(5, 20, 27), "(S) P I E L  -  Z A H L E N");
  EXPECT_NE(t.row(24).find("resu.dat"), std::string::npos);
  EXPECT_EQ(t.text(1, 62, 16), "Datei:  resu.dat");
  EXPECT_EQ(t.console.screen().cursorRow(), 23);
  EXPECT_EQ(t.console.screen().cursorColumn(), 21);
}

TEST(RealHistory, PagerReachesTheLastDrawAndThePrintoutHasAll) {
  const std::optional<std::string> bytes = testing::readSharedData("fsa49-real.dat");
  if (!bytes) GTEST_SKIP() << lotto49::testing::kNoSharedData;
  TestApp t;
  t.fs.put("fsa49.dat", *bytes);
  t.app.state.history = parseHistory(*bytes, "fsa49.dat");
  const DrawHistory& history = t.app.state.history;
  const int drawCount = history.drawCount();
  // More than 60 draws make sure that "+" has a later page to go to and that the printout needs a
  // second page.
  ASSERT_GT(drawCount, 60);

  runViewer(t, "AJ+");
  // First draw of the last page: 100 draws give 16 * (99 / 16) + 1 = 97, and draw 100 then stands
  // on row 4 + 3 = 7.
  const int lastFirst = 16 * ((drawCount - 1) / 16) + 1;
  EXPECT_EQ(t.text(4, 44, 34), pagerDrawText(lastFirst, history.rows[lastFirst - 1]));
  const int lastRow = 4 + (drawCount - lastFirst);
  EXPECT_EQ(t.text(lastRow, 44, 34), pagerDrawText(drawCount, history.rows[drawCount - 1]));

  TestApp p;
  p.fs.put("fsa49.dat", *bytes);
  p.app.state.history = history;
  p.app.state.outputSettings.toScreen = 'N';
  p.app.state.outputSettings.toPrinter = 'J';
  runViewer(p, "AJ");
  const std::vector<std::string_view> lines = printLines(p.printer.bytes());
  int headers = 0;
  int draws = 0;
  for (std::string_view line : lines) {
    if (line.find("SEITE:") != std::string_view::npos) ++headers;
    if (line.size() == 38 && line.substr(6, 1) == ".") ++draws;
  }
  EXPECT_EQ(headers, (drawCount + 59) / 60);
  EXPECT_EQ(draws, drawCount);
  // On top of the draws come four lines per page, one between pages and one at the end: 100 draws
  // on 2 pages give 100 + 8 + 1 + 1 = 110.
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(drawCount + 4 * headers + (headers - 1) + 1));
}

}  // namespace
}  // namespace lotto49
