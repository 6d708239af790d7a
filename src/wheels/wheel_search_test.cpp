#include "wheels/wheel_search.h"

#include <gtest/gtest.h>

#include <vector>

#include "wheels/wheel_input.h"

namespace lotto49 {
namespace {

NumberMask firstPoints(int v) { return (NumberMask{1} << v) - 1; }

TEST(WheelSearch, SmallRecordsAreFoundAndVerified) {
  struct Case {
    int v, m, t, blocks;
  };
  for (const Case c : {Case{10, 4, 4, 20}, Case{12, 3, 3, 15}, Case{9, 4, 3, 3}}) {
    const AnnealOutcome out = annealBlocks({.v = c.v, .m = c.m, .t = c.t, .seed = 1}, c.blocks, 2'000'000);
    ASSERT_EQ(out.cost, 0) << c.v << " " << c.m << " " << c.t;
    EXPECT_EQ(out.blocks.size(), static_cast<std::size_t>(c.blocks));
    EXPECT_TRUE(verifyWheel(out.blocks, firstPoints(c.v), c.m, c.t)) << c.v;
  }
}

TEST(WheelSearch, TheSameSeedGivesTheSameWheelByteForByte) {
  const WheelRequest request{.v = 13, .m = 4, .t = 3, .seed = 1949};
  const WheelSearchOutcome first = searchWheel(request, 20'000);
  const WheelSearchOutcome second = searchWheel(request, 20'000);
  ASSERT_FALSE(first.best.empty());
  EXPECT_EQ(first.best, second.best);
  EXPECT_EQ(first.moves, second.moves);
  EXPECT_TRUE(verifyWheel(first.best, firstPoints(13), 4, 3));
  const WheelSearchOutcome other = searchWheel({.v = 13, .m = 4, .t = 3, .seed = 1950}, 20'000);
  EXPECT_NE(first.best, other.best);
}

TEST(WheelSearch, AStopKeepsTheBestWheelFoundSoFar) {
  // F4 once a wheel was found: the search stops with the smallest wheel it
  // had reported, complete and verified.
  int bestAtStop = 0;
  const WheelSearchOutcome out =
      searchWheel({.v = 13, .m = 4, .t = 3, .seed = 3}, 1'000'000, [&](const AnnealProgress& p) {
        bestAtStop = p.bestSize;
        return p.bestSize == 0;
      });
  EXPECT_TRUE(out.stopped);
  ASSERT_NE(bestAtStop, 0);
  EXPECT_EQ(static_cast<int>(out.best.size()), bestAtStop);
  EXPECT_TRUE(verifyWheel(out.best, firstPoints(13), 4, 3));
  // Stopped before any wheel was complete: none is claimed.
  const WheelSearchOutcome none = searchWheel({.v = 22, .m = 3, .t = 3, .seed = 3}, 1'000'000,
                                              [](const AnnealProgress&) { return false; });
  EXPECT_TRUE(none.stopped);
  EXPECT_TRUE(none.best.empty());
}

TEST(WheelSearch, LowerBounds) {
  EXPECT_EQ(wheelLowerBound(22, 3, 3), 77);
  EXPECT_EQ(wheelLowerBound(12, 3, 3), 14);  // 15 takes more than counting
  EXPECT_EQ(wheelLowerBound(49, 2, 2), 82);
  EXPECT_EQ(wheelLowerBound(27, 4, 3), 1);
}

TEST(WheelInput, TheFirstRefusedFieldIsNamed) {
  struct Case {
    WheelInput input;
    const char* refused;
  };
  const Case cases[] = {
      {{.numbers = 6, .right = 3, .drawn = 3, .seconds = 10}, "ZAHLEN (7  - 49)"},
      {{.numbers = 50, .right = 3, .drawn = 3, .seconds = 10}, "ZAHLEN (7  - 49)"},
      {{.numbers = 20, .right = 4, .drawn = 3, .seconds = 10}, "RICHTIGE (2  - 3)"},
      {{.numbers = 20, .right = 1, .drawn = 3, .seconds = 10}, "RICHTIGE (2  - 3)"},
      {{.numbers = 20, .right = 3, .drawn = 7, .seconds = 10}, "GEZOGEN (2  - 6)"},
      {{.numbers = 20, .right = 3, .drawn = 4, .seconds = 0}, "SEKUNDEN (1  - 999)"},
      {{.numbers = 20, .right = 3, .drawn = 4, .seconds = 5, .seed = 0}, "STARTWERT (1  - 9999)"},
  };
  for (const Case& c : cases) EXPECT_EQ(refusedWheelField(c.input), Bytes(c.refused));
  EXPECT_EQ(refusedWheelField({.numbers = 7, .right = 2, .drawn = 6, .seconds = 1}), std::nullopt);
}

}  // namespace
}  // namespace lotto49
