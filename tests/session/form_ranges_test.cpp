// Choices 1, 2 and 3 with a range of draws above the history in their
// parameter file: each form shows the range lowered, tells the user, and the
// run goes exactly as it goes with the lowered value in the file.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "reduction/reduction_test_histories.h"
#include "session/session_runner.h"
#include "support/test_app.h"
#include "text/cp437.h"

namespace lotto49 {
namespace {

using testing::TestApp;

constexpr int kDraws = 30;

void seed(TestApp& t, const char* parameterFile, const std::string& parameters) {
  testing::putHistoryWithBackups(t.fs, formatHistory(testing::rotatingHistory(kDraws)));
  t.fs.put(parameterFile, parameters);
}

struct Case {
  char choice;
  const char* file;
  std::string above;                        // the ranges above the 30 draws
  std::string atDraws;                      // the same parameters with the ranges at 30
  std::vector<std::pair<int, int>> ranges;  // where the form shows them
};

TEST(FormRanges, ARangeAboveTheDrawsIsShownAndRunLowered) {
  const Case cases[] = {
      {'3', "parma.dat", " 0  9999 \r\n", " 0  30 \r\n", {{4, 60}}},
      {'1',
       "parmab.dat",
       " 0  9999  1  7  6  0  31  1  1  1  1  1 \r\n",
       " 0  30  1  7  6  0  30  1  1  1  1  1 \r\n",
       {{4, 60}, {12, 60}}},
      {'2',
       "parmb.dat",
       " 1  7  6  0  9999  1  1  1  1  1  0 ",
       " 1  7  6  0  30  1  1  1  1  1  0 ",
       {{6, 60}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("choice ") + c.choice);
    // At the prompt: the lowered ranges, and the notice only when one was lowered.
    for (const bool above : {true, false}) {
      TestApp t;
      seed(t, c.file, above ? c.above : c.atDraws);
      t.terminal.type(std::string("x") + c.choice);
      ASSERT_FALSE(testing::runSession(t.app).ended);
      for (const auto& [row, column] : c.ranges) EXPECT_EQ(t.text(row, column, 4), " 30 ") << row;
      EXPECT_EQ(t.text(1, 62, 15), above ? "AUSWERTEBEREICH" : toUtf8(Bytes(15, '\xCD')));
      EXPECT_EQ(t.text(2, 62, 14), above ? "auf 30 gesenkt" : std::string(14, ' '));
    }
    // "J": the run and every file it leaves are those of the lowered value;
    // the notice's tone is the one difference.
    TestApp lowered;
    seed(lowered, c.file, c.above);
    TestApp given;
    seed(given, c.file, c.atDraws);
    for (TestApp* t : {&lowered, &given}) {
      t->terminal.type(std::string("x") + c.choice + "J6");
      const testing::SessionOutcome o = testing::runSession(t->app);
      ASSERT_TRUE(o.ended) << "the program waited for a key";
      EXPECT_EQ(o.exitCode, 0);
    }
    EXPECT_EQ(lowered.fs.get(c.file), c.atDraws);
    EXPECT_EQ(lowered.fs.files(), given.fs.files());
    EXPECT_EQ(lowered.terminal.beeps().size(), given.terminal.beeps().size() + 1);
  }
}

}  // namespace
}  // namespace lotto49
