#include "formats/result_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/io_error.h"

namespace lotto49 {
namespace {

TEST(ParseResultRows, StopAtTheEndRecordWhichTheFileMustHave) {
  const std::string games = "  3  7 13 16 36 45 \r\n 11 20 24 35 37 42 \r\n  0  0  0  0  0  0 \r\n  1  2";
  EXPECT_EQ(parseResultRows(games, "resu.dat"),
            (std::vector<ResultRow>{{3, 7, 13, 16, 36, 45}, {11, 20, 24, 35, 37, 42}}));
  EXPECT_TRUE(parseResultRows("  0  0  0  0  0  0 \r\n", "resu.dat").empty());
  // A full buffer keeps the first rows; the file still needs its end record,
  // as for every reader of these files.
  EXPECT_EQ(
      parseResultRows("  2  5  0  0  0  0 \r\n  1  9 30  0  0  0 \r\n  0  0  0  0  0  0 \r\n", "comb.dat", 1),
      (std::vector<ResultRow>{{2, 5, 0, 0, 0, 0}}));
  EXPECT_THROW(parseResultRows("  2  5  0  0  0  0 \r\n  1  9 30  0  0  0 \r\n", "comb.dat", 2), IoError);

  std::string full;
  for (std::size_t i = 0; i < 15001; ++i) full += "  1  2  3  4  5  6 \r\n";
  EXPECT_THROW(parseResultRows(full, "comb.dat", 15000), IoError);  // no end record
  EXPECT_THROW(parseResultRows(full, "comb.dat"), IoError);
}

}  // namespace
}  // namespace lotto49
