// The draw entry form of choice 4 on fakes: keys in, screen rows and file
// bytes out.
#include "evaluation/win_evaluation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "console/fake_terminal.h"
#include "console/keys.h"
#include "edges/fake_file_system.h"
#include "frame/control.h"
#include "frame/history_files.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

using testing::TestApp;

const std::string kHistory = " 1  2  3  4  5  6  7 \r\n 5 11 23 30 41 42 17 \r\n";
const std::string kDate = "01-12-2026\r\n";
const std::string kNoGames = "  0  0  0  0  0  0 \r\n";

// Remembers what row 24 showed whenever a file was written, so that the
// passing status messages can be checked.
class SpyFileSystem : public FileSystem {
 public:
  SpyFileSystem(FakeFileSystem& files, TestApp& t) : files_(files), t_(t) {}
  std::string readFile(const std::string& name) override {
    if (onRead) onRead(name);
    return files_.readFile(name);
  }
  void writeFile(const std::string& name, std::string_view bytes) override {
    writes.emplace_back(name, t_.row(24));
    files_.writeFile(name, bytes);
  }
  void writeFiles(const std::vector<FileBytes>& group) override {
    for (const FileBytes& file : group) writes.emplace_back(file.name, t_.row(24));
    files_.writeFiles(group);
  }
  bool exists(const std::string& name) override { return files_.exists(name); }
  DirectoryLock lockDirectory(const std::string& program) override { return files_.lockDirectory(program); }
  RecoveryReport recoverInterruptedWrites() override { return {}; }

  std::vector<std::pair<std::string, std::string>> writes;  // name, row 24
  std::function<void(const std::string&)> onRead;

 private:
  FakeFileSystem& files_;
  TestApp& t_;
};

// "N", then the nine fields, each ended with Enter.
std::string entryKeys(const std::vector<int>& numbers, int day, int month) {
  std::string keys = "N";
  for (int n : numbers) keys += std::to_string(n) + "\r";
  keys += std::to_string(day) + "\r" + std::to_string(month) + "\r";
  return keys;
}

// "N", six numbers, an empty seventh field (a draw without a supplementary
// number), the Superzahl and the ticket digit (each as typed: a digit, "" to
// keep what is there, "\b" to empty it), then the date.
std::string todayKeys(const std::vector<int>& numbers, const std::string& superzahl,
                      const std::string& ticketDigit, int day = 0, int month = 0) {
  std::string keys = "N";
  for (int n : numbers) keys += std::to_string(n) + "\r";
  keys += "\b\r" + superzahl + "\r" + ticketDigit + "\r";
  return keys + std::to_string(day) + "\r" + std::to_string(month) + "\r";
}

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Blanks up to `width` characters (the rows are compared as UTF-8).
std::string padded(std::string text, std::size_t width = 80) {
  std::size_t characters = 0;
  for (const char byte : text) characters += (static_cast<unsigned char>(byte) & 0xC0) == 0x80 ? 0 : 1;
  text.append(width - characters, ' ');
  return text;
}

enum class End { keysUsedUp, menu, userAbort, programEnd };

class WinEvaluationForm : public ::testing::Test {
 protected:
  void SetUp() override {
    t.fs.put("fsa49.dat", kHistory);
    t.fs.put("datum.dat", kDate);
    t.fs.put("fsa49.bak", "old backup\r\n");
    t.fs.put("datum.bak", "01-01-2020\r\n");
    t.fs.put("resu.dat", kNoGames);
    t.fs.put("comb.dat", kNoGames);
    ProgramState& s = app.state;
    s.todayDay = "22";
    s.todayMonth = "12";
    s.todayYear = "2026";
    s.evaluationFileDate = "01-12-2026";
    s.evaluationFileDateRead = true;
    s.history = parseHistory(kHistory, "fsa49.dat");
    s.historyOnDisk = kHistory;
    s.dateOnDisk = kDate;
    s.historyLoaded = true;
    t.console.enableAbortKey();
  }

  End run(const std::string& keys = {}) {
    t.terminal.type(keys);
    try {
      runWinEvaluation(app);
    } catch (const SessionEnd&) {
      return End::keysUsedUp;
    } catch (const MenuReentry&) {
      return End::menu;
    } catch (const UserAbort&) {
      return End::userAbort;
    } catch (const ProgramEnd&) {
      return End::programEnd;
    }
    ADD_FAILURE() << "runWinEvaluation returned";
    return End::keysUsedUp;
  }

  bool readAny(const std::string& name) const {
    for (const auto& entry : t.fs.log()) {
      if (entry == "read:" + name) return true;
    }
    return false;
  }
  int writesOf(const std::string& name) const {
    int n = 0;
    for (const auto& w : spy.writes) n += w.first == name ? 1 : 0;
    return n;
  }
  // The seven numbers as the form shows them (columns 14..17).
  std::vector<std::string> shownNumbers() const {
    std::vector<std::string> out;
    for (int k = 1; k <= 7; ++k) out.push_back(t.text(4 + 2 * k, 14, 4));
    return out;
  }
  bool gameBoxShown() const { return t.text(10, 58, 15) == "  G E W I N N  "; }
  bool combinationBoxShown() const { return t.text(9, 27, 21) == "     GEWINN-RELEVANTE"; }
  bool warningShown() const {
    return t.text(1, 62, 16) == "bitte Eingabe(n)" && t.text(2, 62, 11) == "überprüfen!";
  }

  TestApp t;
  SpyFileSystem spy{t.fs, t};
  App app{t.console, spy, t.clock, t.printer, t.memory, {}, {}};
};

TEST_F(WinEvaluationForm, ScreenAsLaidOutAndMLeavesForTheMenu) {
  EXPECT_EQ(run("M"), End::menu);
  EXPECT_EQ(t.row(1), repeat("═", 27) + " G E W I N N - ERMITTLUNG " + repeat("═", 27));
  EXPECT_EQ(t.row(2), padded(padded("22-12-2026", 27) + "   D A T E N - EINGABE    "));
  EXPECT_EQ(t.row(4), padded("   GEWINN - ZAHLEN"));
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(t.row(4 + 2 * k), padded("    " + std::to_string(k) + ".  --->  0 ")) << k;
  }
  EXPECT_EQ(t.row(21),
            padded("   AUSWERTEDATEI ---> 01-12-2026 /    2           NEUES DATUM ---> ..-..-2026"));
  EXPECT_EQ(t.row(22), repeat("═", 80));
  EXPECT_EQ(t.text(23, 1, 21), "   PARAMETER OK? --->");
  // The title is in the highlight pair, the frame beside it in the normal pair.
  EXPECT_EQ(t.console.screen().cell(1, 30).bg, t.console.scheme().highlight.background % 8);
  EXPECT_EQ(t.console.screen().cell(1, 27).bg, t.console.scheme().normal.background % 8);
  EXPECT_TRUE(spy.writes.empty());
}

TEST_F(WinEvaluationForm, FirstVisitShowsZerosAndRejectsThem) {
  EXPECT_EQ(run("J"), End::keysUsedUp);
  EXPECT_EQ(shownNumbers(), std::vector<std::string>(7, " 0  "));
  EXPECT_TRUE(warningShown());
  EXPECT_FALSE(readAny("resu.dat"));
  // Waiting at the prompt again, its echo cleared.
  EXPECT_EQ(t.text(23, 23, 3), "   ");
  EXPECT_EQ(t.console.cursorRow(), 23);
  EXPECT_EQ(t.console.cursorColumn(), 23);
}

TEST_F(WinEvaluationForm, RefusalKeepsSortedNumbersAndAClearedMonth) {
  // Supplementary number 17 repeats a winning number: sorted, then rejected.
  EXPECT_EQ(run(entryKeys({40, 3, 17, 22, 8, 31, 17}, 0, 0) + "J"), End::keysUsedUp);
  EXPECT_EQ(shownNumbers(),
            (std::vector<std::string>{" 3  ", " 8  ", " 17 ", " 22 ", " 31 ", " 40 ", " 17 "}));
  EXPECT_TRUE(warningShown());

  // "N" removes the warning; 30 February is rejected and the date shows "..".
  EXPECT_EQ(run(entryKeys({1, 2, 3, 4, 5, 6, 7}, 30, 2) + "J"), End::keysUsedUp);
  EXPECT_TRUE(warningShown());
  EXPECT_EQ(t.text(21, 68, 5), "..-..");
  EXPECT_EQ(app.state.drawEntry.date.month, 0);
  EXPECT_FALSE(readAny("resu.dat"));
  EXPECT_TRUE(spy.writes.empty());

  EXPECT_EQ(run("N"), End::keysUsedUp);
  EXPECT_EQ(t.text(1, 54, 27), repeat("═", 27));
}

TEST_F(WinEvaluationForm, ARefusalNamesTheFieldOnRow24UntilTheNextN) {
  struct Case {
    const char* what;
    std::string keys;
    std::string refused;
    std::string date;  // row 21, columns 68..72, after the refusal
  };
  const std::vector<int> valid{1, 2, 3, 4, 5, 6, 7};
  const Case cases[] = {
      {"the zeros of the first visit", "J", "1. GEWINNZAHL (1 - 49)", "..-.."},
      {"a winning number of 50, as typed", entryKeys({40, 3, 17, 22, 50, 31, 12}, 0, 0) + "J",
       "5. GEWINNZAHL (1 - 49)", "..-.."},
      {"a supplementary number of 55", entryKeys({40, 3, 17, 22, 8, 31, 55}, 7, 3) + "J",
       "7. Z-ZAHL (1 - 49)", "07-03"},
      {"a winning number twice", entryKeys({5, 9, 5, 1, 2, 3, 7}, 0, 0) + "J", "GEWINNZAHL 5 doppelt",
       "..-.."},
      {"the supplementary number among the winning numbers",
       entryKeys({40, 3, 17, 22, 8, 31, 17}, 0, 0) + "J", "Z-ZAHL 17 ist auch GEWINNZAHL", "..-.."},
      {"day 32", entryKeys(valid, 32, 3) + "J", "TAG (1 - 31)", "32-03"},
      {"month 13", entryKeys(valid, 7, 13) + "J", "MONAT (1 - 12)", "07-13"},
      {"30 February: the date is gone, the month named", entryKeys(valid, 30, 2) + "J",
       "TAG (1 - 29) im Februar", "..-.."},
      {"31 April", entryKeys(valid, 31, 4) + "J", "TAG (1 - 30) im April", "..-.."},
  };
  // One run after the other, as a user corrects them; the first case needs
  // the zeros of the first visit.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t beepsBefore = t.terminal.beeps().size();
    EXPECT_EQ(run(c.keys), End::keysUsedUp);
    EXPECT_EQ(t.text(1, 62, 16), "bitte Eingabe(n)");
    EXPECT_EQ(t.text(2, 62, 16), "überprüfen!     ");
    EXPECT_EQ(t.row(24), padded(" Ungültige Eingabe: " + c.refused));
    EXPECT_EQ(t.console.screen().cell(24, 1).fg, t.console.scheme().alert.foreground);
    EXPECT_EQ(t.console.screen().cell(24, 80).bg, t.console.scheme().alert.background % 8);
    EXPECT_EQ(t.row(25), std::string(80, ' '));
    EXPECT_EQ(t.text(21, 68, 5), c.date);
    EXPECT_EQ(t.text(23, 23, 3), "   ");
    EXPECT_EQ(t.terminal.beeps().size() - beepsBefore, 1U);
    EXPECT_FALSE(gameBoxShown());

    // "N" takes the name away with the warning, before the first field.
    EXPECT_EQ(run("N"), End::keysUsedUp);
    EXPECT_EQ(t.row(24), std::string(80, ' '));
    EXPECT_EQ(t.console.screen().cell(24, 1).bg, t.console.scheme().normal.background % 8);
    EXPECT_EQ(t.text(1, 54, 27), repeat("═", 27));
  }
  EXPECT_FALSE(readAny("resu.dat"));
  EXPECT_TRUE(spy.writes.empty());
}

TEST_F(WinEvaluationForm, AfterARefusalRow24ShowsQuestionAndProgress) {
  // 30 February clears the month, so a second "J" evaluates the numbers
  // without a date: the progress message replaces the refusal, and the row is
  // blank afterwards.
  std::string rowWhileCounting;
  spy.onRead = [&](const std::string& name) {
    if (name == "resu.dat") rowWhileCounting = t.row(24);
  };
  EXPECT_EQ(run(entryKeys({1, 2, 3, 4, 5, 6, 7}, 30, 2) + "J" + "J"), End::keysUsedUp);
  EXPECT_EQ(rowWhileCounting, padded(" Gewinnermittlung wird durchgeführt !"));
  EXPECT_EQ(t.row(24), std::string(80, ' '));
  EXPECT_EQ(t.row(25), std::string(80, ' '));
  EXPECT_TRUE(gameBoxShown());
  EXPECT_TRUE(combinationBoxShown());

  // A refusal, then "N" with a date and "J": the storing question as ever.
  EXPECT_EQ(run(entryKeys({1, 2, 3, 4, 5, 6, 50}, 0, 0) + "J" + entryKeys({1, 2, 3, 4, 5, 6, 7}, 7, 3) + "J"),
            End::keysUsedUp);
  EXPECT_EQ(t.row(24), padded(" Sind Gewinnzahlen richtig eingegeben...? "));
  EXPECT_EQ(t.row(25), padded(" <ESC> = Abbruch / <RETURN> = Speichern ! "));
  EXPECT_EQ(t.console.screen().cell(24, 1).bg, t.console.scheme().highlight.background % 8);
  EXPECT_EQ(t.text(1, 54, 27), repeat("═", 27));
}

TEST_F(WinEvaluationForm, PartialDateOnlyEvaluates) {
  for (auto [day, month] : {std::pair{15, 0}, std::pair{0, 7}}) {
    EXPECT_EQ(run(entryKeys({1, 2, 3, 4, 5, 6, 7}, day, month) + "J"), End::keysUsedUp);
    EXPECT_FALSE(warningShown()) << day << "." << month;
    EXPECT_TRUE(gameBoxShown()) << day << "." << month;
    EXPECT_TRUE(combinationBoxShown()) << day << "." << month;
    EXPECT_EQ(t.text(21, 68, 5), "..-..");
  }
  EXPECT_TRUE(spy.writes.empty());
  EXPECT_EQ(t.fs.get("fsa49.dat"), kHistory);
}

TEST_F(WinEvaluationForm, EscAtTheStoringConfirmationStoresNothing) {
  t.terminal.type(entryKeys({1, 2, 3, 4, 5, 6, 7}, 7, 3) + "J");
  t.terminal.type("x");  // ignored
  t.terminal.press(keys::kEscape);
  EXPECT_EQ(run(), End::keysUsedUp);
  EXPECT_EQ(t.row(24), std::string(80, ' '));
  EXPECT_EQ(t.row(25), std::string(80, ' '));
  EXPECT_EQ(t.text(21, 68, 5), "..-..");
  EXPECT_FALSE(readAny("resu.dat"));
  EXPECT_FALSE(gameBoxShown());
  EXPECT_TRUE(spy.writes.empty());
}

TEST_F(WinEvaluationForm, StoringConfirmationRows) {
  EXPECT_EQ(run(entryKeys({1, 2, 3, 4, 5, 6, 7}, 7, 3) + "J"), End::keysUsedUp);
  EXPECT_EQ(t.row(24), padded(" Sind Gewinnzahlen richtig eingegeben...? "));
  EXPECT_EQ(t.row(25), padded(" <ESC> = Abbruch / <RETURN> = Speichern ! "));
  EXPECT_EQ(t.console.screen().cell(24, 1).bg, t.console.scheme().highlight.background % 8);
  EXPECT_EQ(t.console.cursorRow(), 25);
  EXPECT_EQ(t.console.cursorColumn(), 43);
  EXPECT_TRUE(t.console.screen().cursorVisible());
  EXPECT_EQ(t.text(21, 68, 5), "07-03");
}

// A date after today or off the draw day is asked about before the draw is
// stored: Esc takes the date again, Enter stores it as it is.
TEST_F(WinEvaluationForm, ADoubtfulDateIsAskedAboutBeforeItIsStored) {
  EXPECT_EQ(run(entryKeys({40, 3, 17, 22, 8, 31, 12}, 26, 12) + "J"), End::keysUsedUp);
  EXPECT_EQ(t.row(24), padded(" Der 26-12-2026 liegt nach dem heutigen Tag !"));
  EXPECT_EQ(t.row(25), padded(" <ESC> = Datum ändern / <RETURN> = trotzdem speichern !"));
  EXPECT_EQ(t.fs.get("fsa49.dat"), kHistory);
}

TEST_F(WinEvaluationForm, EscTakesTheDateAgainADrawDayGoesUnasked) {
  // A Saturday up to today follows: the usual question, Enter stores.
  EXPECT_EQ(run(entryKeys({40, 3, 17, 22, 8, 31, 12}, 26, 12) + "J\x1b" + "19\r12\r\r"), End::keysUsedUp);
  EXPECT_EQ(t.fs.get("datum.dat"), "19-12-2026\r\n");
  EXPECT_EQ(t.fs.get("fsa49.dat"), kHistory + " 3  8 17 22 31 40 12 \r\n");
}

TEST_F(WinEvaluationForm, ADateOffTheDrawDayIsStoredOnEnter) {
  EXPECT_EQ(run(entryKeys({40, 3, 17, 22, 8, 31, 12}, 18, 12) + "J\r\r"), End::keysUsedUp);
  EXPECT_EQ(t.fs.get("datum.dat"), "18-12-2026\r\n");
  EXPECT_EQ(t.fs.get("fsa49.dat"), kHistory + " 3  8 17 22 31 40 12 \r\n");
}

TEST_F(WinEvaluationForm, FirstDrawOfARunIsBackedUpTheSecondIsNot) {
  const std::string first = entryKeys({40, 3, 17, 22, 8, 31, 12}, 7, 3) + "J\r";
  const std::string second = entryKeys({1, 9, 14, 27, 33, 45, 2}, 14, 11) + "J\r";
  EXPECT_EQ(run(first + second), End::keysUsedUp);

  EXPECT_EQ(t.fs.get("fsa49.dat"), kHistory + " 3  8 17 22 31 40 12 \r\n" + " 1  9 14 27 33 45  2 \r\n");
  EXPECT_EQ(t.fs.get("datum.dat"), "14-11-2026\r\n");
  // The backup pair holds the state from before the first draw.
  EXPECT_EQ(t.fs.get("datum.bak"), kDate);
  EXPECT_EQ(t.fs.get("fsa49.bak"), kHistory);
  EXPECT_EQ(writesOf("datum.bak"), 1);
  EXPECT_EQ(writesOf("fsa49.bak"), 1);
  EXPECT_TRUE(app.state.backupMade);

  // Row 24 while the files were written.
  const std::string backupMessage = padded(" Sicherungskopie der Auswertedatei wird erstellt !");
  const std::string appendMessage = padded(" Auswertedatei wird aktualisiert !");
  std::vector<std::pair<std::string, std::string>> expected = {
      {"datum.bak", backupMessage}, {"fsa49.bak", backupMessage}, {"fsa49.dat", appendMessage},
      {"datum.dat", appendMessage}, {"fsa49.zd", appendMessage},  {"fsa49.dat", appendMessage},
      {"datum.dat", appendMessage}, {"fsa49.zd", appendMessage},
  };
  EXPECT_EQ(spy.writes, expected);

  // The form shows the new file date and count, the stored date and both boxes.
  EXPECT_EQ(t.text(21, 4, 36), "AUSWERTEDATEI ---> 14-11-2026 /    4");
  EXPECT_EQ(t.text(21, 68, 5), "14-11");
  EXPECT_EQ(app.state.drawCount(), 4);
  EXPECT_EQ(app.state.history.at(3, 1), 3);
  EXPECT_TRUE(gameBoxShown());
  EXPECT_TRUE(combinationBoxShown());
  EXPECT_EQ(t.row(24), std::string(80, ' '));
}

TEST_F(WinEvaluationForm, EachStepSoundsItsOwnTone) {
  // One tone for the warning and for the storing question, one each for the
  // backup and the append, three for a determination (its two progress
  // messages and the AKTIV mark).
  struct Case {
    const char* what;
    std::string keys;
    std::size_t beeps;
  };
  const std::string draw = entryKeys({40, 3, 17, 22, 8, 31, 12}, 7, 3);
  const Case cases[] = {
      {"rejected input", entryKeys({0, 3, 17, 22, 8, 31, 12}, 0, 0) + "J", 1},
      {"evaluated only", entryKeys({40, 3, 17, 22, 8, 31, 12}, 0, 0) + "J", 3},
      {"storing cancelled", draw + "J\x1b", 1},
      {"first draw stored", draw + "J\r", 6},
      {"second draw stored, no backup", draw + "J\r", 5},
  };
  for (const auto& c : cases) {
    const std::size_t before = t.terminal.beeps().size();
    EXPECT_EQ(run(c.keys), End::keysUsedUp) << c.what;
    EXPECT_EQ(t.terminal.beeps().size() - before, c.beeps) << c.what;
  }
}

TEST_F(WinEvaluationForm, JAgainWithTheSameInputStoresTheDrawAgain) {
  // The numbers and the date stay in the form after a stored draw.
  EXPECT_EQ(run(entryKeys({40, 3, 17, 22, 8, 31, 12}, 7, 3) + "J\r" + "J\r"), End::keysUsedUp);
  const std::string line = " 3  8 17 22 31 40 12 \r\n";
  EXPECT_EQ(t.fs.get("fsa49.dat"), kHistory + line + line);
  EXPECT_EQ(app.state.drawCount(), 4);
  EXPECT_EQ(writesOf("fsa49.bak"), 1);
  EXPECT_EQ(t.text(21, 68, 5), "07-03");
}

TEST_F(WinEvaluationForm, DeterminingShowsBothBoxesAndWritesNothing) {
  // Games sorted as the generation writes them; draw 3 8 17 22 31 40, Z 12.
  t.fs.put("resu.dat",
           "  3  8 12 17 22 31 \r\n"  // x 5 Z-ZAHL
           "  3  8 17 22 31 40 \r\n"  // x 6
           "  3  8 17 22 31 49 \r\n"  // x 5
           "  1  3  8 12 17 49 \r\n"  // x 3 Z-ZAHL
           "  1  2  3  8 12 49 \r\n"  // nothing
               + kNoGames);
  t.fs.put("comb.dat",
           "  3  8  0  0  0  0 \r\n"  // pair hit
           "  3  8 12 17 22  0 \r\n"  // four and the supplementary: no hit
           "  3  8 17 22 31  0 \r\n"  // five hit
               + kNoGames);
  EXPECT_EQ(run(entryKeys({40, 3, 17, 22, 8, 31, 12}, 0, 0) + "J"), End::keysUsedUp);

  EXPECT_EQ(t.text(12, 57, 17), "║  0 x 3        ║");
  EXPECT_EQ(t.text(13, 57, 17), "║  1 x 3 Z-ZAHL ║");
  EXPECT_EQ(t.text(14, 57, 17), "║  0 x 4        ║");
  EXPECT_EQ(t.text(15, 57, 17), "║  1 x 5        ║");
  EXPECT_EQ(t.text(16, 57, 17), "║  1 x 5 Z-ZAHL ║");
  EXPECT_EQ(t.text(17, 57, 17), "║  1 x 6        ║");
  EXPECT_EQ(t.text(12, 25, 30), "║ (  1 x 2  )  A C H T U N G ║");
  EXPECT_EQ(t.text(16, 25, 30), "║    1 x 5     oder ggf.-    ║");

  // Status rows blank, AKTIV gone, prompt waiting, nothing written.
  EXPECT_EQ(t.row(24), std::string(80, ' '));
  EXPECT_EQ(t.row(25), std::string(80, ' '));
  EXPECT_EQ(t.text(1, 1, 27), repeat("═", 27));
  EXPECT_EQ(t.text(23, 1, 21), "   PARAMETER OK? --->");
  EXPECT_EQ(t.console.cursorRow(), 23);
  EXPECT_TRUE(spy.writes.empty());

  // The next "N" removes both boxes.
  EXPECT_EQ(run("N"), End::keysUsedUp);
  EXPECT_FALSE(gameBoxShown());
  EXPECT_FALSE(combinationBoxShown());
}

TEST_F(WinEvaluationForm, WednesdayCounts3WithSupplementaryAs3) {
  app.state.evaluationFileName = "fmi49.dat";
  t.fs.put("fmi49.dat", kHistory);
  t.fs.put("resu.dat", "  1  3  8 12 17 49 \r\n" + kNoGames);
  EXPECT_EQ(run(entryKeys({40, 3, 17, 22, 8, 31, 12}, 0, 0) + "J"), End::keysUsedUp);
  EXPECT_EQ(t.text(12, 57, 17), "║               ║");
  EXPECT_EQ(t.text(13, 57, 17), "║  1 x 3        ║");
}

// Games against the draw 3 8 17 22 31 40 without a supplementary number.
const std::string kTodayGames =
    "  1  2  3  8 11 49 \r\n"  // two hits
    "  1  2  3  8 17 49 \r\n"  // three
    "  1  3  8 17 22 49 \r\n"  // four
    "  1  3  8 17 22 49 \r\n"  // four
    "  3  8 17 22 31 40 \r\n"  // six
    "  4  5  6  7  9 10 \r\n"  // none
    + kNoGames;

TEST_F(WinEvaluationForm, DrawWithoutSupplementaryCountsByTheDigits) {
  t.fs.put("resu.dat", kTodayGames);
  const std::vector<int> numbers{40, 3, 17, 22, 8, 31};
  struct Case {
    const char* what;
    std::string superzahl;
    std::string ticketDigit;
    std::vector<std::string> box;  // rows 6..18, columns 57..73
  };
  const std::string none = "║               ║";
  const std::string blank(17, ' ');
  const Case cases[] = {
      {"ticket digit matches: the classes with SZ",
       "4",
       "4",
       {"╔═══════════════╗", "║  G E W I N N  ║", "╟───────────────╢", "║  1 x 2 + SZ   ║",
        "║  0 x 3        ║", "║  1 x 3 + SZ   ║", "║  0 x 4        ║", "║  2 x 4 + SZ   ║",
        "║  0 x 5        ║", "║  0 x 5 + SZ   ║", "║  0 x 6        ║", "║  1 x 6 + SZ   ║",
        "╚═══════════════╝"}},
      {"0 is a digit and differs from 4",
       "4",
       "0",
       {"╔═══════════════╗", "║  G E W I N N  ║", "╟───────────────╢", "║  0 x 2 + SZ   ║",
        "║  1 x 3        ║", "║  0 x 3 + SZ   ║", "║  2 x 4        ║", "║  0 x 4 + SZ   ║",
        "║  0 x 5        ║", "║  0 x 5 + SZ   ║", "║  1 x 6        ║", "║  0 x 6 + SZ   ║",
        "╚═══════════════╝"}},
      {"no ticket digit: the games by hits",
       "4",
       "\b",
       {blank, blank, "╔═══════════════╗", "║               ║", "║  G E W I N N  ║", "╟───────────────╢",
        none, "║  1 x 2        ║", "║  1 x 3        ║", "║  2 x 4        ║", "║  0 x 5        ║",
        "║  1 x 6        ║", "╚═══════════════╝"}},
      {"no Superzahl: the games by hits",
       "\b",
       "4",
       {blank, blank, "╔═══════════════╗", "║               ║", "║  G E W I N N  ║", "╟───────────────╢",
        none, "║  1 x 2        ║", "║  1 x 3        ║", "║  2 x 4        ║", "║  0 x 5        ║",
        "║  1 x 6        ║", "╚═══════════════╝"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(todayKeys(numbers, c.superzahl, c.ticketDigit) + "J"), End::keysUsedUp) << c.what;
    EXPECT_FALSE(warningShown()) << c.what;
    std::vector<std::string> box;
    for (int r = 6; r <= 18; ++r) box.push_back(t.text(r, 57, 17));
    EXPECT_EQ(box, c.box) << c.what;
    EXPECT_TRUE(combinationBoxShown()) << c.what;
  }
  EXPECT_EQ(t.fs.get("fsa49.dat"), kHistory) << "evaluated only, without a date";
}

TEST_F(WinEvaluationForm, DigitsStandOnRow20OnlyWithoutSupplementary) {
  // The first visit: every entry 0, no Superzahl, no ticket digit yet.
  EXPECT_EQ(run(), End::keysUsedUp);
  EXPECT_EQ(t.row(20), padded("   SUPERZAHL ---> ..                         LOSNR.-ENDZIFFER ---> .."));
  EXPECT_EQ(run(todayKeys({1, 2, 3, 4, 5, 6}, "0", "7")), End::keysUsedUp);
  EXPECT_EQ(t.row(20), padded("   SUPERZAHL ---> 0                          LOSNR.-ENDZIFFER ---> 7"));
  EXPECT_EQ(t.row(18), padded("    7.  --->  0 "));
  // A digit typed into an empty field leaves no dot of its ".." beside it,
  // while the next fields are still being edited.
  const std::string emptySuperzahl = "N" + repeat("\r", 6) + "\b\r" + "\b\r" + "\r" + "\r\r";
  EXPECT_EQ(run(emptySuperzahl + "N" + repeat("\r", 6) + "\b\r" + "5\r"), End::keysUsedUp);
  EXPECT_EQ(t.text(20, 19, 2), "5 ") << t.row(20);
  // A supplementary number: the old form, row 20 blank again.
  const std::string withSupplementary = entryKeys({1, 2, 3, 4, 5, 6, 7}, 0, 0);
  EXPECT_EQ(run(todayKeys({1, 2, 3, 4, 5, 6}, "0", "7") + withSupplementary), End::keysUsedUp);
  EXPECT_EQ(t.row(20), std::string(80, ' '));
  // Both digits stay for the next draw without one; Enter keeps them.
  const std::string keepBoth = todayKeys({1, 2, 3, 4, 5, 6}, "", "");
  EXPECT_EQ(run(todayKeys({1, 2, 3, 4, 5, 6}, "0", "7") + withSupplementary + keepBoth), End::keysUsedUp);
  EXPECT_EQ(t.row(20), padded("   SUPERZAHL ---> 0                          LOSNR.-ENDZIFFER ---> 7"));
}

TEST_F(WinEvaluationForm, NoSupplementaryStoresTheGapAndItsSuperzahl) {
  t.fs.put("resu.dat", kTodayGames);
  EXPECT_EQ(run(todayKeys({40, 3, 17, 22, 8, 31}, "4", "4", 7, 3) + "J\r"), End::keysUsedUp);
  EXPECT_EQ(t.fs.get("fsa49.dat"), kHistory + " 3  8 17 22 31 40 99 \r\n");
  EXPECT_EQ(t.fs.get("fsa49.sz"), "99 \r\n99 \r\n 4 \r\n");
  EXPECT_EQ(t.fs.get("datum.dat"), "07-03-2026\r\n");
  EXPECT_EQ(t.fs.get("losnr.dat"), " 4 \r\n");
  EXPECT_EQ(app.state.history.at(3, 7), kGap);
  EXPECT_EQ(t.text(17, 57, 17), "║  1 x 6 + SZ   ║");
  // The same digit accepted again is not written again; an emptied one is.
  EXPECT_EQ(run(todayKeys({40, 3, 17, 22, 8, 31}, "4", "") + "J"), End::keysUsedUp);
  EXPECT_EQ(writesOf("losnr.dat"), 1);
  EXPECT_EQ(run(todayKeys({40, 3, 17, 22, 8, 31}, "4", "\b") + "J"), End::keysUsedUp);
  EXPECT_EQ(writesOf("losnr.dat"), 2);
  EXPECT_EQ(t.fs.get("losnr.dat"), " 99 \r\n");
}

// A draw with a date is stored only on Enter; Esc at that question keeps
// the stored ticket digit too.
TEST_F(WinEvaluationForm, EscAtTheStoreKeepsTheStoredTicketDigit) {
  t.fs.put("resu.dat", kTodayGames);
  t.fs.put("losnr.dat", " 4 \r\n");
  const auto before = t.fs.files();
  EXPECT_EQ(run(todayKeys({40, 3, 17, 22, 8, 31}, "4", "\b7", 7, 3) + "J\x1b"), End::keysUsedUp);
  EXPECT_EQ(t.fs.files(), before);
  EXPECT_EQ(run(todayKeys({40, 3, 17, 22, 8, 31}, "4", "\b7", 7, 3) + "J\r"), End::keysUsedUp);
  EXPECT_EQ(t.fs.get("losnr.dat"), " 7 \r\n");
}

TEST_F(WinEvaluationForm, KeptTicketDigitIsOfferedAndDamageReported) {
  t.fs.put("resu.dat", kTodayGames);
  t.fs.put("losnr.dat", " 4 \r\n");
  EXPECT_EQ(run(todayKeys({40, 3, 17, 22, 8, 31}, "4", "") + "J"), End::keysUsedUp);
  EXPECT_EQ(t.text(17, 57, 17), "║  1 x 6 + SZ   ║") << "the kept digit 4 matches";
  EXPECT_EQ(writesOf("losnr.dat"), 0);

  // A damaged file is named and counts as no digit; an accepted digit
  // replaces it.
  t.fs.put("losnr.dat", "12\r\n");
  EXPECT_EQ(run(), End::keysUsedUp);
  EXPECT_NE(t.row(24).find("losnr.dat"), std::string::npos) << t.row(24);
  EXPECT_EQ(t.text(20, 68, 2), "..");
  EXPECT_EQ(run(todayKeys({40, 3, 17, 22, 8, 31}, "4", "4") + "J"), End::keysUsedUp);
  EXPECT_EQ(t.fs.get("losnr.dat"), " 4 \r\n");
}

TEST_F(WinEvaluationForm, NoGameFileReturnsToThePromptWithoutBoxes) {
  t.fs.files().erase("resu.dat");
  EXPECT_EQ(run(entryKeys({1, 2, 3, 4, 5, 6, 7}, 0, 0) + "JM"), End::menu);
  EXPECT_EQ(t.text(1, 62, 16), "Datei:  resu.dat");
  EXPECT_EQ(t.text(2, 62, 16), "nicht vorhanden!");
  EXPECT_EQ(t.text(1, 3, 5), "═════");  // the AKTIV mark is removed
  EXPECT_FALSE(gameBoxShown());
  EXPECT_FALSE(readAny("comb.dat"));
}

TEST_F(WinEvaluationForm, NoCombinationFileKeepsTheGameBoxAndTheMark) {
  t.fs.files().erase("comb.dat");
  EXPECT_EQ(run(entryKeys({1, 2, 3, 4, 5, 6, 7}, 0, 0) + "J"), End::keysUsedUp);
  EXPECT_EQ(t.text(1, 62, 16), "Datei:  comb.dat");
  EXPECT_EQ(t.text(1, 3, 5), "AKTIV");
  EXPECT_TRUE(gameBoxShown());
  EXPECT_FALSE(combinationBoxShown());
  EXPECT_EQ(run("M"), End::menu);
}

TEST_F(WinEvaluationForm, DamagedResultFileIsReportedWritingNothing) {
  for (const char* name : {"resu.dat", "comb.dat"}) {
    SCOPED_TRACE(name);
    t.fs.put("resu.dat", kNoGames);
    t.fs.put("comb.dat", kNoGames);
    // Cut off before its closing row, as by a run that stopped while writing.
    t.fs.put(name, "  3  8 17 22 31 40 \r\n");
    EXPECT_EQ(run(entryKeys({1, 2, 3, 4, 5, 6, 7}, 0, 0) + "JM"), End::menu);
    EXPECT_NE(t.row(24).find(name), std::string::npos) << t.row(24);
    EXPECT_FALSE(combinationBoxShown());
  }
  EXPECT_TRUE(spy.writes.empty());
}

TEST_F(WinEvaluationForm, F4DuringTheCombinationsAbortsAfterGameBox) {
  // F4 pressed while the combination file is read: noticed at the check
  // point before one of its rows.
  t.fs.put("comb.dat", repeat("  1  2  0  0  0  0 \r\n", 200) + kNoGames);
  spy.onRead = [&](const std::string& name) {
    if (name == "comb.dat") t.terminal.press(keys::kF4);
  };
  EXPECT_EQ(run(entryKeys({1, 2, 3, 4, 5, 6, 7}, 0, 0) + "J"), End::userAbort);
  EXPECT_TRUE(gameBoxShown());
  EXPECT_FALSE(combinationBoxShown());
}

TEST_F(WinEvaluationForm, WriteProtectedAppendIsDoneOnceAfterEnter) {
  t.fs.addFault({FakeFileSystem::Op::write, std::string("fsa49.dat"), FailureKind::writeProtected});
  t.terminal.type(entryKeys({40, 3, 17, 22, 8, 31, 12}, 7, 3) + "J\r");
  t.terminal.press(keys::kEnter);  // at the error prompt, after the protection is removed
  EXPECT_EQ(run(), End::keysUsedUp);
  EXPECT_EQ(t.fs.get("fsa49.dat"), kHistory + " 3  8 17 22 31 40 12 \r\n");
  EXPECT_EQ(t.fs.get("datum.dat"), "07-03-2026\r\n");
  EXPECT_EQ(app.state.drawCount(), 3);
  EXPECT_TRUE(gameBoxShown());
}

TEST_F(WinEvaluationForm, FullDiskGivenUpEndsWithTheHistoryUnchanged) {
  t.fs.addFault({FakeFileSystem::Op::write, std::string("fsa49.dat"), FailureKind::diskFull});
  EXPECT_EQ(run(entryKeys({40, 3, 17, 22, 8, 31, 12}, 7, 3) + "J\r\x1b"), End::programEnd);
  EXPECT_EQ(t.fs.get("fsa49.dat"), kHistory);
  EXPECT_EQ(t.fs.get("datum.dat"), kDate);
  EXPECT_EQ(t.fs.get("fsa49.bak"), kHistory);
}

}  // namespace
}  // namespace lotto49
