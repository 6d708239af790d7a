#pragma once
// The k-subsets of a set of points, as masks.
#include <bit>

#include "wheels/wheel_coverage.h"

namespace lotto49 {

// Calls f(acc | s) for every k-subset s of `set`, smallest points first.
template <class F>
void forEachSubset(NumberMask set, int k, NumberMask acc, const F& f) {
  if (k == 0) {
    f(acc);
    return;
  }
  for (NumberMask s = set; std::popcount(s) >= k; s &= s - 1)
    forEachSubset(s & (s - 1), k - 1, acc | (s & (NumberMask{0} - s)), f);
}

}  // namespace lotto49
