// Main-menu choice 9 through the whole program: a guarantee the form does
// not take is refused naming its field; a wheel by construction is verified
// and stored as "resu.dat" with its "refe.dat", which the coverage report
// of the menu reads back.
#include <gtest/gtest.h>

#include <string>

#include "formats/draw_history.h"
#include "formats/info_report.h"
#include "formats/result_rows.h"
#include "session/session_runner.h"
#include "support/generated_history.h"
#include "support/test_app.h"
#include "text/cp437.h"
#include "wheels/wheel_constructions.h"
#include "wheels/wheel_coverage.h"

namespace lotto49 {
namespace {

using testing::TestApp;

// The keys that type the numbers first..last into the form, one by one.
std::string typed(int first, int last) {
  std::string keys = "T";
  for (int n = first; n <= last; ++n) keys += std::to_string(n) + "\r";
  return keys + "\r";
}

void seed(TestApp& t) {
  testing::putHistoryWithBackups(t.fs, formatHistory(testing::generatedHistory(30, 49)));
}

TEST(WheelSession, ABadGuaranteeIsRefusedNamingItsField) {
  struct Case {
    std::string keys;  // after "N": the numbers, then t, m, seconds, seed
    const char* field;
  };
  const Case cases[] = {
      {typed(1, 6) + "\r\r\r\r", "ZAHLEN (7  - 49)"},
      {typed(1, 12) + "4\r3\r\r\r", "RICHTIGE (2  - 3)"},
      {typed(1, 12) + "3\r7\r\r\r", "GEZOGEN (2  - 6)"},
      {typed(1, 12) + "3\r3\r0\r\r", "SEKUNDEN (1  - 999)"},
  };
  for (const Case& c : cases) {
    TestApp t;
    seed(t);
    t.terminal.type(" 9RN" + c.keys + "J");
    testing::runSession(t.app);
    const std::string refusal = toUtf8(cp437(u8" Ungültige Eingabe: ")) + c.field;
    EXPECT_EQ(t.row(24).substr(0, refusal.size()), refusal);
    EXPECT_FALSE(t.fs.has("resu.dat"));
  }
}

TEST(WheelSession, SteinerSystemOf22IsStoredAndReported) {
  TestApp t;
  seed(t);
  // 22 numbers from 11 on, 3 right if 3 are drawn; the report's pages, the
  // menu, its coverage report of resu.dat, its web page, back to the main
  // menu, the end.
  t.terminal.type(" 9RN" + typed(11, 32) + "3\r3\r\r\rJ" + "E" + "A" + "E" + "W" + "M" + "6");
  const testing::SessionOutcome o = testing::runSession(t.app);
  EXPECT_TRUE(o.ended);
  ASSERT_TRUE(t.fs.has("resu.dat"));
  const std::vector<ResultRow> rows = parseResultRows(t.fs.get("resu.dat"), "resu.dat");
  ASSERT_EQ(rows.size(), 77U);
  std::vector<NumberMask> games;
  for (const ResultRow& r : rows) games.push_back(maskOf(r));
  std::vector<int> numbers;
  for (int n = 11; n <= 32; ++n) numbers.push_back(n);
  EXPECT_TRUE(verifyWheel(games, maskOf(numbers), 3, 3));
  EXPECT_EQ(parseResultRows(t.fs.get("comb.dat"), "comb.dat").size(), 0U);
  const std::string info = t.fs.get("refe.dat");
  EXPECT_NE(info.find("GARANTIE: 3 RICHTIGE, WENN 3 DER 22 ZAHLEN GEZOGEN WERDEN"), std::string::npos);
  EXPECT_NE(info.find(kInfoEndLine), std::string::npos);
  ASSERT_TRUE(t.fs.has("rad.html"));
  EXPECT_NE(t.fs.get("rad.html").find("<li>3 gezogen: mindestens 3 Richtige</li>"), std::string::npos);
}

}  // namespace
}  // namespace lotto49
