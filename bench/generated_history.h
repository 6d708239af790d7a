#pragma once
// Invented histories for the benchmarks: reproducible from a seed, valid draws
// only (six distinct winning numbers ascending, a supplementary number
// distinct from them).
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "formats/draw_history.h"
#include "formats/program_parameters.h"

namespace lotto49::bench {

inline DrawHistory generatedHistory(int count, unsigned seed) {
  std::mt19937 rng(seed);
  DrawHistory history;
  history.rows.clear();
  std::vector<std::int16_t> pool(49);
  for (int n = 0; n < 49; ++n) pool[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(n + 1);
  for (int i = 0; i < count; ++i) {
    std::shuffle(pool.begin(), pool.end(), rng);
    Draw d{};
    std::copy_n(pool.begin(), 7, d.begin());
    std::sort(d.begin(), d.begin() + 6);
    history.rows.push_back(d);
  }
  history.rows.push_back(Draw{});
  return history;
}

// The same, but with `gaps` the newest third of the draws carry the gap 99
// in the seventh field, as every draw since May 2013 does.
inline DrawHistory historyForBenchmark(int count, unsigned seed, bool gaps) {
  DrawHistory history = generatedHistory(count, seed);
  if (gaps)
    for (int i = count - count / 3; i < count; ++i) history.rows[static_cast<std::size_t>(i)][6] = kGap;
  return history;
}

}  // namespace lotto49::bench
