/*
 * Checks the annealing search for wheels, its multi-chain form, the lower bound and the refusal of
 * bad input fields. Most search tests run a fixed seed with a fixed number of moves and pass the
 * returned blocks to verifyWheel, so a wheel is not accepted on the search's own count of
 * uncovered sets. Repeatability is checked by comparing whole block lists, not just sizes. Stops
 * are driven from the progress callback, whose last reported size is held against the wheel
 * returned.
 */
#include "wheels/wheel_search.h"

#include <gtest/gtest.h>

#include <vector>

#include "wheels/wheel_input.h"

namespace lotto49 {
namespace {

// Sets the v lowest bits: v = 12 gives 0xFFF, the points 0 to 11. The shift needs v below the
// width of NumberMask.
NumberMask firstPoints(int v) { return (NumberMask{1} << v) - 1; }

TEST(WheelSearch, SmallRecordsAreFoundAndVerified) {
  struct Case {
    int v, m, t, blocks;
  };
  for (const Case c : {Case{10, 4, 4, 20}, Case{12, 3, 3, 15}, Case{9, 4, 3, 3}}) {
    // annealBlocks keeps the size it is given and never descends, so each case names the exact
    // block count to reach. The two million moves are a ceiling, as a run ends once its cost is 0.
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
  // Compares the blocks, not the sizes: two seeds may well reach the same size.
  EXPECT_NE(first.best, other.best);
}

TEST(WheelSearch, AStopKeepsTheBestWheelFoundSoFar) {
  // F4 once a wheel was found: the search stops with the smallest wheel it
  // had reported, complete and verified.
  int bestAtStop = 0;
  const WheelSearchOutcome out =
      searchWheel({.v = 13, .m = 4, .t = 3, .seed = 3}, 1'000'000, [&](const AnnealProgress& p) {
        bestAtStop = p.bestSize;
        // Returns false at the first report that has a wheel, so bestAtStop ends up holding the
        // size in that last report.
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
  // Blocks annealed so far but still incomplete must not be returned as a wheel.
  EXPECT_TRUE(none.best.empty());
}

TEST(WheelSearch, AFirstSizeThatFailsGivesNoWheel) {
  // Below the lower bound 14 of C(12,6,3) no wheel can be complete.
  const WheelSearchOutcome none = searchWheel({.v = 12, .m = 3, .t = 3, .seed = 1, .firstSize = 12}, 20'000);
  // A given firstSize gets one attempt and no added blocks, so its failure ends the search with an
  // empty result.
  EXPECT_TRUE(none.best.empty());
  // Running out of moves is not a stop; only the callback sets the flag.
  EXPECT_FALSE(none.stopped);
  // At 16 it is found, and the descent stops at the size asked for.
  const WheelSearchOutcome out =
      searchWheel({.v = 12, .m = 3, .t = 3, .seed = 1, .firstSize = 16, .fewest = 15}, 200'000);
  // One success at 16, one at 15, then `fewest` ends the descent before 14, the lower bound, is
  // tried.
  EXPECT_EQ(out.best.size(), 15U);
  EXPECT_TRUE(verifyWheel(out.best, firstPoints(12), 3, 3));
}

TEST(WheelSearch, OrbitStartWithALinearScheduleFindsLottoDesigns) {
  // L(13,6,4,3) from one orbit of 13 blocks under the cyclic group, and
  // L(16,6,5,3) from orbits under the translations of four digits base 2.
  struct Case {
    int v, m, t;
  };
  for (const Case c : {Case{13, 4, 3}, Case{16, 5, 3}}) {
    const WheelRequest request{.v = c.v,
                               .m = c.m,
                               .t = c.t,
                               .seed = 4,
                               .schedule = {.heat = 1.0, .linear = true},
                               .start = WheelStart::orbits};
    const WheelSearchOutcome out = searchWheel(request, 40'000);
    ASSERT_FALSE(out.best.empty()) << c.v;
    EXPECT_TRUE(verifyWheel(out.best, firstPoints(c.v), c.m, c.t)) << c.v;
    // Repeats the search to show that the orbit start, too, depends on the seed alone.
    EXPECT_EQ(out.best, searchWheel(request, 40'000).best) << c.v;
  }
}

TEST(WheelSearchChains, SmallestLowestChainWinsOnAnyThreads) {
  const WheelRequest request{.v = 14, .m = 4, .t = 3, .seed = 21};
  constexpr int kChains = 5;
  // Each chain alone, and the winner by (size, chain) picked here.
  std::vector<std::vector<NumberMask>> alone;
  std::size_t winner = 0;
  for (int i = 0; i < kChains; ++i) {
    WheelRequest r = request;
    r.seed = chainSeed(request.seed, i);
    // Must use the same moves per size as the chains below, or the wheels could differ.
    alone.push_back(searchWheel(r, 30'000).best);
    // An empty result has size 0 and would win the size comparison below.
    ASSERT_FALSE(alone.back().empty());
    // The strict comparison leaves ties with the lower chain: sizes 10, 9, 9 would give winner 1,
    // not 2.
    if (alone.back().size() < alone[winner].size()) winner = static_cast<std::size_t>(i);
  }
  // One thread runs the chains in turn, two share them out, five allow one thread per chain; the
  // winner must not change.
  for (const int threads : {1, 2, 5}) {
    const ChainOutcome out = searchWheelChains(request, 30'000, {.chains = kChains, .threads = threads});
    EXPECT_EQ(out.chain, static_cast<int>(winner)) << threads;
    EXPECT_EQ(out.best, alone[winner]) << threads;
    EXPECT_FALSE(out.stopped);
  }
  // Chain 0 keeps the caller's seed, so it repeats the plain search.
  EXPECT_EQ(chainSeed(9, 0), 9U);
  EXPECT_NE(chainSeed(9, 1), chainSeed(10, 1));
  EXPECT_NE(chainSeed(9, 1), chainSeed(9, 2));
}

TEST(WheelSearchChains, ChainsStartFromTheGivenWheel) {
  // A complete start is improved: no chain ends larger than it.
  const std::vector<NumberMask> start = searchWheel({.v = 13, .m = 4, .t = 3, .seed = 2}, 5'000).best;
  ASSERT_FALSE(start.empty());
  std::vector<std::uint64_t> seeds;
  // A single thread begins the chains in order, which the unlocked push_back and the ordered
  // comparison of seeds rely on.
  const ChainOutcome out = searchWheelChains({.v = 13, .m = 4, .t = 3, .seed = 2}, 20'000,
                                             {.chains = 3, .threads = 1, .start = [&](std::uint64_t seed) {
                                                seeds.push_back(seed);
                                                return start;
                                              }});
  EXPECT_EQ(seeds, (std::vector<std::uint64_t>{chainSeed(2, 0), chainSeed(2, 1), chainSeed(2, 2)}));
  ASSERT_FALSE(out.best.empty());
  // Equal size is allowed, since a chain may fail to get below the wheel it began with.
  EXPECT_LE(out.best.size(), start.size());
  EXPECT_TRUE(verifyWheel(out.best, firstPoints(13), 4, 3));
}

TEST(WheelSearchChains, AStopKeepsTheBestFoundSoFar) {
  // Stopped once some chain had a wheel: the best of them, complete.
  int reported = 0;
  const ChainOutcome out = searchWheelChains({.v = 14, .m = 4, .t = 3, .seed = 8}, 2'000'000,
                                             {.chains = 4, .threads = 2}, [&](const AnnealProgress& p) {
                                               reported = p.bestSize;
                                               return p.bestSize == 0;
                                             });
  EXPECT_TRUE(out.stopped);
  ASSERT_NE(reported, 0);
  ASSERT_FALSE(out.best.empty());
  // Not an equality as in the single search: another chain may finish a smaller wheel between the
  // report and the stop.
  EXPECT_LE(static_cast<int>(out.best.size()), reported);
  EXPECT_TRUE(verifyWheel(out.best, firstPoints(14), 4, 3));
  // Stopped at once: no wheel is claimed.
  const ChainOutcome none =
      searchWheelChains({.v = 22, .m = 3, .t = 3, .seed = 8}, 2'000'000, {.chains = 4, .threads = 2},
                        [](const AnnealProgress&) { return false; });
  EXPECT_TRUE(none.stopped);
  EXPECT_TRUE(none.best.empty());
  EXPECT_EQ(none.chain, -1);
}

TEST(WheelSearch, LowerBounds) {
  // Rounding up at each step: 20/4 = 5, then 21 * 5 / 5 = 21, then 22 * 21 / 6 = 77.
  EXPECT_EQ(wheelLowerBound(22, 3, 3), 77);
  EXPECT_EQ(wheelLowerBound(12, 3, 3), 14);  // 15 takes more than counting
  // 48/5 rounds up to 10, and 49 * 10 / 6 = 81.67 rounds up to 82.
  EXPECT_EQ(wheelLowerBound(49, 2, 2), 82);
  // With m above t the counting bound is not used and the result is just 1.
  EXPECT_EQ(wheelLowerBound(27, 4, 3), 1);
}

TEST(WheelInput, TheFirstRefusedFieldIsNamed) {
  struct Case {
    WheelInput input;
    const char* refused;
  };
  // The upper limit shown for RICHTIGE follows the drawn count, so drawn = 3 gives 2 to 3. The
  // texts are compared byte for byte, double space included.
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
  // Numbers, right and seconds sit at their lowest allowed values and drawn at its highest, so the
  // limits themselves are accepted. The seed is left at its default, which must pass as well.
  EXPECT_EQ(refusedWheelField({.numbers = 7, .right = 2, .drawn = 6, .seconds = 1}), std::nullopt);
}

}  // namespace
}  // namespace lotto49
