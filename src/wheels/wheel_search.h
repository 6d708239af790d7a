#pragma once
// The search for a wheel: simulated annealing over a fixed number of blocks
// of six points of 0..v-1. The cost is the number of m-sets that meet no
// block in t points; a move takes an uncovered m-set at random, a block one
// point short of it, and swaps one of the block's other points for one of
// the set's, so that the block covers it. Every random choice comes from
// one generator seeded by the caller: the same request gives the same
// blocks, byte for byte.
#include <cstdint>
#include <functional>
#include <vector>

#include "wheels/wheel_coverage.h"

namespace lotto49 {

// The temperature falls by `cooling` every `coolingEvery` moves from `heat`
// to `frozen`, then starts from `heat` again.
struct AnnealSchedule {
  double heat = 0.6;
  double frozen = 0.05;
  double cooling = 0.99;
  int coolingEvery = 1000;
};

struct WheelRequest {
  int v = 12;  // REQUIRES: 6 <= v <= 49, binomial(v, m) within kMaxSearchSets
  int m = 3;   // REQUIRES: 2 <= t <= m <= 6
  int t = 3;
  std::uint64_t seed = 1;
  AnnealSchedule schedule{};
};

inline constexpr std::int64_t kMaxSearchSets = 4'000'000;

// Whether the search can take the request (its m-sets fit in memory).
bool searchable(const WheelRequest& request);

struct AnnealProgress {
  std::int64_t moves = 0;
  int blocks = 0;    // the size being annealed
  int cost = 0;      // its uncovered m-sets now
  int bestSize = 0;  // the smallest wheel found so far, 0 for none
};

// Called every few thousand moves; returning false stops the search, which
// then keeps the best wheel found so far.
using AnnealCallback = std::function<bool(const AnnealProgress&)>;

struct AnnealOutcome {
  std::vector<NumberMask> blocks;  // on points 0..v-1; complete only when cost == 0
  int cost = 0;
  std::int64_t moves = 0;
  bool stopped = false;  // by the callback
};

// Anneals `blocks` blocks until no m-set is uncovered, `maxMoves` moves were
// made, or the callback stops it.
AnnealOutcome annealBlocks(const WheelRequest& request, int blocks, std::int64_t maxMoves,
                           const AnnealCallback& callback = {});

struct WheelSearchOutcome {
  std::vector<NumberMask> best;  // the smallest complete wheel found, on points 0..v-1
  std::int64_t moves = 0;
  bool stopped = false;
};

// The wheel search: a first wheel at a generous size, then one block fewer
// after each success (the block whose loss uncovers the fewest m-sets goes),
// each size given `movesPerSize` moves, until a size fails, the lower bound
// is reached, or the callback stops it. The sizes it tries and the moves it
// makes follow from the seed alone; the callback only decides where it stops.
WheelSearchOutcome searchWheel(const WheelRequest& request, std::int64_t movesPerSize,
                               const AnnealCallback& callback = {});

// The same descent from `start` (blocks on points 0..v-1, complete or not:
// it is annealed at its size first).
WheelSearchOutcome improveWheel(const WheelRequest& request, const std::vector<NumberMask>& start,
                                std::int64_t movesPerSize, const AnnealCallback& callback = {});

// The Schönheim lower bound for the covering designs C(v,6,t) (m == t), 1
// for the lotto designs.
int wheelLowerBound(int v, int m, int t);

}  // namespace lotto49
