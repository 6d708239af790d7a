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
// to `frozen`, then starts from `heat` again; or, when `linear`, in a
// straight line from `heat` to 0 over the moves given to each size.
struct AnnealSchedule {
  double heat = 0.6;
  double frozen = 0.05;
  double cooling = 0.99;
  int coolingEvery = 1000;
  bool linear = false;
};

// What the first wheel of a search is made of: random blocks, or as many
// whole translation orbits as fit (wheel_orbits.h) and random blocks for
// the rest.
enum class WheelStart { random, orbits };

struct WheelRequest {
  int v = 12;  // REQUIRES: 6 <= v <= 49, binomial(v, m) within kMaxSearchSets
  int m = 3;   // REQUIRES: 2 <= t <= m <= 6
  int t = 3;
  std::uint64_t seed = 1;
  AnnealSchedule schedule{};
  WheelStart start = WheelStart::random;  // orbits: only where orbitStartFits(v, m)
  int firstSize = 0;                      // the size the search starts at, 0: a generous one
  int fewest = 0;                         // the size the descent stops at, 0: the lower bound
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

// The wheel search: a first wheel (at `firstSize`, given `movesPerSize`
// moves, none when that fails; or at a generous size, given a sixteenth of
// them, blocks added while it is not complete), then one block fewer after
// each success (the block whose loss uncovers the fewest m-sets goes), each
// size given `movesPerSize` moves, until a size fails, `fewest` or the lower
// bound is reached, or the callback stops it. The sizes it tries and the moves it makes follow
// from the seed alone; the callback only decides where it stops.
WheelSearchOutcome searchWheel(const WheelRequest& request, std::int64_t movesPerSize,
                               const AnnealCallback& callback = {});

// The same descent from `start` (blocks on points 0..v-1, complete or not:
// it is annealed at its size first).
WheelSearchOutcome improveWheel(const WheelRequest& request, const std::vector<NumberMask>& start,
                                std::int64_t movesPerSize, const AnnealCallback& callback = {});

// The first wheel of a chain: blocks on points 0..v-1 to improve from, or
// none for the start the request names.
using ChainStart = std::function<std::vector<NumberMask>(std::uint64_t seed)>;

struct ChainOptions {
  int chains = 1;
  int threads = 0;  // 0: the allowed CPUs
  ChainStart start{};
};

// The seed of chain `chain` of a search from `seed` (chain 0: the seed).
std::uint64_t chainSeed(std::uint64_t seed, int chain);

// Independent searches (searchWheel, or improveWheel from the chain's
// start) from the seeds chainSeed(seed, 0), chainSeed(seed, 1), ..., run
// on `threads` threads, each taking the next chain not yet begun; the
// smallest wheel wins, the lowest chain among equals.
// Each chain makes a fixed number of moves, so the winner depends on the
// request alone, not on the threads or the load. The callback is called on
// the calling thread, about ten times a second, with the moves of all
// chains and the best wheel so far; returning false stops all chains, which
// keep the best they found (that wheel then depends on when it stopped).
struct ChainOutcome {
  std::vector<NumberMask> best;
  int chain = -1;  // whose wheel it is, -1: none
  std::int64_t moves = 0;
  bool stopped = false;
};
ChainOutcome searchWheelChains(const WheelRequest& request, std::int64_t movesPerSize,
                               const ChainOptions& options, const AnnealCallback& callback = {});

// The Schönheim lower bound for the covering designs C(v,6,t) (m == t), 1
// for the lotto designs.
int wheelLowerBound(int v, int m, int t);

}  // namespace lotto49
