/*
 * Checks how the lines of the info report are split and when an end line is added, on byte strings
 * held in memory.
 */
#include "formats/info_report.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lotto49 {
namespace {

TEST(ParseInfoLines, KeepsLinesWholeAndTakesALastLineWithoutEnd) {
  const std::string wide(157, 'x');
  const std::string blanks(80, ' ');
  EXPECT_EQ(parseInfoLines(" AUSWERTE-ZEITRAUM \r\n \r\n" + wide + "\r\n" + blanks + "\r\nlast", "refe.dat"),
            (std::vector<Bytes>{" AUSWERTE-ZEITRAUM ", " ", wide, blanks, "last"}));
  EXPECT_TRUE(parseInfoLines("", "refe.dat").empty());
  // Byte 26 stands first on its line: the text after it is dropped and no empty line is left for
  // it.
  EXPECT_EQ(parseInfoLines("a\r\n\x1A"
                           "garbage\r\n",
                           "refe.dat"),
            std::vector<Bytes>{"a"});
}

TEST(WithInfoEndLine, AddsAnEndLineOnlyWhenThePagerWouldFindNone) {
  const std::string end(80, ' ');
  // nullopt means an end line was found, so there is nothing to write. The last case has a line of
  // 81 blanks, which is no end line, so one is added.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"report\r\n", "report\r\n" + end + "\r\n"},
      {"report", "report\r\n" + end + "\r\n"},  // on a line of its own
      {"", end + "\r\n"},
      {"report\r\n" + end + "\r\nmore\r\n", std::nullopt},
      {"report\n" + end + "\n", std::nullopt},  // lines ended elsewhere
      {"report\r\n" + end + " \r\n", "report\r\n" + end + " \r\n" + end + "\r\n"},
  };
  for (const auto& [bytes, expected] : cases) {
    EXPECT_EQ(withInfoEndLine(bytes), expected) << bytes;
  }
}

}  // namespace
}  // namespace lotto49
