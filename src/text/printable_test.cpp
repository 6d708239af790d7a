#include "text/printable.h"

#include <gtest/gtest.h>

#include <string>

namespace lotto49 {
namespace {

TEST(PrintableText, PassesTextAndEscapesEveryByteATerminalObeys) {
  const std::pair<std::string, std::string> cases[] = {
      {"lotto49-import", "lotto49-import"},
      {"/home/jürgen/Lotto 2026", "/home/jürgen/Lotto 2026"},  // UTF-8 umlauts stay
      {"\x1b]0;pwned\x07", "\\x1B]0;pwned\\x07"},              // OSC title sequence
      {"a\r\nb\tc\x7f", "a\\x0D\\x0Ab\\x09c\\x7F"},            // C0 and DEL
      {"\xc2\x9b"
       "31m",
       "\\xC2\\x9B31m"},  // C1 CSI as UTF-8
      {"\x9b"
       "31m",
       "\\x9B31m"},                         // C1 CSI as one byte
      {"\xc3", "\\xC3"},                    // cut sequence
      {"\xc0\xaf", "\\xC0\\xAF"},           // overlong slash
      {"\xed\xa0\x80", "\\xED\\xA0\\x80"},  // surrogate
      {"back\\slash", "back\\x5Cslash"},    // an escape stays unambiguous
      {std::string("nul\0byte", 8), "nul\\x00byte"},
  };
  for (const auto& [bytes, shown] : cases) EXPECT_EQ(printableText(bytes), shown) << shown;
}

}  // namespace
}  // namespace lotto49
