// Whole-program sessions of choice 4 on a real draw history: a draw is
// entered, stored and evaluated against the last generated games.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "console/fake_terminal.h"
#include "session/session_runner.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

using testing::TestApp;

const std::string kNoGames = "  0  0  0  0  0  0 \r\n";

// "N", then the nine fields, each ended with Enter.
std::string entryKeys(const std::vector<int>& numbers, int day, int month) {
  std::string keys = "N";
  for (int n : numbers) keys += std::to_string(n) + "\r";
  return keys + std::to_string(day) + "\r" + std::to_string(month) + "\r";
}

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
  t.fs.put("fsa49.dat", real.draws);
  t.fs.put("datum.dat", real.date);
  t.fs.put("fsa49.bak", real.draws);
  t.fs.put("datum.bak", real.date);
  t.fs.put("resu.dat",
           "  3  8 12 17 22 31 \r\n"  // five and the supplementary number
           "  4  9 17 22 31 40 \r\n"  // four
           + kNoGames);
  t.fs.put("comb.dat",
           "  3  8 17 22 31  0 \r\n"  // five winning numbers
           "  9 10  0  0  0  0 \r\n" + kNoGames);
  return true;
}

int lineCount(const std::string& bytes) {
  int n = 0;
  for (char c : bytes) n += c == '\n' ? 1 : 0;
  return n;
}

TEST(WinEvaluationSession, StoresADrawAndShowsBothBoxes) {
  TestApp t;
  RealHistory real;
  if (!seedRealHistory(t, real)) GTEST_SKIP() << "shared draw histories absent";
  // The first key is discarded at start-up.
  t.terminal.type("x4" + entryKeys({40, 3, 17, 22, 8, 31, 12}, 7, 3) + "J\r");
  ASSERT_FALSE(testing::runSession(t.app).ended) << "the program ended";

  const int before = lineCount(real.draws);
  EXPECT_EQ(t.fs.get("fsa49.dat"), real.draws + " 3  8 17 22 31 40 12 \r\n");
  EXPECT_EQ(t.fs.get("datum.dat"), "07-03-2026\r\n");
  EXPECT_EQ(t.fs.get("fsa49.bak"), real.draws);
  EXPECT_EQ(t.fs.get("datum.bak"), real.date);
  EXPECT_EQ(t.app.state.drawCount(), before + 1);

  std::string count = std::to_string(before + 1);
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
  if (!seedRealHistory(t, real)) GTEST_SKIP() << "shared draw histories absent";
  t.terminal.type("x4" + entryKeys({40, 3, 17, 22, 8, 31, 12}, 7, 3) + "J\rM");
  // The menu shows the new date; the date fields are cleared, the numbers kept.
  t.terminal.type("4J");
  t.terminal.type(entryKeys({1, 9, 14, 27, 33, 45, 2}, 12, 11) + "J\rM6");
  const testing::SessionOutcome o = testing::runSession(t.app);
  ASSERT_TRUE(o.ended) << "the program did not end";
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_EQ(t.fs.get("fsa49.dat"),
            real.draws + " 3  8 17 22 31 40 12 \r\n" + " 1  9 14 27 33 45  2 \r\n");
  EXPECT_EQ(t.fs.get("datum.dat"), "12-11-2026\r\n");
  EXPECT_EQ(t.fs.get("fsa49.bak"), real.draws);
  EXPECT_EQ(t.fs.get("datum.bak"), real.date);
  int backupWrites = 0;
  for (const auto& entry : t.fs.log()) backupWrites += entry == "write:fsa49.bak" ? 1 : 0;
  EXPECT_EQ(backupWrites, 1);
}

TEST(WinEvaluationSession, MenuShowsTheDateOfTheStoredDraw) {
  TestApp t;
  RealHistory real;
  if (!seedRealHistory(t, real)) GTEST_SKIP() << "shared draw histories absent";
  t.terminal.type("x4" + entryKeys({40, 3, 17, 22, 8, 31, 12}, 7, 3) + "J\rM");
  ASSERT_FALSE(testing::runSession(t.app).ended) << "the program ended";
  EXPECT_EQ(t.text(12, 20, 38), "<4>  GEWINN-ERMITTLUNG / DATEN-EINGABE");
  EXPECT_EQ(t.text(22, 53, 28), "AUSWERTEDATEI vom 07-03-2026");
  EXPECT_EQ(t.app.state.entryFields.values[8], 0);
  EXPECT_EQ(t.app.state.entryFields.values[1], 3);
}

}  // namespace
}  // namespace lotto49
