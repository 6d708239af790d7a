/*
 * Pins the text form of the Superzahl list, its reading back, the line named when a text is
 * refused, and the fitting of a list to a number of draws, all on values in memory.
 */
#include "formats/superzahl_file.h"

#include <gtest/gtest.h>

#include "formats/file_names.h"
#include "formats/io_error.h"

namespace lotto49 {
namespace {

TEST(SuperzahlFile, NamedAfterTheEvaluationFile) {
  EXPECT_EQ(superzahlFileName("fsa49.dat"), "fsa49.sz");
  EXPECT_EQ(superzahlFileName("fmi49.dat"), "fmi49.sz");
}

TEST(SuperzahlFile, RoundTripsOneMaskedEntryPerLine) {
  // The list mixes the two-digit gap, written as 99, with one-digit values, which are padded to
  // two places.
  const SuperzahlList list{kGap, 0, 7, 9};
  const Bytes bytes = formatSuperzahlFile(list);
  EXPECT_EQ(bytes, "99 \r\n 0 \r\n 7 \r\n 9 \r\n");
  EXPECT_EQ(parseSuperzahlFile(bytes, "fsa49.sz"), list);
  EXPECT_EQ(parseSuperzahlFile("", "fsa49.sz"), SuperzahlList{});
  EXPECT_EQ(parseSuperzahlFile(" 4\n5\r\n\x1a 6 \r\n", "fsa49.sz"), (SuperzahlList{4, 5}))
      << "lone LF, no blanks and Ctrl-Z as the end";
}

TEST(SuperzahlFile, RefusesWhatIsNoSuperzahlNamingTheLine) {
  // Each text has a sound first line and its fault in the second, so one expected detail fits them
  // all.
  for (const char* bytes :
       {" 1 \r\n10 \r\n", " 1 \r\n-1 \r\n", " 1 \r\n 2 3 \r\n", " 1 \r\n\r\n", " 1 \r\nx\r\n"}) {
    try {
      parseSuperzahlFile(bytes, "fsa49.sz");
      ADD_FAILURE() << "accepted: " << bytes;
    } catch (const IoError& error) {
      EXPECT_EQ(error.kind, FailureKind::malformed);
      EXPECT_EQ(error.fileName, "fsa49.sz");
      EXPECT_EQ(error.detail, "Zeile 2") << bytes;
    }
  }
}

TEST(SuperzahlFile, FollowsTheHistoryByCuttingOrFillingWithTheGap) {
  // Entries are cut and filled at the end, so entry i stays with draw i.
  EXPECT_EQ(alignedSuperzahlen({1, 2, 3}, 2), (SuperzahlList{1, 2}));
  EXPECT_EQ(alignedSuperzahlen({1}, 3), (SuperzahlList{1, kGap, kGap}));
  EXPECT_EQ(alignedSuperzahlen({1}, 0), SuperzahlList{});
}

}  // namespace
}  // namespace lotto49
