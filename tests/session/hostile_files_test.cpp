// Damaged files of every kind, each read by the job that reads it: the user
// gets a German message that names the file, the program neither crashes nor
// hangs, and no data file changes, except a damaged parameter file that the
// user asks to be written anew with Enter at its prompt.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "console/keys.h"
#include "session/fault_harness.h"
#include "session/session_runner.h"
#include "text/cp437.h"

namespace lotto49 {
namespace {

using faults::FaultApp;
using faults::Files;

std::string draw(int a, int b, int c, int d, int e, int f, int z) {
  std::string line;
  for (int n : {a, b, c, d, e, f, z}) line += (n < 10 ? " " : "") + std::to_string(n) + " ";
  return line + "\r\n";
}

// Twelve valid draws, enough for every job's default range.
std::string goodHistory() {
  std::string bytes;
  for (int i = 0; i < 12; ++i) {
    const int base = i * 3;
    bytes += draw(base + 1, base + 3, base + 5, base + 7, base + 9, base + 11, base + 13);
  }
  return bytes;
}

std::string repeatedLines(const std::string& line, int times) {
  std::string bytes;
  for (int i = 0; i < times; ++i) bytes += line;
  return bytes;
}

const std::string kGames = "  3  8 12 17 22 31 \r\n  4  9 17 22 31 40 \r\n  0  0  0  0  0  0 \r\n";
const std::string kCombinations = "  3  8 17 22 31  0 \r\n  9 10  0  0  0  0 \r\n  0  0  0  0  0  0 \r\n";

Files goodDirectory() {
  Files files;
  files["fsa49.dat"] = goodHistory();
  files["fsa49.bak"] = goodHistory();
  files["datum.dat"] = "19-12-2026\r\n";
  files["datum.bak"] = "19-12-2026\r\n";
  files["parma.dat"] = " 1  10 \r\n";
  files["parmab.dat"] = " 1  10  2  7  6  0  3  1  1  1  1  1 \r\n";
  files["parmb.dat"] = " 2  7  6  0  3  1  1  1  1  1  2  5  9 ";
  files["refa.dat"] = "B,C,B,C\r\n";
  files["resu.dat"] = kGames;
  files["comb.dat"] = kCombinations;
  files["redu.dat"] = "  7 36 37 99  0 \r\n";
  files["refe.dat"] = " AUSWERTE-ZEITRAUM \r\n \r\n" + std::string(80, ' ') + "\r\n";
  return files;
}

// A UTF-8 text padded with blanks to 80 characters, as a status row reads.
std::string statusRow(const std::string& text) {
  std::size_t characters = 0;
  for (unsigned char c : text) characters += (c & 0xC0) != 0x80 ? 1 : 0;
  return text + std::string(characters < 80 ? 80 - characters : 0, ' ');
}

struct Session {
  bool ended = false;
  int exitCode = -1;
  bool strayException = false;
  bool scriptUsedUp = false;
  Files files;
  std::vector<Screen> screens;  // every screen presented
};

Session runWith(const Files& files, const std::string& keys,
                const std::function<void(FaultApp&)>& prepare = {}) {
  FaultApp t;
  for (const auto& [name, bytes] : files) t.fs.put(name, bytes);
  if (prepare) prepare(t);
  t.terminal.step(keys);
  t.watch.watchFromHere(std::nullopt);
  Session s;
  try {
    const testing::SessionOutcome o = testing::runSession(t.app);
    s.ended = o.ended;
    s.exitCode = o.exitCode;
  } catch (...) {
    s.strayException = true;
  }
  s.scriptUsedUp = t.watch.scriptUsedUp();
  s.files = t.fs.files();
  s.screens = t.watch.presentedSinceWatch();
  return s;
}

bool shown(const Session& s, int row, const std::string& text) {
  for (const Screen& screen : s.screens)
    if (screen.rowUtf8(row) == text) return true;
  return false;
}

bool shownFrom(const Session& s, int row, int column, const std::string& text) {
  for (const Screen& screen : s.screens) {
    if (toUtf8(screen.rowText(row).substr(static_cast<std::size_t>(column - 1))).rfind(text, 0) == 0)
      return true;
  }
  return false;
}

std::string differences(const Files& actual, const Files& expected) {
  std::string out;
  for (const auto& [name, bytes] : expected) {
    const auto it = actual.find(name);
    if (it == actual.end())
      out += " missing:" + name;
    else if (it->second != bytes)
      out += " changed:" + name;
  }
  for (const auto& [name, bytes] : actual)
    if (!expected.count(name)) out += " extra:" + name;
  return out;
}

Files without(Files files, const std::string& name) {
  files.erase(name);
  return files;
}

// ---------------------------------------------------------------------------

enum class Reader {
  history,    // read at start-up; the program ends
  parameter,  // read by a menu choice; a prompt offers Esc or Enter
  result,     // read by choice 4 or 5; reported in the corner and on row 24
};

struct HostileCase {
  const char* name;
  const char* file;
  std::string bytes;
  Reader reader;
  std::string keys;   // up to the point where the file is read
  std::string where;  // "Zeile n" in the message
};

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

// A draw without a date: the wins are determined, nothing is stored.
const std::string kUndatedDraw = "4N40\r3\r17\r22\r8\r31\r12\r\r\rJ";

std::vector<HostileCase> hostileCases() {
  const std::string good = goodHistory();
  const std::string line = draw(1, 2, 3, 4, 5, 6, 7);
  return {
      // The draw history.
      {"HistoryCutInANumber", "fsa49.dat", good + " 1  2  3  4  5 1", Reader::history, "", "Zeile 13"},
      {"HistoryLetters", "fsa49.dat", line + " 1  2  x  4  5  6  7 \r\n" + line, Reader::history, "",
       "Zeile 2"},
      {"HistoryOver16Bits", "fsa49.dat", line + " 1  2  3  4  5  6 70000 \r\n", Reader::history, "",
       "Zeile 2"},
      {"HistorySixNumbers", "fsa49.dat", line + " 1  2  3  4  5  6 \r\n" + line, Reader::history, "",
       "Zeile 2"},
      {"HistoryNulBytes", "fsa49.dat", line + std::string(" 1  2 \0 4  5  6  7 \r\n", 22), Reader::history,
       "", "Zeile 2"},
      {"HistoryAbove49", "fsa49.dat", line + " 1  2  3  4  5  6 50 \r\n", Reader::history, "", "Zeile 2"},
      // The parameter files, each read by the choice that uses it.
      {"ParmaEmpty", "parma.dat", "", Reader::parameter, "3", "Zeile 1"},
      {"ParmaTruncated", "parma.dat", " 0 ", Reader::parameter, "3", "Zeile 1"},
      {"ParmaOver16Bits", "parma.dat", " 0  99999 \r\n", Reader::parameter, "3", "Zeile 1"},
      {"ParmabEmpty", "parmab.dat", "", Reader::parameter, "1", "Zeile 1"},
      {"ParmabLetters", "parmab.dat", " 0  8  1  7  6  O  1  1  1  1  1  1 \r\n", Reader::parameter, "1",
       "Zeile 1"},
      {"ParmabNulBytes", "parmab.dat", std::string(" 0  8  1  7  6 \0 0  1  1  1  1  1  1 \r\n", 40),
       Reader::parameter, "1", "Zeile 1"},
      {"ParmbCountOfSixty", "parmb.dat", " 1  7  6  0  1  1  1  1  1  1  60  1  2  3 ", Reader::parameter,
       "2", "Zeile 1"},
      {"ParmbFewerThanCount", "parmb.dat", " 1  7  6  0  1  1  1  1  1  1  3  1  2 ", Reader::parameter, "2",
       "Zeile 1"},
      {"ParmbAbove49", "parmb.dat", " 1  7  6  0  1  1  1  1  1  1  1  50 ", Reader::parameter, "2",
       "Zeile 1"},
      {"ParmbCtrlZInside", "parmb.dat", " 1  7  6  0  1 \x1a 1  1  1  1  1  0 ", Reader::parameter, "2",
       "Zeile 1"},
      // The result files, read by the output viewer and the win evaluation.
      {"GamesNoEndShown", "resu.dat", "  3  8 12 17 22 31 \r\n", Reader::result, "5SJ", "Zeile 2"},
      {"GamesNoEndEvaluated", "resu.dat", "  3  8 12 17 22 31 \r\n", Reader::result, kUndatedDraw, "Zeile 2"},
      {"GamesNoEndPrinted", "resu.dat", "  3  8 12 17 22 31 \r\n", Reader::result, "5SNNJ\r\r\rJ", "Zeile 2"},
      {"GamesCutInANumber", "resu.dat", "  3  8 12 17 22 31 \r\n  4  9 1", Reader::result, "5SJ", "Zeile 2"},
      {"GamesLetters", "resu.dat",
       "  3  8 12 17 22 31 \r\n  4  9 ab 22 31 40 \r\n" + std::string("  0  0  0  0  0  0 \r\n"),
       Reader::result, kUndatedDraw, "Zeile 2"},
      {"GamesCtrlZBeforeEnd", "resu.dat", "  3  8 12 17 22 31 \r\n\x1a  0  0  0  0  0  0 \r\n",
       Reader::result, "5SJ", "Zeile 2"},
      {"CombNoEndShown", "comb.dat", "  3  8 17 22 31  0 \r\n", Reader::result, "5KJ", "Zeile 2"},
      {"CombNoEndEvaluated", "comb.dat", "  3  8 17 22 31  0 \r\n", Reader::result, kUndatedDraw, "Zeile 2"},
      {"CombOver16Bits", "comb.dat", "  3  8 17 22 31 40000 \r\n  0  0  0  0  0  0 \r\n", Reader::result,
       "5KJ", "Zeile 1"},
      {"ReductionWithout99", "redu.dat", "  7 36 37  0 \r\n", Reader::result, "5RJ", "Zeile 2"},
      {"ReductionLetters", "redu.dat", "  7 3b 37 99  0 \r\n", Reader::result, "5RJ", "Zeile 1"},
  };
}

class HostileFile : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileFile, IsNamedAndChangesNothing) {
  const HostileCase& c = GetParam();
  Files files = goodDirectory();
  files[c.file] = c.bytes;
  const std::string name = c.file;
  const std::string where = ", " + c.where;

  switch (c.reader) {
    case Reader::history: {
      const Session s = runWith(files, "");
      ASSERT_FALSE(s.strayException);
      ASSERT_TRUE(s.ended) << "the program waited instead of ending";
      EXPECT_NE(s.exitCode, 0);
      EXPECT_TRUE(
          shown(s, 24, statusRow(" Datei " + name + where + " ist fehlerhaft; es wurde nichts geändert.")));
      EXPECT_TRUE(shownFrom(s, 14, 24, "║ ...Fehler in Auswertedatei !   ║"));
      EXPECT_EQ(differences(s.files, files), "");
      break;
    }
    case Reader::parameter: {
      const std::string message = statusRow(" Datei " + name + where + " ist fehlerhaft !");
      const std::string keyLine =
          statusRow(" <ESC> = Abbruch / <RETURN> = Datei mit aktuellen Werten neu anlegen");
      // Esc: back to the menu with nothing written; the program ends in order.
      const Session esc = runWith(files, c.keys + "\x1b" + "6");
      ASSERT_FALSE(esc.strayException);
      EXPECT_TRUE(esc.ended);
      EXPECT_EQ(esc.exitCode, 0);
      EXPECT_TRUE(shown(esc, 24, message));
      EXPECT_TRUE(shown(esc, 25, keyLine));
      EXPECT_EQ(differences(without(esc.files, "refa.dat"), without(files, "refa.dat")), "");
      // Enter: the file is written anew from the values in memory, read
      // again, and the form follows; "M" leaves it.
      const Session enter = runWith(files, c.keys + "\r" + "M6");
      ASSERT_FALSE(enter.strayException);
      EXPECT_TRUE(enter.ended);
      EXPECT_EQ(enter.exitCode, 0);
      EXPECT_TRUE(enter.scriptUsedUp);
      EXPECT_TRUE(shownFrom(enter, 23, 1, "   PARAMETER OK? --->"))
          << "no form after the file was written anew";
      EXPECT_NE(enter.files.at(name), c.bytes);
      EXPECT_EQ(differences(without(without(enter.files, name), "refa.dat"),
                            without(without(files, name), "refa.dat")),
                "");
      break;
    }
    case Reader::result: {
      // The job goes back to its own key wait (the output menu, or the
      // prompt of the draw entry form), where "M" leaves for the main menu.
      const Session s = runWith(files, c.keys + "M6");
      ASSERT_FALSE(s.strayException);
      EXPECT_TRUE(s.ended);
      EXPECT_EQ(s.exitCode, 0);
      EXPECT_TRUE(s.scriptUsedUp);
      EXPECT_TRUE(shownFrom(s, 1, 62, "Datei:  " + name));
      EXPECT_TRUE(shownFrom(s, 2, 62, "beschädigt!"));
      EXPECT_TRUE(
          shown(s, 24, statusRow(" Datei " + name + where + " ist beschädigt und wird nicht gelesen !")));
      EXPECT_EQ(differences(without(s.files, "refa.dat"), without(files, "refa.dat")), "");
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(All, HostileFile, ::testing::ValuesIn(hostileCases()),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                           return std::string(info.param.name);
                         });

// ---------------------------------------------------------------------------
// Something that is no plain file in a data file's place, met where the
// program first reads or writes that file: the prompt names the file and what
// stands there (never a write-protected disk), and Esc ends the program with
// every file as it was.

struct NoPlainFileCase {
  const char* file;
  std::string keys;  // up to the point where the file is read or written
};

void PrintTo(const NoPlainFileCase& c, std::ostream* out) { *out << c.file; }

class NoPlainFile : public ::testing::TestWithParam<NoPlainFileCase> {};

TEST_P(NoPlainFile, IsNamedAndEscChangesNothing) {
  const NoPlainFileCase& c = GetParam();
  for (const char* kind : {"eine benannte Pipe (FIFO)", "ein Verzeichnis"}) {
    Files files = goodDirectory();
    files.erase(c.file);
    const Session s = runWith(files, c.keys + "\x1b", [&](FaultApp& t) { t.fs.putSpecial(c.file, kind); });
    ASSERT_FALSE(s.strayException) << c.file << ", " << kind;
    EXPECT_TRUE(s.ended) << c.file << ", " << kind;
    EXPECT_NE(s.exitCode, 0) << c.file << ", " << kind;
    EXPECT_TRUE(
        shown(s, 24, statusRow(" Datei " + std::string(c.file) + " ist " + kind + ", keine normale Datei !")))
        << c.file << ", " << kind;
    EXPECT_TRUE(shown(s, 25, statusRow(" <ESC> = Abbruch / <RETURN> = Weiter, wenn Fehler behoben  !")))
        << c.file << ", " << kind;
    for (const Screen& screen : s.screens)
      for (int r = 1; r <= 25; ++r) EXPECT_EQ(screen.rowUtf8(r).find("schreibgeschützt"), std::string::npos);
    EXPECT_EQ(differences(s.files, files), "") << c.file << ", " << kind;
  }
}

// A dated draw is stored: the backup pair is written first.
const std::string kStoredDraw = "4N40\r3\r17\r22\r8\r31\r12\r7\r3\rJ\r";

INSTANTIATE_TEST_SUITE_P(
    DataFiles, NoPlainFile,
    ::testing::Values(NoPlainFileCase{"fsa49.dat", ""}, NoPlainFileCase{"datum.dat", ""},
                      NoPlainFileCase{"refa.dat", ""}, NoPlainFileCase{"parma.dat", "3"},
                      NoPlainFileCase{"parmab.dat", "1"}, NoPlainFileCase{"parmb.dat", "2"},
                      NoPlainFileCase{"resu.dat", "5SJ"}, NoPlainFileCase{"comb.dat", "5KJ"},
                      NoPlainFileCase{"redu.dat", "5RJ"}, NoPlainFileCase{"refe.dat", "5PJ"},
                      NoPlainFileCase{"fsa49.bak", kStoredDraw}, NoPlainFileCase{"datum.bak", kStoredDraw}),
    [](const ::testing::TestParamInfo<NoPlainFileCase>& info) {
      std::string name = info.param.file;
      name[name.find('.')] = '_';
      return name;
    });

// ---------------------------------------------------------------------------
// Files that the readers accept as they are: a lone CR ends a line, and a
// Ctrl-Z ends the file, for the draw history as for every other reader.

TEST(HostileFile, HistoryWithLoneCarriageReturnsIsReadLineByLine) {
  Files files = goodDirectory();
  const std::string line = draw(1, 2, 3, 4, 5, 6, 7);
  files["fsa49.dat"] = line + " 2  3  4  5  6  7  8 \r" + line;
  const Session s = runWith(files, "5A");
  ASSERT_FALSE(s.strayException);
  EXPECT_TRUE(s.scriptUsedUp);
  EXPECT_TRUE(shownFrom(s, 21, 4, "AUSWERTEDATEI ---> 19-12-2026 /    3"));
  EXPECT_EQ(differences(s.files, files), "");
}

TEST(HostileFile, HistoryEndsAtCtrlZ) {
  Files files = goodDirectory();
  const std::string line = draw(1, 2, 3, 4, 5, 6, 7);
  files["fsa49.dat"] = line + line + "\x1a" + "garbage behind the end";
  const Session s = runWith(files, "5A");
  ASSERT_FALSE(s.strayException);
  EXPECT_TRUE(s.scriptUsedUp);
  EXPECT_TRUE(shownFrom(s, 21, 4, "AUSWERTEDATEI ---> 19-12-2026 /    2"));
  EXPECT_EQ(differences(s.files, files), "");
}

TEST(HostileFile, HistoryOf10000LinesEndsTheProgramNamingTheFile) {
  Files files = goodDirectory();
  files["fsa49.dat"] = repeatedLines(draw(1, 2, 3, 4, 5, 6, 7), 10000);
  const Session s = runWith(files, "");
  ASSERT_FALSE(s.strayException);
  ASSERT_TRUE(s.ended) << "the program waited instead of ending";
  EXPECT_NE(s.exitCode, 0);
  EXPECT_TRUE(shownFrom(s, 14, 24, "║ ...Fehler in Auswertedatei !   ║"));
  EXPECT_TRUE(shown(s, 24, statusRow(" Datei fsa49.dat hat mehr als 9999 Zeilen; es wurde nichts geändert.")))
      << "no message names the file";
  EXPECT_EQ(differences(s.files, files), "");
}

TEST(HostileFile, DamagedTagFileIsRewrittenOnlyAfterEnter) {
  Files files = goodDirectory();
  files["refa.dat"] = "";
  const std::string message = statusRow(" Datei refa.dat, Zeile 1 ist fehlerhaft !");
  // Esc: it is read at start-up alone, so the program ends, with nothing written.
  const Session esc = runWith(files, "\x1b");
  ASSERT_FALSE(esc.strayException);
  EXPECT_TRUE(esc.ended);
  EXPECT_NE(esc.exitCode, 0);
  EXPECT_TRUE(shown(esc, 24, message));
  EXPECT_EQ(differences(esc.files, files), "");
  // Enter: written anew with the default tags, and the menu follows.
  const Session enter = runWith(files, "\r");
  ASSERT_FALSE(enter.strayException);
  EXPECT_FALSE(enter.ended);
  EXPECT_TRUE(shown(enter, 24, message));
  EXPECT_EQ(enter.files.at("refa.dat"), "A,A,A,A\r\n");
  EXPECT_EQ(differences(without(enter.files, "refa.dat"), without(files, "refa.dat")), "");
}

}  // namespace
}  // namespace lotto49
