// The plan of the form's search: the moves each size gets grow with the
// m-sets and the blocks, within a floor and a cap, and the start follows
// the request.
#include "wheels/wheel_plan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "wheels/wheel_coverage.h"

namespace lotto49 {
namespace {

TEST(WheelPlan, MovesGrowWithTheProblemWithinFloorAndCap) {
  struct Case {
    int v, m, t;
    int size;  // the expected wheel
    std::int64_t moves;
  };
  const Case cases[] = {
      {10, 3, 3, 7, kFewestMovesPerSize},               // 120 sets: the floor
      {18, 3, 3, 42, kMovesPerSetAndBlock * 816 * 42},  // between floor and cap
      {30, 3, 3, 205, kMostMovesPerSize},               // 4060 sets: the cap
      // Lotto designs: a move touches binomial(v - 7, m - t) times as much.
      {16, 4, 3, 9, kFewestMovesPerSize / 9},   // 1820 sets, 215 per block
      {27, 4, 3, 41, kMostMovesPerSize / 20},   // 17550 sets, 435 per block
      {9, 4, 3, 2, kFewestMovesPerSize / 2},    // 126 sets, 120 per block
      {20, 6, 3, 5, kFewestLottoMovesPerSize},  // a move touches 286 times as much
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.v << " " << c.m << " " << c.t);
    EXPECT_EQ(expectedWheelSize(c.v, c.m, c.t), c.size);
    EXPECT_EQ(movesPerSizeFor(c.v, c.m, c.t), c.moves);
  }
}

TEST(WheelPlan, TheStartFollowsTheRequest) {
  // Three of three on up to 22 numbers: chains from S(3,6,22) cut down.
  const WheelPlan steiner = wheelPlan(20, 3, 3, 5);
  ASSERT_TRUE(steiner.chains.start);
  EXPECT_EQ(steiner.chains.start(7).size(), 77U);
  EXPECT_EQ(steiner.request.start, WheelStart::random);
  // A lotto design: whole orbits, annealed from hot to cold at each size.
  const WheelPlan lotto = wheelPlan(16, 4, 3, 5);
  EXPECT_FALSE(lotto.chains.start);
  EXPECT_EQ(lotto.request.start, WheelStart::orbits);
  EXPECT_TRUE(lotto.request.schedule.linear);
  // From 23 to 26 numbers: S(3,6,26) cut down, never more than its 130
  // blocks (a wheel of 24 numbers once stuck at 148 from random blocks).
  const WheelPlan cut = wheelPlan(24, 3, 3, 5);
  ASSERT_TRUE(cut.chains.start);
  const std::vector<NumberMask> start = cut.chains.start(7);
  EXPECT_LE(start.size(), 130U);
  EXPECT_TRUE(verifyWheel(start, (NumberMask{1} << 24) - 1, 3, 3));
  // Beyond 26 numbers: random blocks; the seed is the request's.
  const WheelPlan wide = wheelPlan(28, 3, 3, 5);
  EXPECT_FALSE(wide.chains.start);
  EXPECT_EQ(wide.request.start, WheelStart::random);
  EXPECT_EQ(wide.request.seed, 5U);
  EXPECT_EQ(wide.chains.chains, kWheelChains);
}

}  // namespace
}  // namespace lotto49
