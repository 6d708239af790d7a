#pragma once
// A structured first wheel: whole orbits of blocks under the translations of
// the points. The points 0..v-1 are the vectors of k digits base r, v = r^k
// with r as small as it can be (27 = 3^3: the space of three digits base
// 3; a v that is no power: the cyclic group, r = v, k = 1), and a
// translation adds a vector digit by digit mod r. A translation maps every
// block onto a block and every m-set onto an m-set, so an orbit of blocks
// covers an orbit of m-sets when one of its blocks covers the orbit's first
// m-set: the m-set orbits (650 for v = 27, m = 4) stand for all the m-sets
// (17 550). A local search picks the block orbits that leave the fewest
// m-set orbits uncovered; the annealing then finishes the wheel from there.
#include <cstdint>
#include <vector>

#include "wheels/wheel_coverage.h"

namespace lotto49 {

// The radix r of the points of v: the smallest r >= 2 with v a power of r.
int translationRadix(int v);

// The point p moved by the translation `by` (both 0..v-1).
int translatePoint(int p, int by, int radix);

// Whether the orbit tables of the request fit (a second, a few megabytes).
bool orbitStartFits(int v, int m);

struct OrbitStart {
  std::vector<NumberMask> blocks;  // the chosen orbits, v blocks each, on points 0..v-1
  int uncoveredOrbits = 0;         // the m-set orbits no block covers
  std::int64_t uncoveredSets = 0;  // their m-sets
};

// `orbits` orbits of v distinct blocks each, chosen from the seed in
// `steps` steps: one chosen orbit is replaced by one that covers an
// uncovered m-set orbit, a worse choice taken with the probability
// exp(-growth / temperature), the temperature falling in a straight line
// from 2 to 0.05. The best choice met is kept.
// REQUIRES: orbitStartFits(v, m), 2 <= t <= m <= 6, orbits >= 0.
OrbitStart orbitStart(int v, int m, int t, int orbits, std::uint64_t seed, std::int64_t steps);

}  // namespace lotto49
