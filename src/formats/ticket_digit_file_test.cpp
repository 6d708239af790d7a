/*
 * Checks that an optional digit survives being written and read, with 99 standing for none, and
 * that input without exactly one valid line is refused under the right line number.
 */
#include "formats/ticket_digit_file.h"

#include <gtest/gtest.h>

#include "formats/io_error.h"

namespace lotto49 {
namespace {

TEST(TicketDigitFile, OneFreeFormatLineWithTheDigitOrTheGap) {
  struct Case {
    std::optional<int> digit;
    const char* bytes;
  };
  // Free format puts a blank before the number, so 99 takes four bytes here, not the three of a
  // masked field.
  const Case cases[] = {{0, " 0 \r\n"}, {7, " 7 \r\n"}, {std::nullopt, " 99 \r\n"}};
  for (const auto& c : cases) {
    EXPECT_EQ(formatTicketDigitFile(c.digit), c.bytes);
    EXPECT_EQ(parseTicketDigitFile(c.bytes, "losnr.dat"), c.digit) << c.bytes;
  }
  EXPECT_EQ(parseTicketDigitFile("3", "losnr.dat"), 3) << "no line end, no blanks";
}

TEST(TicketDigitFile, RefusesAnythingButOneDigitNamingTheLine) {
  struct Case {
    const char* bytes;
    const char* line;
  };
  const Case cases[] = {{"", "Zeile 1"},       {"10\r\n", "Zeile 1"},
                        {"-1\r\n", "Zeile 1"}, {" 7 \r\n 8 \r\n", "Zeile 2"},
                        {"x\r\n", "Zeile 1"},  {" 7 8\r\n", "Zeile 1"}};
  for (const auto& c : cases) {
    try {
      parseTicketDigitFile(c.bytes, "losnr.dat");
      ADD_FAILURE() << "accepted: " << c.bytes;
    } catch (const IoError& error) {
      EXPECT_EQ(error.kind, FailureKind::malformed) << c.bytes;
      EXPECT_EQ(error.fileName, "losnr.dat") << c.bytes;
      EXPECT_EQ(error.detail, c.line) << c.bytes;
    }
  }
}

}  // namespace
}  // namespace lotto49
