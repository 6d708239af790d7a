// The form of the wheel menu on the fakes: the prompt of the typed numbers,
// a search the time budget ends, which says so before the wheel is stored,
// and a small search that ends on its own with the same wheel every time.
#include "wheels/wheel_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/fake_terminal.h"
#include "formats/result_rows.h"
#include "support/test_app.h"
#include "text/cp437.h"
#include "wheels/wheel_coverage.h"

namespace lotto49 {
namespace {

using testing::TestApp;

// Runs the wheel menu until its keys are used up.
void runUntilKeysEnd(TestApp& t, const std::string& keys) {
  t.terminal.type(keys);
  try {
    runWheelMenu(t.app);
  } catch (const SessionEnd&) {
  }
}

// The keys of a search for "t right if m are drawn" on the numbers 1..v,
// with a time budget and the start value 1, accepted.
std::string searchKeys(int v, int t, int m, int seconds) {
  std::string keys = "RNT";
  for (int n = 1; n <= v; ++n) keys += std::to_string(n) + "\r";
  return keys + "\r" + std::to_string(t) + "\r" + std::to_string(m) + "\r" + std::to_string(seconds) +
         "\r1\rJ";
}

TEST(WheelMenu, TypedNumbersHaveTheirPrompt) {
  TestApp t;
  // The form, its fields, the numbers typed: 17, then 5 (the field waits).
  runUntilKeysEnd(t, "RNT17\r5\r");
  const std::string prompt = "   ZAHLEN TIPPEN:  JEDE MIT ENTER,  LEERES FELD = ENDE";
  EXPECT_EQ(t.text(15, 1, static_cast<int>(prompt.size())), prompt);
  EXPECT_EQ(t.text(12, 1, 8), "    5 17");
}

TEST(WheelMenu, ASearchEndedByTheBudgetSaysSoAndStoresItsBestWheel) {
  TestApp t;
  // Twenty numbers, 3 right if 3 are drawn, one second: every chain starts
  // from a complete wheel (S(3,6,22) cut down) and descends for longer, so
  // the budget ends them with a wheel in hand.
  const std::string keys = searchKeys(20, 3, 3, 1);
  runUntilKeysEnd(t, keys);
  EXPECT_EQ(t.row(24).substr(0, 19), " Vorzeitig beendet:");
  EXPECT_FALSE(t.fs.has("resu.dat"));
  // The same with a key for the message: the wheel is stored.
  TestApp u;
  runUntilKeysEnd(u, keys + " ");
  ASSERT_TRUE(u.fs.has("resu.dat"));
  std::vector<NumberMask> games;
  for (const ResultRow& r : parseResultRows(u.fs.get("resu.dat"), "resu.dat")) games.push_back(maskOf(r));
  ASSERT_FALSE(games.empty());
  EXPECT_TRUE(verifyWheel(games, (NumberMask{1} << 20) - 1, 3, 3));
}

TEST(WheelMenu, ASmallSearchEndsOnItsOwnWithTheSameWheelEveryTime) {
  // Ten numbers, 3 right if 3 are drawn, a budget far above what the
  // search needs: no key follows, so a wheel is stored only when the
  // search ended on its own (a stopped one waits for a key first).
  const std::string keys = searchKeys(10, 3, 3, 60);
  TestApp first;
  runUntilKeysEnd(first, keys);
  EXPECT_NE(first.row(24).substr(0, 19), " Vorzeitig beendet:");
  ASSERT_TRUE(first.fs.has("resu.dat"));
  std::vector<NumberMask> games;
  for (const ResultRow& r : parseResultRows(first.fs.get("resu.dat"), "resu.dat")) games.push_back(maskOf(r));
  EXPECT_TRUE(verifyWheel(games, (NumberMask{1} << 10) - 1, 3, 3));
  TestApp second;
  runUntilKeysEnd(second, keys);
  ASSERT_TRUE(second.fs.has("resu.dat"));
  EXPECT_EQ(second.fs.get("resu.dat"), first.fs.get("resu.dat"));
}

}  // namespace
}  // namespace lotto49
