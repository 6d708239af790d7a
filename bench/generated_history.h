#pragma once
// The invented histories of the tests, for the benchmarks.
#include "support/generated_history.h"

namespace lotto49::bench {

inline DrawHistory generatedHistory(int count, unsigned seed) {
  return testing::generatedHistory(count, seed);
}

// With `gaps` the newest third of the draws carry the gap 99 in the seventh
// field, as every draw since May 2013 does.
inline DrawHistory historyForBenchmark(int count, unsigned seed, bool gaps) {
  return testing::generatedHistory(count, seed, gaps ? count - count / 3 + 1 : INT_MAX);
}

}  // namespace lotto49::bench
