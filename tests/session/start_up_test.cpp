// Whole-program sessions on fakes: start-up, the main menu and the program end.
#include <gtest/gtest.h>

#include <string>

#include "app/program.h"
#include "console/fake_terminal.h"
#include "console/keys.h"
#include "session/session_runner.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

using testing::TestApp;

const std::string kDrawLine = " 1  2  3  4  5  6  7 \r\n";

// A directory with a small history, its date file and both backups.
void seedHistory(TestApp& t, const std::string& history, const std::string& date = "19-12-2026\r\n") {
  t.fs.put("fsa49.dat", history);
  t.fs.put("datum.dat", date);
  t.fs.put("fsa49.bak", history);
  t.fs.put("datum.bak", date);
}

using Outcome = testing::SessionOutcome;
Outcome run(TestApp& t) { return testing::runSession(t.app); }

TEST(StartUp, ShowsTheMainMenuAsTabled) {
  TestApp t;
  seedHistory(t, kDrawLine + kDrawLine);
  Outcome o = run(t);
  ASSERT_FALSE(o.ended);
  EXPECT_EQ(t.row(1), std::string("═══════════════════════════   PROGRAMM--FUNKTIONEN   ═══════════════════════════"));
  EXPECT_EQ(t.text(2, 1, 10), "22-12-2026");
  EXPECT_EQ(t.text(2, 76, 5), "V1.01");
  EXPECT_EQ(t.text(6, 20, 43), "<1>  SPIEL-ZAHLEN / REDUKTION / KOMBINATION");
  EXPECT_EQ(t.text(8, 20, 31), "<2>  SPIEL-ZAHLEN / KOMBINATION");
  EXPECT_EQ(t.text(10, 20, 29), "<3>  SPIEL-ZAHLEN / REDUKTION");
  EXPECT_EQ(t.text(12, 20, 38), "<4>  GEWINN-ERMITTLUNG / DATEN-EINGABE");
  EXPECT_EQ(t.text(14, 20, 18), "<5>  DATEN-AUSGABE");
  EXPECT_EQ(t.text(16, 20, 18), "<6>  PROGRAMM-ENDE");
  std::string doubleLine;
  for (int i = 0; i < 80; ++i) doubleLine += "═";
  EXPECT_EQ(t.row(21), doubleLine);
  EXPECT_EQ(t.text(22, 53, 28), "AUSWERTEDATEI vom 19-12-2026");
  EXPECT_EQ(t.text(23, 11, 9), "AUSWAHL >");
  EXPECT_EQ(t.console.cursorRow(), 23);
  EXPECT_EQ(t.console.cursorColumn(), 21);
  EXPECT_EQ(t.app.state.drawCount(), 2);
}

TEST(StartUp, MissingParameterFilesAreCreatedWithDefaultsAndTagsWrittenAtTheEnd) {
  TestApp t;
  seedHistory(t, kDrawLine);
  t.terminal.type("x6");  // the first key is discarded at start-up
  t.terminal.type("6");
  Outcome o = run(t);
  ASSERT_TRUE(o.ended);
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_EQ(t.fs.get("parma.dat"), " 0  8 \r\n");
  EXPECT_EQ(t.fs.get("parmab.dat"), " 0  8  1  7  6  0  1  1  1  1  1  1 \r\n");
  EXPECT_EQ(t.fs.get("parmb.dat"), " 1  7  6  0  1  1  1  1  1  1  0 ");
  EXPECT_EQ(t.fs.get("refa.dat"), "A,A,A,A\r\n");
}

TEST(StartUp, RefaIsNotWrittenBeforeTheEnd) {
  TestApp t;
  seedHistory(t, kDrawLine);
  Outcome o = run(t);
  ASSERT_FALSE(o.ended);
  EXPECT_FALSE(t.fs.has("refa.dat"));
}

TEST(StartUp, OtherKeysOnTheMenuDoNothing) {
  TestApp t;
  seedHistory(t, kDrawLine);
  t.terminal.type(" 08aZ");
  t.terminal.press(keys::kUp);
  Outcome o = run(t);
  ASSERT_FALSE(o.ended);
  EXPECT_EQ(t.text(1, 31, 20), "PROGRAMM--FUNKTIONEN");
  EXPECT_FALSE(t.fs.has("refa.dat"));
}

struct TailCase {
  const char* tail;
  bool restores;
};

class CommandTail : public ::testing::TestWithParam<TailCase> {};

TEST_P(CommandTail, OnlyTheWholeWordRestores) {
  TestApp t;
  seedHistory(t, kDrawLine + kDrawLine + kDrawLine);
  t.fs.put("fsa49.bak", kDrawLine);
  t.fs.put("datum.bak", "01-02-2003\r\n");
  t.app.commandTail = GetParam().tail;
  run(t);
  if (GetParam().restores) {
    EXPECT_EQ(t.fs.get("fsa49.dat"), kDrawLine);
    EXPECT_EQ(t.fs.get("datum.dat"), "01-02-2003\r\n");
    EXPECT_EQ(t.app.state.drawCount(), 1);
    EXPECT_EQ(t.text(22, 71, 10), "01-02-2003");
  } else {
    EXPECT_EQ(t.app.state.drawCount(), 3);
    EXPECT_EQ(t.fs.get("datum.dat"), "19-12-2026\r\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Words, CommandTail,
                         ::testing::Values(TailCase{"R", true}, TailCase{"r", true}, TailCase{"  R", true},
                                           TailCase{"R ", false}, TailCase{"R I", false},
                                           TailCase{"RI", false}, TailCase{"", false},
                                           TailCase{"X", false}));

TEST(StartUp, InitialPairReinitialises) {
  TestApp t;
  seedHistory(t, kDrawLine);
  t.fs.put("fsa49.ini", kDrawLine + kDrawLine);
  t.fs.put("datum.ini", "05-05-2005\r\n");
  t.app.commandTail = "i";
  run(t);
  EXPECT_EQ(t.fs.get("fsa49.dat"), kDrawLine + kDrawLine);
  EXPECT_EQ(t.fs.get("datum.dat"), "05-05-2005\r\n");
  EXPECT_EQ(t.app.state.drawCount(), 2);
}

TEST(StartUp, MissingEvaluationFileIsRestoredFromItsBackup) {
  TestApp t;
  seedHistory(t, kDrawLine + kDrawLine);
  t.fs.files().erase("fsa49.dat");
  Outcome o = run(t);
  ASSERT_FALSE(o.ended);
  EXPECT_EQ(t.fs.get("fsa49.dat"), kDrawLine + kDrawLine);
  EXPECT_EQ(t.app.state.drawCount(), 2);
}

TEST(StartUp, MissingDateFileIsRestoredFromTheBackupPair) {
  TestApp t;
  seedHistory(t, kDrawLine);
  t.fs.files().erase("datum.dat");
  t.fs.put("datum.bak", "07-07-2007\r\n");
  run(t);
  EXPECT_EQ(t.fs.get("datum.dat"), "07-07-2007\r\n");
  EXPECT_EQ(t.text(22, 71, 10), "07-07-2007");
}

TEST(StartUp, NoEvaluationFileAndNoBackupEndsWithTheNoRecoveryNotice) {
  TestApp t;
  t.fs.put("datum.dat", "19-12-2026\r\n");
  t.fs.put("datum.bak", "19-12-2026\r\n");
  Outcome o = run(t);
  ASSERT_TRUE(o.ended);
  EXPECT_NE(o.exitCode, 0);
  EXPECT_NE(o.report.find("lotto49-import"), std::string::npos);
  ASSERT_FALSE(t.terminal.waits().empty());
  EXPECT_EQ(t.terminal.waits().back(), 15000);
  EXPECT_FALSE(t.fs.has("fsa49.dat"));
}

TEST(StartUp, RWithoutDateBackupEndsWithoutTouchingTheHistory) {
  TestApp t;
  t.fs.put("fsa49.dat", kDrawLine);
  t.fs.put("datum.dat", "19-12-2026\r\n");
  t.fs.put("fsa49.bak", kDrawLine + kDrawLine);
  t.app.commandTail = "R";
  Outcome o = run(t);
  ASSERT_TRUE(o.ended);
  EXPECT_EQ(t.fs.get("fsa49.dat"), kDrawLine);
  EXPECT_EQ(t.fs.get("datum.dat"), "19-12-2026\r\n");
}

TEST(StartUp, TooLittleMemoryEndsBeforeAnyFileIsTouched) {
  TestApp t;
  t.memory = FixedMemoryProbe(100000);
  seedHistory(t, kDrawLine);
  Outcome o = run(t);
  ASSERT_TRUE(o.ended);
  EXPECT_EQ(t.fs.operationCount(), 0);
  ASSERT_FALSE(t.terminal.beeps().empty());
  EXPECT_EQ(t.terminal.beeps().front(), 2);
}

TEST(StartUp, TheOldestTypeAheadKeyIsDiscardedAndTheNextTaken) {
  TestApp t;
  seedHistory(t, kDrawLine);
  t.terminal.type("66");
  Outcome o = run(t);
  EXPECT_TRUE(o.ended);
  TestApp u;
  seedHistory(u, kDrawLine);
  u.terminal.type("6");
  Outcome p = run(u);
  EXPECT_FALSE(p.ended);
}

TEST(StartUp, ADamagedHistoryLineEndsWithoutChangingAnyFile) {
  TestApp t;
  seedHistory(t, kDrawLine + " 1  2  3  4  5  6 \r\n" + kDrawLine);
  auto before = t.fs.files();
  Outcome o = run(t);
  ASSERT_TRUE(o.ended);
  EXPECT_NE(o.exitCode, 0);
  for (const auto& [name, bytes] : before) EXPECT_EQ(t.fs.get(name), bytes) << name;
}

}  // namespace
}  // namespace lotto49

namespace lotto49 {
namespace {

TEST(StartUp, RWithADamagedBackupEndsWithoutTouchingTheHistory) {
  testing::TestApp t;
  const std::string line = " 1  2  3  4  5  6  7 \r\n";
  t.fs.put("fsa49.dat", line + line);
  t.fs.put("datum.dat", "19-12-2026\r\n");
  t.fs.put("fsa49.bak", line + " 1  2  3");
  t.fs.put("datum.bak", "01-01-2001\r\n");
  t.app.commandTail = "R";
  const Outcome o = run(t);
  ASSERT_TRUE(o.ended) << "the program waited for a key";
  EXPECT_NE(o.exitCode, 0);
  EXPECT_EQ(t.fs.get("fsa49.dat"), line + line);
  EXPECT_EQ(t.fs.get("datum.dat"), "19-12-2026\r\n");
}

}  // namespace
}  // namespace lotto49
