#include "output/output_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/io_error.h"

namespace lotto49 {
namespace {

TEST(OutputTitle, EachOutputCarriesItsOwnResultTag) {
  const ResultTags tags{"A", "B", "C", "B"};  // games, info, combinations, reduction
  struct Case {
    OutputKind kind;
    const char* title;
  };
  const std::vector<Case> cases{
      {OutputKind::games, "  S P I E L - ZAHLEN  (A) "},
      {OutputKind::reduction, " REDUKTIONS - ZAHLEN  (B) "},
      {OutputKind::info, " PARAMETER - I N F O  (B) "},
      {OutputKind::combinations, "     KOMBINATIONEN    (C) "},
      {OutputKind::history, "   AUSWERTE - D A T E I   "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(outputTitle(c.kind, tags), c.title);
    EXPECT_EQ(outputTitle(c.kind, tags).size(), 26u);
  }
  EXPECT_EQ(outputFileName(OutputKind::history, "fmi49.dat"), "fmi49.dat");
  EXPECT_EQ(outputFileName(OutputKind::combinations, "fmi49.dat"), "comb.dat");
}

TEST(ParseReductionList, ReadsNumbersUpToTheEndMarkerAndTheErrorAfterIt) {
  struct Case {
    const char* bytes;
    ReductionList expected;
  };
  const std::vector<Case> cases{
      {"  7 36 37 99  0 \r\n", {{7, 36, 37}, 0}},
      {" 99  2 \r\n", {{}, 2}},
      {"  4\r\n  7  8 99  2 \r\n 17 \r\n", {{4, 7, 8}, 2}},  // items, not lines; the rest is not read
  };
  for (const Case& c : cases) EXPECT_EQ(parseReductionList(c.bytes, "redu.dat"), c.expected) << c.bytes;
}

TEST(ParseReductionList, RefusesListsWithoutEndOrWithMoreThanTheWholePool) {
  std::string fifty;
  for (int n = 1; n <= 50; ++n) fifty += " " + std::to_string(n);
  fifty += " 99  0 \r\n";
  std::string fortyNine;
  for (int n = 1; n <= 49; ++n) fortyNine += " " + std::to_string(n);
  fortyNine += " 99  0 \r\n";
  EXPECT_EQ(parseReductionList(fortyNine, "redu.dat").numbers.size(), 49u);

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

TEST(ParseRecordRows, StopsAtTheEndRecordOrAtTheBufferCapacity) {
  const std::string games = "  3  7 13 16 36 45 \r\n 11 20 24 35 37 42 \r\n  0  0  0  0  0  0 \r\n  1  2";
  EXPECT_EQ(parseRecordRows(games, "resu.dat"),
            (std::vector<OutputRow>{{3, 7, 13, 16, 36, 45}, {11, 20, 24, 35, 37, 42}}));
  EXPECT_TRUE(parseRecordRows("  0  0  0  0  0  0 \r\n", "resu.dat").empty());
  // With the buffer full the end record is not needed.
  EXPECT_EQ(parseRecordRows("  2  5  0  0  0  0 \r\n  1  9 30  0  0  0 \r\n", "comb.dat", 2).size(), 2u);

  std::string full;
  for (std::size_t i = 0; i < kRowBufferCapacity + 1; ++i) full += "  1  2  3  4  5  6 \r\n";
  EXPECT_EQ(parseRecordRows(full, "comb.dat", kRowBufferCapacity).size(), kRowBufferCapacity);
  EXPECT_THROW(parseRecordRows(full, "comb.dat"), IoError);  // no end record
}

TEST(ParseInfoLines, KeepsEveryLineWholeAndTakesALastLineWithoutLineEnd) {
  const std::string wide(157, 'x');
  const std::string blanks(80, ' ');
  EXPECT_EQ(parseInfoLines(" AUSWERTE-ZEITRAUM \r\n \r\n" + wide + "\r\n" + blanks + "\r\nlast", "refe.dat"),
            (std::vector<Bytes>{" AUSWERTE-ZEITRAUM ", " ", wide, blanks, "last"}));
  EXPECT_TRUE(parseInfoLines("", "refe.dat").empty());
  EXPECT_EQ(parseInfoLines("a\r\n\x1A" "garbage\r\n", "refe.dat"), std::vector<Bytes>{"a"});
}

}  // namespace
}  // namespace lotto49
