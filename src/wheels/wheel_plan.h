#pragma once
// How the wheel form searches for a request: where its chains start, their
// schedule, and the moves each size gets. The moves grow with the problem
// (the m-sets times the blocks a wheel needs), so a request ends on its own
// at the first size that fails, after the same moves on every machine; the
// time budget is only a safety stop.
#include <cstdint>

#include "wheels/wheel_search.h"

namespace lotto49 {

// The moves given to each size: kMovesPerSetAndBlock for every m-set and
// block of the expected wheel, within kFewestMovesPerSize and
// kMostMovesPerSize. A move of a lotto design (m > t) touches
// binomial(v - 7, m - t) times the m-sets of a move of a covering design,
// so it gets that many times fewer moves, but at least
// kFewestLottoMovesPerSize.
inline constexpr std::int64_t kMovesPerSetAndBlock = 40;
inline constexpr std::int64_t kFewestMovesPerSize = 1'000'000;
inline constexpr std::int64_t kMostMovesPerSize = 2'000'000;
inline constexpr std::int64_t kFewestLottoMovesPerSize = 100'000;
// Independent chains, a fixed number, so that the wheel of a request is the
// same on every machine.
inline constexpr int kWheelChains = 8;

struct WheelPlan {
  WheelRequest request;
  std::int64_t movesPerSize = 0;
  ChainOptions chains;
};

// The blocks a wheel of the request is expected to need: the lower bound
// for the covering designs (m == t), the m-sets over what one block covers
// for the lotto designs.
int expectedWheelSize(int v, int m, int t);

std::int64_t movesPerSizeFor(int v, int m, int t);

// REQUIRES: searchable({.v = v, .m = m, .t = t}).
WheelPlan wheelPlan(int v, int m, int t, std::uint64_t seed);

}  // namespace lotto49
