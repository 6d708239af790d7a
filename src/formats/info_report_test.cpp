#include "formats/info_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lotto49 {
namespace {

TEST(ParseInfoLines, KeepsLinesWholeAndTakesALastLineWithoutEnd) {
  const std::string wide(157, 'x');
  const std::string blanks(80, ' ');
  EXPECT_EQ(parseInfoLines(" AUSWERTE-ZEITRAUM \r\n \r\n" + wide + "\r\n" + blanks + "\r\nlast", "refe.dat"),
            (std::vector<Bytes>{" AUSWERTE-ZEITRAUM ", " ", wide, blanks, "last"}));
  EXPECT_TRUE(parseInfoLines("", "refe.dat").empty());
  EXPECT_EQ(parseInfoLines("a\r\n\x1A" "garbage\r\n", "refe.dat"), std::vector<Bytes>{"a"});
}

}  // namespace
}  // namespace lotto49
