/*
 * Checks how the parameter files and the tag file move between the program state and disk,
 * including the ways a read or write can fail. Each test builds its own TestApp, whose fake file
 * system holds file contents as strings, logs operations and can be given faults. Keys that answer
 * the error handler are queued before the call that needs them, because the answer is taken while
 * that call runs. Most expectations compare exact bytes, so spacing and line ends count.
 */
#include "frame/parameter_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "console/keys.h"
#include "formats/io_error.h"
#include "frame/control.h"
#include "support/sample_parameters.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

using testing::TestApp;

using testing::sampleParameters;

// The log is compared as a whole: parmab.dat gets an existence test and neither a read nor a
// write, so hand-edited content survives start-up even if it could not be decoded.
TEST(ParameterFiles, StartUpCreatesMissingFilesLeavingOthersUnread) {
  TestApp t;
  t.fs.put(kCombinedParameterFile, "hand-edited, not read here");
  ensureParameterFiles(t.app);
  EXPECT_EQ(t.fs.get(kReductionParameterFile), " 0  8 \r\n");
  EXPECT_EQ(t.fs.get(kCombinedParameterFile), "hand-edited, not read here");
  EXPECT_EQ(t.fs.get(kGenerationParameterFile), " 1  7  6  0  1  1  1  1  1  1  0 ");
  EXPECT_EQ(t.fs.log(), (std::vector<std::string>{"exists:parma.dat", "write:parma.dat", "exists:parmab.dat",
                                                  "exists:parmb.dat", "write:parmb.dat"}));
}

TEST(ParameterFiles, TagsAreReadWhenPresentAndKeptWhenMissing) {
  TestApp t;
  t.app.state.resultTags = {"B", "C", "B", "C"};
  readTags(t.app);
  EXPECT_EQ(t.app.state.resultTags, (ResultTags{"B", "C", "B", "C"}));
  EXPECT_FALSE(t.fs.has(kResultTagFile));  // nothing written until the program end

  // The file is then replaced by different tags, so the second read has to change the state to
  // pass; equal values would prove nothing.
  writeTags(t.app);
  EXPECT_EQ(t.fs.get(kResultTagFile), "B,C,B,C\r\n");
  t.fs.put(kResultTagFile, "A,B,A,C\r\n");
  readTags(t.app);
  EXPECT_EQ(t.app.state.resultTags, (ResultTags{"A", "B", "A", "C"}));
}

TEST(ParameterFiles, MenuReadsAndWritesThroughTheirFiles) {
  TestApp t;
  ProgramState& s = t.app.state;
  s.programParameters = sampleParameters();
  s.reducedSet = {3, 17, 22};
  writeReductionParameters(t.app);
  writeCombinedParameters(t.app);
  saveGenerationParameters(t.app);
  // Memory is emptied so that what the checks find can only have come from the files.
  s.programParameters = {};
  s.reducedSet.clear();

  readGenerationParameters(t.app);
  EXPECT_EQ(s.reducedSet, (ReducedSet{3, 17, 22}));
  EXPECT_EQ(s.programParameters.exclusionRange, 850);
  EXPECT_EQ(s.programParameters.reductionRange, 8);  // not in parmb.dat
  readReductionParameters(t.app);
  EXPECT_EQ(s.programParameters.reductionRange, 1200);
  // A second reset drops what the two earlier reads brought in, so the combined file alone must
  // restore the full set.
  s.programParameters = {};
  readCombinedParameters(t.app);
  EXPECT_EQ(s.programParameters, sampleParameters());
}

TEST(ParameterFiles, ARemovedFileIsWrittenFromMemoryAndReadAgain) {
  struct Case {
    const char* file;
    std::function<void(App&)> read;
  };
  const Case cases[] = {
      {kReductionParameterFile, readReductionParameters},
      {kCombinedParameterFile, readCombinedParameters},
      {kGenerationParameterFile, readGenerationParameters},
  };
  for (const auto& c : cases) {
    TestApp t;
    // With the history marked as loaded, a missing file could be taken for a reason to write the
    // history too; the log and kDateFile checks below rule that out.
    t.app.state.historyLoaded = true;
    t.app.state.programParameters = sampleParameters();
    t.app.state.reducedSet = {4, 5};
    c.read(t.app);
    EXPECT_TRUE(t.fs.has(c.file)) << c.file;
    EXPECT_EQ(t.app.state.programParameters, sampleParameters()) << c.file;
    EXPECT_EQ(t.app.state.reducedSet, (ReducedSet{4, 5})) << c.file;
    // Never a recovery of the history.
    for (const auto& op : t.fs.log()) EXPECT_EQ(op.find("fsa49"), std::string::npos) << op;
    EXPECT_FALSE(t.fs.has(kDateFile));
  }
}

// The file is there for the existence test, so only the faulted read reports it gone. The result
// is 77 from memory and not the 9 on disk, which shows that the file was written anew before the
// read was repeated.
TEST(ParameterFiles, AFileGoneBetweenTestAndReadIsRecreated) {
  TestApp t;
  t.app.state.historyLoaded = true;
  t.app.state.programParameters.reductionRange = 77;
  t.fs.put(kReductionParameterFile, " 1  9 \r\n");
  t.fs.addFault({FakeFileSystem::Op::read, std::string(kReductionParameterFile), FailureKind::fileNotFound});
  readReductionParameters(t.app);
  EXPECT_EQ(t.app.state.programParameters.reductionRange, 77);
  EXPECT_EQ(t.fs.get(kReductionParameterFile), " 0  77 \r\n");
}

// The list announces 3 numbers but only 1 and 2 follow. The rewrite takes its values from memory,
// so the expected "1  9" also shows that the failed decode left reducedSet alone.
TEST(ParameterFiles, ADamagedFileIsReportedAndRewrittenOnEnter) {
  TestApp t;
  t.app.state.reducedSet = {9};
  t.fs.put(kGenerationParameterFile, " 1  7  6  0  1  1  1  1  1  1  3  1  2 ");
  t.terminal.press(keys::kEnter);
  readGenerationParameters(t.app);
  EXPECT_EQ(t.fs.get(kGenerationParameterFile), " 1  7  6  0  1  1  1  1  1  1  1  9 ");
  EXPECT_EQ(t.app.state.reducedSet, (ReducedSet{9}));
}

// Escape leaves by exception, so code after the read in a caller does not run; neither the file
// nor the values in memory may have changed by then.
TEST(ParameterFiles, ADamagedFileAndEscapeLeaveForTheMenuUnchanged) {
  TestApp t;
  t.app.state.programParameters = sampleParameters();
  t.fs.put(kCombinedParameterFile, "kaputt\r\n");
  t.terminal.press(keys::kEscape);
  EXPECT_THROW(readCombinedParameters(t.app), MenuReentry);
  EXPECT_EQ(t.fs.get(kCombinedParameterFile), "kaputt\r\n");
  EXPECT_EQ(t.app.state.programParameters, sampleParameters());
}

TEST(ParameterFiles, AWriteRetriedAfterAnUnreadyDriveCompletes) {
  TestApp t;
  t.fs.addFault({FakeFileSystem::Op::write, std::string(kResultTagFile), FailureKind::driveNotReady});
  t.terminal.press(keys::kEnter);
  writeTags(t.app);
  EXPECT_EQ(t.fs.get(kResultTagFile), "A,A,A,A\r\n");
}

}  // namespace
}  // namespace lotto49
