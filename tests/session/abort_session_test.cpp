// The user abort from the main loop's point of view.
#include <gtest/gtest.h>

#include <string>

#include "app/user_abort.h"
#include "console/keys.h"
#include "generation/generation_job.h"
#include "generation/generation_test_fixture.h"
#include "session/session_runner.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

using testing::TestApp;

// Ten copies of one 23-byte draw line (seven numbers of three columns each, then CR LF) give the
// session a history and backups to start from.
void seed(TestApp& t) {
  std::string history;
  for (int i = 0; i < 10; ++i) history += " 1  2  3  4  5  6  7 \r\n";
  testing::putHistoryWithBackups(t.fs, history);
}

TEST(UserAbortSession, F4AtFormEntryShowsTheBoxAndReturnsToTheMenu) {
  TestApp t;
  seed(t);
  t.fs.put("refe.dat", "report without end line\r\n");
  t.terminal.type("x");  // discarded at start-up
  t.terminal.press(keys::kF4);
  t.terminal.type("3");
  testing::runSession(t.app);
  EXPECT_EQ(t.text(1, 31, 20), "PROGRAMM--FUNKTIONEN");
  // The seeded text stays, and the abort adds one end line of 80 blanks and CR LF behind it.
  EXPECT_EQ(t.fs.get("refe.dat"), "report without end line\r\n" + std::string(80, ' ') + "\r\n");
  EXPECT_FALSE(t.terminal.waits().empty());
  EXPECT_EQ(t.terminal.waits().front(), 5000);
}

TEST(UserAbortSession, AReportLostInTheAbortStillLeadsToTheMenu) {
  TestApp t;
  seed(t);
  t.fs.put("refe.dat", "report\r\n");
  // The file exists, but its read reports it missing, so the abort has no report to extend; the
  // bytes must end as seeded, without the 80 blanks.
  t.fs.addFault({FakeFileSystem::Op::read, std::string("refe.dat"), FailureKind::fileNotFound, 1, 0});
  t.terminal.type("x");
  t.terminal.press(keys::kF4);
  t.terminal.type("3");
  testing::runSession(t.app);
  EXPECT_EQ(t.text(1, 31, 20), "PROGRAMM--FUNKTIONEN");
  EXPECT_EQ(t.fs.get("refe.dat"), "report\r\n");
}

TEST(UserAbortSession, F4StopsGamesAtACheckPointAndEndsTheReport) {
  TestApp t;
  const GenerationPlan plan = testing::prepare(t, {.draws = testing::allPairs(),
                                                   .gameCount = 999,
                                                   .smallestCombination = 2,
                                                   .choice = GenerationChoice::menu1});
  // What the reduction of choice 1 left: header and menu 1 block, no end line.
  t.fs.put("refe.dat", " AUSWERTE-ZEITRAUM \r\n \r\n SPIEL-ZAHLEN-REDUKTION (MENUE 1)\r\n \r\n");
  t.console.enableAbortKey();
  // F4 arrives after five polls, while the 999 games are still being made, so no result file may
  // exist afterwards.
  t.terminal.pressAfterPolls(keys::kF4, 5);
  EXPECT_THROW(runGenerationJob(t.app, plan, testing::kRunStart), UserAbort);
  EXPECT_FALSE(t.fs.has("resu.dat"));

  // The job was called directly, without the session's main loop, so the test itself runs the
  // abort after catching the exception.
  runUserAbort(t.app);
  const std::string info = t.fs.get("refe.dat");
  // 80 blanks plus CR LF make 82 bytes; only this tail is compared.
  EXPECT_EQ(info.substr(info.size() - 82), std::string(80, ' ') + "\r\n");
  EXPECT_TRUE(t.app.state.errorHandlerEnabled);
}

}  // namespace
}  // namespace lotto49
