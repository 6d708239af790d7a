// Menu choice 3 from the key presses to the files, on a whole program of fakes.
#include "reduction/reduction_job.h"

#include <gtest/gtest.h>

#include <string>

#include "console/keys.h"
#include "frame/control.h"
#include "reduction/reduction_test_histories.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

using testing::eightDrawHistory;
using testing::rotatingHistory;

// Gives each test a fresh program with eight draws, the smallest history that can be reduced. The
// abort key is enabled here because the job does not do it itself.
struct ChoiceThree : ::testing::Test {
  ChoiceThree() {
    t.console.enableAbortKey();
    t.app.state.history = eightDrawHistory();
  }
  testing::TestApp t;  // clock: 22-12-2026 14:30:05
};

TEST_F(ChoiceThree, RunsFromTheFormToTheResultFilesAndTheBeep) {
  // Sets the error to 2, keeps the range of 8 and accepts.
  t.terminal.type("N2\r\rJ");
  runReductionJob(t.app);

  EXPECT_EQ(t.fs.get("parma.dat"), " 2  8 \r\n");
  // The 13 removed numbers, then the end mark 99 and the error 2.
  EXPECT_EQ(t.fs.get("redu.dat"), " 4  7  8 12 13 15 20 24 36 37 38 41 44 99  2 \r\n");
  // The same set in another form: its count 13 stands before the numbers and no 99 follows.
  EXPECT_EQ(t.fs.get("parmb.dat"),
            " 1  7  6  0  1  1  1  1  1  1  13  4  7  8  12  13  15  20  24  36  37  38  41  44 ");
  // Start and end are equal because the fake clock stands still during the run.
  EXPECT_EQ(t.fs.get("refe.dat"),
            " AUSWERTE-ZEITRAUM \r\n \r\n   VOM ---> 22-12-2026 / 14:30:05\r\n \r\n"
            "   BIS ---> 22-12-2026 / 14:30:05\r\n \r\n \r\n"
            " SPIEL-ZAHLEN-REDUKTION (MENUE 3)\r\n \r\n"
            "   REDUKTIONSFEHLER     --->    2\r\n"
            "   ANZAHL               --->   13\r\n"
            "   AUSWERTEBEREICH      --->    8\r\n \r\n" +
                std::string(80, ' ') + "\r\n");

  EXPECT_EQ(t.app.state.resultTags, (ResultTags{"A", "C", "A", "C"}));
  // Choice 3 drops the set from memory once it is stored; "parmb.dat" keeps it.
  EXPECT_TRUE(t.app.state.reducedSet.empty());
  EXPECT_TRUE(t.app.state.errorHandlerEnabled);
  EXPECT_EQ(t.text(1, 3, 5), "AKTIV");
  // For range 8 the window sizes run from 8 / 4 = 2 to 8 - 2 + 1 = 7, so the last progress text
  // shows 7 of 7.
  EXPECT_EQ(t.text(4, 67, 11), "    7-   7 ");
  EXPECT_EQ(t.text(23, 68, 10), "F4=ABBRUCH");
  EXPECT_EQ(t.terminal.beeps().size(), 2u);  // the AKTIV mark and the end
}

// The form throws before anything is stored or tagged, so even "parma.dat" must be missing.
TEST_F(ChoiceThree, MenuAnswerLeavesWithoutWritingOrTagging) {
  t.terminal.type("M");
  EXPECT_THROW(runReductionJob(t.app), MenuReentry);
  EXPECT_TRUE(t.fs.files().empty());
  EXPECT_EQ(t.app.state.resultTags, ResultTags{});
}

TEST_F(ChoiceThree, ARangeAboveTheHistoryIsLoweredForTheRunAndStored) {
  t.app.state.programParameters.reductionRange = 9999;
  t.terminal.type("J");
  runReductionJob(t.app);
  // The form lowers 9999 to the eight draws before "J" is read, so the stored parameters already
  // hold 8.
  EXPECT_EQ(t.fs.get("parma.dat"), " 0  8 \r\n");
  EXPECT_EQ(t.fs.get("redu.dat"), " 7 36 37 99  0 \r\n");
  EXPECT_NE(t.fs.get("refe.dat").find("   AUSWERTEBEREICH      --->    8\r\n"), std::string::npos);
}

TEST_F(ChoiceThree, F4DuringTheReductionLeavesTheResultFilesAlone) {
  t.app.state.history = rotatingHistory(400);
  t.app.state.programParameters.reductionRange = 400;
  // An older result is put in place first, to show that an aborted run does not replace it.
  t.fs.put("redu.dat", " 1  2 99  0 \r\n");
  t.terminal.type("J");
  // The press is delayed by polls so that it passes the form and arrives while the window sizes
  // are being worked through.
  t.terminal.pressAfterPolls(keys::kF4, 3);
  EXPECT_THROW(runReductionJob(t.app), UserAbort);

  EXPECT_EQ(t.text(4, 72, 6), "- 301 ");  // the progress of window sizes 100..301 had begun
  EXPECT_EQ(t.fs.get("redu.dat"), " 1  2 99  0 \r\n");
  EXPECT_FALSE(t.fs.has("parmb.dat"));
  EXPECT_FALSE(t.fs.has("refe.dat"));
  // The form wrote its parameters before the reduction began, so the abort does not undo them.
  EXPECT_EQ(t.fs.get("parma.dat"), " 0  400 \r\n");
  // The tags are set before the run and stay "C" although no result was stored.
  EXPECT_EQ(t.app.state.resultTags, (ResultTags{"A", "C", "A", "C"}));
  EXPECT_TRUE(t.app.state.errorHandlerEnabled);
}

TEST(ChoiceOne, ReductionWritesTheMenuOneReportAndKeepsTheSet) {
  testing::TestApp t;
  t.app.state.history = eightDrawHistory();
  // The function only returns the files, so the test writes them in the caller's place.
  t.fs.writeFiles(runReductionForChoice1(t.app, DateTime{2026, 12, 22, 14, 29, 0}));
  // Unlike choice 3, the set must stay in memory, because the generation uses it next.
  EXPECT_EQ(t.app.state.reducedSet, (ReducedSet{7, 36, 37}));
  EXPECT_EQ(t.fs.get("redu.dat"), " 7 36 37 99  0 \r\n");
  const std::string info = t.fs.get("refe.dat");
  EXPECT_NE(info.find(" SPIEL-ZAHLEN-REDUKTION (MENUE 1)\r\n"), std::string::npos);
  // The menu 1 block closes with a blank line, not with the line of 80 blanks that ends the menu 3
  // report.
  EXPECT_EQ(info.substr(info.size() - 6), " \r\n \r\n");
  // The AKTIV mark and the final beep belong to the choice 3 path, so this one is silent.
  EXPECT_TRUE(t.terminal.beeps().empty());
}

// A caller without the form (a run from outside the menu) gets the same
// lowering: the run and its report use the number of draws.
TEST(ChoiceOne, ARangeAboveTheHistoryIsLoweredWithoutTheForm) {
  testing::TestApp t;
  t.app.state.history = eightDrawHistory();
  t.app.state.programParameters.reductionRange = 9999;
  t.fs.writeFiles(runReductionForChoice1(t.app, DateTime{2026, 12, 22, 14, 29, 0}));
  // runReduction writes the lowered range back into the parameters, which is why the report built
  // afterwards shows 8 too.
  EXPECT_EQ(t.app.state.programParameters.reductionRange, 8);
  EXPECT_EQ(t.fs.get("redu.dat"), " 7 36 37 99  0 \r\n");
  EXPECT_NE(t.fs.get("refe.dat").find("   AUSWERTEBEREICH      --->    8\r\n"), std::string::npos);
}

}  // namespace
}  // namespace lotto49
