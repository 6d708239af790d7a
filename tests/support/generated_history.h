#pragma once
// Invented histories for tests and benchmarks that need more draws than a
// hand-written one: reproducible from a seed, every draw valid (six distinct
// winning numbers ascending, a supplementary number distinct from them, or
// the gap 99 from row `firstWithoutSupplementary` on, as in the draws since
// May 2013). Header-only, so that the benchmarks use it without the tests.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <vector>

#include "formats/draw_history.h"

namespace lotto49::testing {

inline DrawHistory generatedHistory(int draws, unsigned seed, int firstWithoutSupplementary = INT_MAX) {
  std::mt19937 rng(seed);
  std::vector<std::int16_t> pool(49);
  for (int n = 0; n < 49; ++n) pool[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(n + 1);
  DrawHistory history;
  history.rows.clear();
  for (int row = 1; row <= draws; ++row) {
    std::shuffle(pool.begin(), pool.end(), rng);
    Draw draw{};
    std::copy_n(pool.begin(), 7, draw.begin());
    std::sort(draw.begin(), draw.begin() + 6);
    if (row >= firstWithoutSupplementary) draw[6] = kGap;
    history.rows.push_back(draw);
  }
  history.rows.push_back(Draw{});
  return history;
}

}  // namespace lotto49::testing
