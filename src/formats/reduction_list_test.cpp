/*
 * Pins the encoder's exact bytes, then gives the parser text in other layouts, and last checks
 * both sides of the 49-number limit along with input that breaks off early.
 */
#include "formats/reduction_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/io_error.h"

namespace lotto49 {
namespace {

TEST(ReductionList, EveryItemTakesThreeBytesThen99AndTheError) {
  struct Case {
    std::vector<std::int16_t> set;
    int error;
    std::string bytes;
  };
  // The first case is five fields of three bytes, 15 in all, before CR LF; an empty set leaves
  // just the marker and the error.
  const Case cases[] = {
      {{7, 36, 37}, 0, " 7 36 37 99  0 \r\n"},
      {{4, 7, 8}, 2, " 4  7  8 99  2 \r\n"},
      {{}, 3, "99  3 \r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(encodeReductionList(c.set, c.error), c.bytes);
}

TEST(ParseReductionList, ReadsNumbersUpToTheEndMarkThenTheError) {
  struct Case {
    const char* bytes;
    ReductionList expected;
  };
  // The first two lines start with one blank more than the encoder writes, so the parser may not
  // rely on fixed columns.
  const std::vector<Case> cases{
      {"  7 36 37 99  0 \r\n", {{7, 36, 37}, 0}},
      {" 99  2 \r\n", {{}, 2}},
      {"  4\r\n  7  8 99  2 \r\n 17 \r\n", {{4, 7, 8}, 2}},  // items, not lines; the rest is not read
  };
  for (const Case& c : cases) EXPECT_EQ(parseReductionList(c.bytes, "redu.dat"), c.expected) << c.bytes;
}

TEST(ParseReductionList, RefusesListsWithoutEndOrLongerThanThePool) {
  std::string fifty;
  for (int n = 1; n <= 50; ++n) fifty += " " + std::to_string(n);
  fifty += " 99  0 \r\n";
  std::string fortyNine;
  for (int n = 1; n <= 49; ++n) fortyNine += " " + std::to_string(n);
  fortyNine += " 99  0 \r\n";
  EXPECT_EQ(parseReductionList(fortyNine, "redu.dat").numbers.size(), 49u);

  // In turn: no marker, a marker without an error, no bytes, byte 26 ahead of the marker, and 50
  // numbers.
  for (const std::string& bytes : {std::string("  7 36 37 \r\n"), std::string("  7 99"), std::string(""),
                                   std::string("  7 \x1A 99  0 \r\n"), fifty}) {
    try {
      parseReductionList(bytes, "redu.dat");
      ADD_FAILURE() << "accepted: " << bytes;
    } catch (const IoError& error) {
      EXPECT_EQ(error.kind, FailureKind::malformed);
      EXPECT_EQ(error.fileName, "redu.dat");
    }
  }
}

}  // namespace
}  // namespace lotto49
