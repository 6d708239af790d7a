/*
 * Builds a first wheel from whole orbits of blocks under the translations of the points.
 * orbitStart first numbers the m-set orbits, then lists the full block orbits with a bit row of
 * the m-set orbits they cover. An annealing over those rows swaps one chosen orbit at a time, and
 * the best choice is unfolded into single blocks at the end. Sets are bit masks throughout, and
 * Ranks turns an m-set into its index in the orbit table. Callers check orbitStartFits first,
 * since the tables grow quickly with v and m.
 */
#include "wheels/wheel_orbits.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>

#include "wheels/wheel_random.h"
#include "wheels/wheel_subsets.h"

namespace lotto49 {

namespace {

constexpr std::int64_t kMostSets = 1'000'000;
// Bounds the bit table of block orbits by m-set orbits, 8 MB at the limit. v = 27 with m = 5 needs
// about 10 964 * 2 991 = 33 million bits and fits; m = 6 needs about 120 million and does not.
constexpr std::int64_t kMostTableBits = 64'000'000;

// The next set of as many points (the next larger number with as many bits).
// REQUIRES: s != 0, s < 2^63.
NumberMask nextSet(NumberMask s) {
  const NumberMask filled = s | (s - 1);  // the trailing zeros set too
  const NumberMask free = ~filled & (filled + 1);
  // The lowest run of ones gives its top bit to the next place up and the rest slide to the
  // bottom: 0110 gives filled 0111, free 1000, and 1000 | (0111 >> 2) = 1001.
  return (filled + 1) | ((free - 1) >> (std::countr_zero(s) + 1));
}

// The translations of v points as a table, so that moving a set costs one lookup per point and no
// digit arithmetic.
class Translations {
 public:
  explicit Translations(int v) : v_(v), moved_(static_cast<std::size_t>(v) * static_cast<std::size_t>(v)) {
    const int radix = translationRadix(v);
    for (int by = 0; by < v; ++by)
      for (int p = 0; p < v; ++p)
        moved_[index(by, p)] = static_cast<std::uint8_t>(translatePoint(p, by, radix));
  }
  NumberMask image(NumberMask set, int by) const {
    NumberMask out = 0;
    for (; set != 0; set &= set - 1) out |= NumberMask{1} << moved_[index(by, std::countr_zero(set))];
    return out;
  }
  // The least set of the orbit of `set`, and whether the orbit is full (v
  // distinct sets).
  NumberMask least(NumberMask set, bool& full) const {
    NumberMask best = set;
    full = true;
    for (int by = 1; by < v_; ++by) {
      const NumberMask i = image(set, by);
      // A set that some translation other than 0 maps onto itself has fewer than v distinct
      // images, so its orbit is not full.
      full = full && i != set;
      best = std::min(best, i);
    }
    return best;
  }
  int size() const { return v_; }

 private:
  std::size_t index(int by, int p) const {
    return static_cast<std::size_t>(by) * static_cast<std::size_t>(v_) + static_cast<std::size_t>(p);
  }
  int v_;
  std::vector<std::uint8_t> moved_;
};

// The place of a set among those of as many points in the order of nextSet.
class Ranks {
 public:
  Ranks() {
    for (int n = 0; n <= 49; ++n)
      for (int k = 0; k <= 6; ++k) binom_[n][k] = binomial(n, k);
  }
  // Adds C(p, i) for the i-th smallest point p: {1, 2, 4} gives 1 + 1 + 4 = 6, after the six
  // 3-sets that come before it. The sum needs C(p, i) = 0 for p < i, so that {0, 1, 2} has rank 0.
  std::int64_t operator()(NumberMask set) const {
    std::int64_t r = 0;
    int i = 1;
    for (; set != 0; set &= set - 1) r += binom_[std::countr_zero(set)][i++];
    return r;
  }

 private:
  std::int64_t binom_[50][7]{};
};

}  // namespace

// Tries the radices upwards, so 16 gives 2 and not 4. For 27 the powers of 2 jump from 16 to 32,
// then 3, 9, 27 hits.
int translationRadix(int v) {
  for (int r = 2; r < v; ++r) {
    int power = r;
    while (power < v) power *= r;
    if (power == v) return r;
  }
  return v;
}

int translatePoint(int p, int by, int radix) {
  int out = 0;
  for (int place = 1; p > 0 || by > 0; place *= radix, p /= radix, by /= radix)
    out += (p % radix + by % radix) % radix * place;
  return out;
}

bool orbitStartFits(int v, int m) {
  // With six points there is one block, which every translation maps onto itself, so no full orbit
  // exists.
  if (v < 7 || v > 49) return false;
  const std::int64_t blocks = binomial(v, 6);
  const std::int64_t sets = binomial(v, m);
  return blocks <= kMostSets && sets <= kMostSets && (blocks / v + 1) * (sets / v + 1) <= kMostTableBits;
}

OrbitStart orbitStart(int v, int m, int t, int orbits, std::uint64_t seed, std::int64_t steps) {
  OrbitStart out;
  const Translations group(v);
  const Ranks rankOf;
  const NumberMask all = (NumberMask{1} << v) - 1;
  // The m-set orbits by their least set, and the orbit of every m-set.
  std::vector<NumberMask> firstSets;
  std::vector<std::int64_t> orbitSizes;
  std::vector<std::int32_t> orbitOf(static_cast<std::size_t>(binomial(v, m)), -1);
  // The sets come in ascending order, so the first one without an orbit is the least of its orbit.
  for (NumberMask s = (NumberMask{1} << m) - 1; s != 0 && s <= all; s = nextSet(s)) {
    if (orbitOf[static_cast<std::size_t>(rankOf(s))] >= 0) continue;
    const auto id = static_cast<std::int32_t>(firstSets.size());
    firstSets.push_back(s);
    std::int64_t size = 0;
    for (int by = 0; by < v; ++by) {
      std::int32_t& o = orbitOf[static_cast<std::size_t>(rankOf(group.image(s, by)))];
      // Counts an image the first time it is met, so a short orbit gets its true size: {0, 4, 8}
      // on 12 points repeats after four translations and counts 4, not 12.
      size += o < 0;
      o = id;
    }
    orbitSizes.push_back(size);
  }
  const std::size_t sets = firstSets.size();
  const std::size_t words = (sets + 63) / 64;
  // The full block orbits by their least block, each with the m-set orbits
  // it covers.
  std::vector<NumberMask> firstBlocks;
  std::vector<std::uint64_t> covers;
  for (NumberMask b = (NumberMask{1} << 6) - 1; b != 0 && b <= all; b = nextSet(b)) {
    bool full = false;
    // Keeps one representative per full orbit. The ascending order of firstBlocks is what the
    // binary search in the annealing relies on.
    if (group.least(b, full) != b || !full) continue;
    firstBlocks.push_back(b);
    covers.resize(covers.size() + words, 0);
    std::uint64_t* row = &covers[covers.size() - words];
    // An m-set is covered when it shares j >= t points with the block: j come from b and the other
    // m - j from outside. It marks its whole orbit.
    for (int j = t; j <= m; ++j)
      forEachSubset(b, j, 0, [&](NumberMask x) {
        forEachSubset(all & ~b, m - j, x, [&](NumberMask s) {
          const auto o = static_cast<std::size_t>(orbitOf[static_cast<std::size_t>(rankOf(s))]);
          row[o / 64] |= std::uint64_t{1} << (o % 64);
        });
      });
  }
  if (orbits <= 0 || firstBlocks.empty()) {
    out.uncoveredOrbits = static_cast<int>(sets);
    out.uncoveredSets = binomial(v, m);
    return out;
  }

  WheelRandom random(seed);
  // How many chosen block orbits cover each m-set orbit; uncovered is the number of zeros in it
  // and changes in take alone.
  std::vector<int> count(sets, 0);
  int uncovered = static_cast<int>(sets);
  const auto take = [&](std::size_t orbit, int sign) {
    const std::uint64_t* row = &covers[orbit * words];
    for (std::size_t w = 0; w < words; ++w)
      for (std::uint64_t bits = row[w]; bits != 0; bits &= bits - 1) {
        int& c = count[w * 64 + static_cast<std::size_t>(std::countr_zero(bits))];
        if (sign > 0 && c++ == 0) --uncovered;
        if (sign < 0 && --c == 0) ++uncovered;
      }
  };
  std::vector<std::size_t> chosen;
  const auto isChosen = [&](std::size_t orbit) {
    return std::find(chosen.begin(), chosen.end(), orbit) != chosen.end();
  };
  // The number of existing orbits caps the loop, which would otherwise draw for ever once all are
  // chosen. A repeated orbit is drawn again, as it would cover nothing new.
  while (static_cast<int>(chosen.size()) < std::min<int>(orbits, static_cast<int>(firstBlocks.size()))) {
    const auto orbit = static_cast<std::size_t>(random.below(firstBlocks.size()));
    if (isChosen(orbit)) continue;
    chosen.push_back(orbit);
    take(orbit, +1);
  }
  std::vector<std::size_t> best = chosen;
  int fewest = uncovered;
  std::vector<std::size_t> open;
  for (std::int64_t step = 0; step < steps && uncovered > 0; ++step) {
    // The added 0.05 keeps the divisor above zero. A growth of 1 passes with probability exp(-1 /
    // 2.05), about 0.61, at the start and almost never at the end.
    const double temperature = 2.0 * (1.0 - static_cast<double>(step) / static_cast<double>(steps)) + 0.05;
    open.clear();
    for (std::size_t q = 0; q < sets; ++q)
      if (count[q] == 0) open.push_back(q);
    const NumberMask target = firstSets[open[random.below(open.size())]];
    // A block meeting the target in t points, and its orbit when full.
    NumberMask block = 0;
    // The value firstBlocks.size() means that no orbit has been found yet. Blocks with short
    // orbits are drawn again, up to 100 times.
    std::size_t orbit = firstBlocks.size();
    for (int tries = 0; tries < 100 && orbit == firstBlocks.size(); ++tries) {
      block = 0;
      while (std::popcount(block) < t) block |= NumberMask{1} << random.pointOf(target & ~block);
      while (std::popcount(block) < 6) block |= NumberMask{1} << random.pointOf(all & ~target & ~block);
      bool full = false;
      const NumberMask least = group.least(block, full);
      if (!full) continue;
      // The least set of a full orbit is in firstBlocks, so the search hits it exactly.
      orbit = static_cast<std::size_t>(std::lower_bound(firstBlocks.begin(), firstBlocks.end(), least) -
                                       firstBlocks.begin());
    }
    if (orbit == firstBlocks.size() || isChosen(orbit)) continue;
    const std::size_t i = static_cast<std::size_t>(random.below(chosen.size()));
    const int before = uncovered;
    // The swap is carried out to measure its growth and taken back if it is refused.
    take(chosen[i], -1);
    take(orbit, +1);
    const int growth = uncovered - before;
    if (growth > 0 && random.unit() >= std::exp(-growth / temperature)) {
      take(orbit, -1);
      take(chosen[i], +1);
      continue;
    }
    chosen[i] = orbit;
    if (uncovered < fewest) {
      fewest = uncovered;
      best = chosen;
    }
  }

  // The counts belong to the last choice, which may be worse than the best one, so they are
  // rebuilt from the best.
  std::fill(count.begin(), count.end(), 0);
  uncovered = static_cast<int>(sets);
  for (std::size_t orbit : best) {
    take(orbit, +1);
    for (int by = 0; by < v; ++by) out.blocks.push_back(group.image(firstBlocks[orbit], by));
  }
  out.uncoveredOrbits = uncovered;
  for (std::size_t q = 0; q < sets; ++q)
    if (count[q] == 0) out.uncoveredSets += orbitSizes[q];
  return out;
}

}  // namespace lotto49
