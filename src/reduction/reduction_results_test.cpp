/*
 * Checks the storing step alone, with a hand-set reduced set in place of a computed one. The
 * expected report is put together from header, block and closing line, so each test states only
 * what differs: the choice, the count or the old files. The last test makes each write fail in
 * turn.
 */
#include "reduction/reduction_results.h"

#include <gtest/gtest.h>

#include <string>

#include "console/keys.h"
#include "formats/io_error.h"
#include "frame/control.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

// Closes the menu 3 report only.
const std::string kEndLine = std::string(80, ' ') + "\r\n";

// A run that started at 09:02:05 and ends, by the clock, at 09:04:59.
struct StoreFixture : ::testing::Test {
  // The fake clock is set to the end of the run, because storing reads the time itself; the start
  // is passed in.
  StoreFixture() : t(false, DateTime{2026, 3, 7, 9, 4, 59}) {
    t.app.state.programParameters.reductionError = 2;
    t.app.state.programParameters.reductionRange = 8;
    t.app.state.reducedSet = {4, 7, 8};
  }
  std::string header() const {
    return " AUSWERTE-ZEITRAUM \r\n \r\n   VOM ---> 07-03-2026 / 09:02:05\r\n \r\n"
           "   BIS ---> 07-03-2026 / 09:04:59\r\n \r\n \r\n";
  }
  // The count is given as its five masked characters, so the column width is checked as well.
  std::string block(char menu, const std::string& count) const {
    return std::string(" SPIEL-ZAHLEN-REDUKTION (MENUE ") + menu + ")\r\n \r\n" +
           "   REDUKTIONSFEHLER     --->    2\r\n" + "   ANZAHL               --->" + count + "\r\n" +
           "   AUSWERTEBEREICH      --->    8\r\n \r\n";
  }
  const DateTime runStart{2026, 3, 7, 9, 2, 5};
  testing::TestApp t;
};

TEST_F(StoreFixture, ChoiceThreeWritesThreeFilesClearsTheSetAndBeeps) {
  storeReductionResults(t.app, ReductionChoice::menu3, runStart);
  EXPECT_EQ(t.fs.get("redu.dat"), " 4  7  8 99  2 \r\n");
  // The 3 after the ten parameter values is the size of the set and tells how many numbers follow.
  EXPECT_EQ(t.fs.get("parmb.dat"), " 1  7  6  0  1  1  1  1  1  1  3  4  7  8 ");
  const std::string info = t.fs.get("refe.dat");
  EXPECT_EQ(info, header() + block('3', "    3") + kEndLine);
  int lines = 0;
  // Each search resumes two characters on, past the line end just found. Seven header lines, six
  // block lines and the end line make 14.
  for (std::size_t at = info.find("\r\n"); at != std::string::npos; at = info.find("\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, 14);
  EXPECT_TRUE(t.app.state.reducedSet.empty());
  EXPECT_EQ(t.terminal.beeps().size(), 1u);
  EXPECT_TRUE(t.app.state.errorHandlerEnabled);
}

TEST_F(StoreFixture, ChoiceOneEndsWithABlankLineAndKeepsTheSet) {
  storeReductionResults(t.app, ReductionChoice::menu1, runStart);
  EXPECT_EQ(t.fs.get("refe.dat"), header() + block('1', "    3") + " \r\n");
  EXPECT_EQ(t.app.state.reducedSet, (ReducedSet{4, 7, 8}));
  EXPECT_TRUE(t.terminal.beeps().empty());
}

// With nothing removed, the list starts at its 99 and the parameter file ends with the count 0.
TEST_F(StoreFixture, AnEmptySetIsWrittenAsCountZeroEverywhere) {
  t.app.state.reducedSet.clear();
  storeReductionResults(t.app, ReductionChoice::menu3, runStart);
  EXPECT_EQ(t.fs.get("redu.dat"), "99  2 \r\n");
  EXPECT_EQ(t.fs.get("parmb.dat"), " 1  7  6  0  1  1  1  1  1  1  0 ");
  EXPECT_EQ(t.fs.get("refe.dat"), header() + block('3', "    0") + kEndLine);
}

TEST_F(StoreFixture, ResultFilesReplaceOldOnes) {
  t.fs.put("redu.dat", " 1  2 99  0 \r\n");
  // Longer than the new report, so any old text left behind its end would show up in the
  // comparison.
  t.fs.put("refe.dat", std::string(5000, 'x'));
  storeReductionResults(t.app, ReductionChoice::menu3, runStart);
  EXPECT_EQ(t.fs.get("redu.dat"), " 4  7  8 99  2 \r\n");
  EXPECT_EQ(t.fs.get("refe.dat"), header() + block('3', "    3") + kEndLine);
}

// The three files are one group: a failure of any of them, given up with
// Esc, leaves all three as they were.
TEST_F(StoreFixture, AFailureOfAnyFileGivenUpLeavesAllThreeOld) {
  for (const char* failing : {"redu.dat", "parmb.dat", "refe.dat"}) {
    // A fresh program for each pass hides the fixture's own, so neither the fault nor the key
    // press carries over to the next file.
    testing::TestApp t(false, DateTime{2026, 3, 7, 9, 4, 59});
    t.app.state.reducedSet = {4, 7, 8};
    t.fs.put("redu.dat", "old list");
    t.fs.put("parmb.dat", "old parameters");
    t.fs.put("refe.dat", "old report");
    // The whole file system is compared, so an extra file left behind would fail the test too.
    const auto before = t.fs.files();
    t.fs.addFault({FakeFileSystem::Op::write, std::string(failing), FailureKind::diskFull});
    // Queued beforehand, to answer the error prompt as soon as the write fails.
    t.terminal.press(keys::kEscape);
    EXPECT_THROW(storeReductionResults(t.app, ReductionChoice::menu3, runStart), ProgramEnd) << failing;
    EXPECT_EQ(t.fs.files(), before) << failing;
  }
}

}  // namespace
}  // namespace lotto49
