/*
 * Checks the evaluation file in both directions: the masked fields of a written line, and the
 * strict reading of whole files. Small hand-written inputs cover line ends, spacing and each kind
 * of refusal. Shared real histories, where present, must come back byte for byte.
 */
#include "formats/draw_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "formats/file_names.h"
#include "formats/io_error.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

// Returns the detail of the refusal, or "accepted" when nothing was thrown, so a wrongly accepted
// input shows up as a plain mismatch with the expected "Zeile n".
std::string malformedDetail(std::string_view bytes) {
  try {
    parseHistory(bytes, "fsa49.dat");
  } catch (const IoError& e) {
    EXPECT_EQ(e.kind, FailureKind::malformed);
    EXPECT_EQ(e.fileName, "fsa49.dat");
    return e.detail;
  }
  return "accepted";
}

TEST(EvaluationFileFormat, DrawLinesAreSevenMaskedFields) {
  EXPECT_EQ(formatDrawLine({1, 2, 3, 4, 5, 6, 7}), " 1  2  3  4  5  6  7 \r\n");
  // The 99 is kGap; it fills its two-digit field like any number.
  EXPECT_EQ(formatDrawLine({10, 20, 30, 40, 45, 49, 99}), "10 20 30 40 45 49 99 \r\n");
}

TEST(EvaluationFileFormat, BackupAndInitialNamesReplaceTheLastFour) {
  EXPECT_EQ(evaluationBackupName("fsa49.dat"), "fsa49.bak");
  EXPECT_EQ(evaluationInitialName("fsa49.dat"), "fsa49.ini");
  EXPECT_EQ(evaluationBackupName("fmi49.dat"), "fmi49.bak");
  // The name is cut by length and not at a dot: "lotto" less four characters leaves "l".
  EXPECT_EQ(evaluationInitialName("lotto"), "l.ini");
}

TEST(EvaluationFileFormat, ParsesEveryLineAsOneDraw) {
  struct Case {
    std::string bytes;
    int draws;
    Draw last;
  };
  const Case cases[] = {
      {"", 0, {}},
      {" 1  2  3  4  5  6  7 \r\n", 1, {1, 2, 3, 4, 5, 6, 7}},
      {" 1  2  3  4  5  6  7 \r\n3 9 12 30 41 49 99", 2, {3, 9, 12, 30, 41, 49, 99}},  // no final CR LF
      {"1 2 3 4 5 6 7\n8 9 10 11 12 13 14\n", 2, {8, 9, 10, 11, 12, 13, 14}},          // LF line ends
      {" 1  2  3  4  5  6  7 \r\n\x1a garbage", 1, {1, 2, 3, 4, 5, 6, 7}},             // Ctrl-Z ends it
      {"   1 2  3 4   5  6  7   \r\n", 1, {1, 2, 3, 4, 5, 6, 7}},  // columns do not matter
  };
  for (const auto& c : cases) {
    const DrawHistory h = parseHistory(c.bytes, "fsa49.dat");
    // An ASSERT, because the index below relies on this count.
    ASSERT_EQ(h.drawCount(), c.draws) << c.bytes;
    EXPECT_EQ(h.rows.back(), Draw{}) << "the last row is all zero";
    if (c.draws > 0) {
      // The last draw sits one before rows.back(), which is the extra zero row.
      EXPECT_EQ(h.rows[static_cast<std::size_t>(c.draws - 1)], c.last) << c.bytes;
    }
  }
}

TEST(EvaluationFileFormat, ShiftingLinesAreRefusedWithTheirNumber) {
  const std::string good = " 1  2  3  4  5  6  7 \r\n";
  // The tab case fails because only blanks and commas separate numbers, so "7\t" is not read to
  // its end. The -7 does parse as a number and fails on the range.
  const std::pair<std::string, const char*> cases[] = {
      {good + " 1  2  3  4  5  6 \r\n" + good, "Zeile 2"},        // six numbers
      {good + good + " 1  2  3  4  5  6  7  8 \r\n", "Zeile 3"},  // eight numbers
      {good + "\r\n" + good, "Zeile 2"},                          // an empty line
      {good + "\r\n", "Zeile 2"},                                 // an empty last line
      {" 0  2  3  4  5  6  7 \r\n", "Zeile 1"},                   // below 1
      {" 1  2  3  4  5  6 50 \r\n", "Zeile 1"},                   // above 49, not the gap
      {" 1  2  3  4  5  6 -7 \r\n", "Zeile 1"},
      {good + " 1  2  3  x  5  6  7 \r\n", "Zeile 2"},  // text
      {" 1  2  3  4  5  6  7\t\r\n", "Zeile 1"},
  };
  for (const auto& [bytes, detail] : cases) EXPECT_EQ(malformedDetail(bytes), detail) << bytes;
}

TEST(EvaluationFileFormat, RealHistoriesRoundTripByteForByte) {
  for (const char* name : {"fsa49-real.dat", "fmi49-real.dat"}) {
    const auto bytes = testing::readSharedData(name);
    // The skip returns from the whole test, so a missing first file also leaves the second
    // unchecked.
    if (!bytes) GTEST_SKIP() << lotto49::testing::kNoSharedData;
    const DrawHistory h = parseHistory(*bytes, name);
    // The count of LF equals the draws only if each line, the last included, is ended.
    EXPECT_EQ(h.drawCount(), std::count(bytes->begin(), bytes->end(), '\n')) << name;
    std::string again;
    // Stops at drawCount(), so the zero row is not written.
    for (int r = 1; r <= h.drawCount(); ++r) again += formatDrawLine(h.rows[static_cast<std::size_t>(r - 1)]);
    // Compared inside EXPECT_TRUE, so that a mismatch reports the name and does not print both
    // whole files.
    EXPECT_TRUE(again == *bytes) << name;
  }
}

}  // namespace
}  // namespace lotto49
