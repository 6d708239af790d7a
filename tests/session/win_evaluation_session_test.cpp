// Whole-program sessions of choice 4 on a real draw history: a draw is
// entered, stored and evaluated against the last generated games.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "console/fake_terminal.h"
#include "formats/superzahl_file.h"
#include "session/session_runner.h"
#include "support/real_mixed_history.h"
#include "support/test_app.h"
#include "text/number_format.h"

namespace lotto49 {
namespace {

using testing::TestApp;

// An all-zero row in the layout of the game rows: three columns per number, then a blank and CR
// LF. It closes both game files.
const std::string kNoGames = "  0  0  0  0  0  0 \r\n";

// "N", then the nine fields, each ended with Enter.
std::string entryKeys(const std::vector<int>& numbers, int day, int month) {
  // The year is not among the keys. The tests expect 2026, the year of the fixed clock in TestApp.
  std::string keys = "N";
  for (int n : numbers) keys += std::to_string(n) + "\r";
  return keys + std::to_string(day) + "\r" + std::to_string(month) + "\r";
}

// The seeded bytes, kept so that a test can compare the files after the session with the state
// before the entry.
struct RealHistory {
  std::string draws;
  std::string date;
};

// Seeds the real Saturday history as evaluation file and backup pair; false
// when the shared data are absent.
bool seedRealHistory(TestApp& t, RealHistory& real) {
  auto draws = testing::readSharedData("fsa49-real.dat");
  auto date = testing::readSharedData("fsa49-real.datum");
  if (!draws || !date) return false;
  real = {*draws, *date};
  testing::putHistoryWithBackups(t.fs, real.draws, real.date);
  t.fs.put("resu.dat",
           "  3  8 12 17 22 31 \r\n"  // five and the supplementary number
           "  4  9 17 22 31 40 \r\n"  // four
               + kNoGames);
  t.fs.put("comb.dat",
           "  3  8 17 22 31  0 \r\n"  // five winning numbers
           "  9 10  0  0  0  0 \r\n" +
               kNoGames);
  return true;
}

// Counts line feeds, which equals the number of draws as long as each line of the history ends
// with one.
int lineCount(const std::string& bytes) {
  int n = 0;
  for (char c : bytes) n += c == '\n' ? 1 : 0;
  return n;
}

TEST(WinEvaluationSession, StoresADrawAndShowsBothBoxes) {
  TestApp t;
  RealHistory real;
  if (!seedRealHistory(t, real)) GTEST_SKIP() << lotto49::testing::kNoSharedData;
  // The first key is discarded at start-up.
  t.terminal.type("x4" + entryKeys({40, 3, 17, 22, 8, 31, 12}, 7, 3) + "J\r");
  // The script holds no key that leaves the program, so the session has to stop with the program
  // still running and its screen readable.
  ASSERT_FALSE(testing::runSession(t.app).ended) << "the program ended";

  const int before = lineCount(real.draws);
  // The numbers were typed as 40 3 17 22 8 31. The six are stored ascending, while the seventh,
  // 12, keeps its place at the end and is not sorted in.
  EXPECT_EQ(t.fs.get("fsa49.dat"), real.draws + " 3  8 17 22 31 40 12 \r\n");
  EXPECT_EQ(t.fs.get("datum.dat"), "07-03-2026\r\n");
  EXPECT_EQ(t.fs.get("fsa49.bak"), real.draws);
  EXPECT_EQ(t.fs.get("datum.bak"), real.date);
  EXPECT_EQ(t.app.state.drawCount(), before + 1);

  std::string count = std::to_string(before + 1);
  // Right-aligns the count in four columns, so 987 would get one blank. It must not exceed four
  // digits, because the unsigned difference would wrap. With the 32 characters before it, this
  // fills the 36 columns read.
  count.insert(0, 4 - count.size(), ' ');
  EXPECT_EQ(t.text(21, 4, 36), "AUSWERTEDATEI ---> 07-03-2026 / " + count);
  EXPECT_EQ(t.text(10, 57, 17), "║  G E W I N N  ║");
  EXPECT_EQ(t.text(14, 57, 17), "║  1 x 4        ║");
  EXPECT_EQ(t.text(16, 57, 17), "║  1 x 5 Z-ZAHL ║");
  EXPECT_EQ(t.text(9, 25, 30), "║      GEWINN-RELEVANTE      ║");
  EXPECT_EQ(t.text(12, 25, 30), "║ (  0 x 2  )  A C H T U N G ║");
  EXPECT_EQ(t.text(16, 25, 30), "║    1 x 5     oder ggf.-    ║");
  EXPECT_EQ(t.row(24), std::string(80, ' '));
  EXPECT_EQ(t.text(23, 1, 21), "   PARAMETER OK? --->");
}

TEST(WinEvaluationSession, LaterVisitsOfTheRunKeepTheFirstBackup) {
  TestApp t;
  RealHistory real;
  if (!seedRealHistory(t, real)) GTEST_SKIP() << lotto49::testing::kNoSharedData;
  t.terminal.type("x4" + entryKeys({40, 3, 17, 22, 8, 31, 12}, 7, 3) + "J\rM");
  // The menu shows the new date; the date fields are cleared, the numbers kept.
  t.terminal.type("4J");
  t.terminal.type(entryKeys({1, 9, 14, 27, 33, 45, 2}, 14, 11) + "J\rM6");
  const testing::SessionOutcome o = testing::runSession(t.app);
  ASSERT_TRUE(o.ended) << "the program did not end";
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_EQ(t.fs.get("fsa49.dat"), real.draws + " 3  8 17 22 31 40 12 \r\n" + " 1  9 14 27 33 45  2 \r\n");
  EXPECT_EQ(t.fs.get("datum.dat"), "14-11-2026\r\n");
  EXPECT_EQ(t.fs.get("fsa49.bak"), real.draws);
  EXPECT_EQ(t.fs.get("datum.bak"), real.date);
  int backupWrites = 0;
  for (const auto& entry : t.fs.log()) backupWrites += entry == "write:fsa49.bak" ? 1 : 0;
  EXPECT_EQ(backupWrites, 1);
}

TEST(WinEvaluationSession, MenuShowsTheDateOfTheStoredDraw) {
  TestApp t;
  RealHistory real;
  if (!seedRealHistory(t, real)) GTEST_SKIP() << lotto49::testing::kNoSharedData;
  t.terminal.type("x4" + entryKeys({40, 3, 17, 22, 8, 31, 12}, 7, 3) + "J\rM");
  ASSERT_FALSE(testing::runSession(t.app).ended) << "the program ended";
  EXPECT_EQ(t.text(12, 20, 38), "<4>  GEWINN-ERMITTLUNG / DATEN-EINGABE");
  EXPECT_EQ(t.text(22, 53, 28), "AUSWERTEDATEI vom 07-03-2026");
  EXPECT_EQ(t.app.state.drawEntry.date.day, 0);
  EXPECT_EQ(t.app.state.drawEntry.numbers[0], 3);
}

TEST(WinEvaluationSession, TodaysSuperzahlAndTicketDigitAreStored) {
  // The real history up to its last Saturday draw, which is then entered.
  const auto full = testing::realMixedFiles();
  const auto before = testing::realMixedFiles(testing::Edition::saturday, 660);
  if (!full || !before) GTEST_SKIP() << lotto49::testing::kNoSharedData;
  const DrawHistory all = parseHistory(full->evaluationFile, "fsa49.dat");
  const Draw last = all.rows[static_cast<std::size_t>(all.drawCount() - 1)];
  const std::string superzahl = std::to_string(full->superzahlen.back());
  std::string numbers = "N";
  for (int k = 5; k >= 0; --k) numbers += std::to_string(last[static_cast<std::size_t>(k)]) + "\r";
  numbers += "\b\r" + superzahl + "\r";  // entry 7 emptied, the Superzahl

  TestApp first;
  first.fs.put("fsa49.dat", before->evaluationFile);
  first.fs.put("datum.dat", before->dateFile);
  first.fs.put("fsa49.sz", formatSuperzahlFile(before->superzahlen));
  std::string games;
  for (int k = 0; k < 6; ++k) games += formatMaskedInt(" ##", last[static_cast<std::size_t>(k)]);
  first.fs.put("resu.dat", games + " \r\n" + kNoGames);
  first.fs.put("comb.dat", kNoGames);
  // The ticket digit equals the Superzahl; stored on 27 December, which in
  // the year of today lies after today and is a Sunday: Enter stores it
  // all the same.
  first.terminal.type("x4" + numbers + superzahl + "\r27\r12\rJ\r\r");
  ASSERT_FALSE(testing::runSession(first.app).ended);
  EXPECT_EQ(first.text(17, 57, 17), "║  1 x 6 + SZ   ║");
  EXPECT_EQ(first.fs.get("fsa49.dat"), full->evaluationFile) << "the last line as the archive gives it";
  EXPECT_EQ(first.fs.get("fsa49.sz"), formatSuperzahlFile(full->superzahlen));
  EXPECT_EQ(first.fs.get("fsa49.bak"), before->evaluationFile);
  EXPECT_EQ(first.fs.get("losnr.dat"), " " + superzahl + " \r\n");

  // The next run offers the digit; Enter keeps it.
  TestApp next;
  next.fs.files() = first.fs.files();
  next.terminal.type("x4" + numbers + "\r0\r0\rJ");
  ASSERT_FALSE(testing::runSession(next.app).ended);
  EXPECT_EQ(next.text(20, 45, 25), " LOSNR.-ENDZIFFER ---> " + superzahl + " ");
  EXPECT_EQ(next.text(17, 57, 17), "║  1 x 6 + SZ   ║");
  EXPECT_EQ(next.fs.get("fsa49.dat"), full->evaluationFile) << "evaluated only";
}

}  // namespace
}  // namespace lotto49
