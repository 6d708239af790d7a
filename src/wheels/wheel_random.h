#pragma once
// The generator of the wheel search: splitmix64, small, fast and the same on
// every platform, unlike the distributions of <random>.
#include <bit>
#include <cstdint>

#include "wheels/wheel_coverage.h"

namespace lotto49 {

class WheelRandom {
 public:
  explicit WheelRandom(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // 0..n-1. REQUIRES: n > 0.
  std::uint64_t below(std::uint64_t n) {
    return static_cast<std::uint64_t>((static_cast<unsigned __int128>(next()) * n) >> 64);
  }
  double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
  // A point of `set` at random. REQUIRES: set != 0.
  int pointOf(NumberMask set) {
    auto k = below(static_cast<std::uint64_t>(std::popcount(set)));
    for (; k > 0; --k) set &= set - 1;
    return std::countr_zero(set);
  }

 private:
  std::uint64_t state_;
};

}  // namespace lotto49
