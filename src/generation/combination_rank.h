#pragma once
// Colex ranks of combinations of the numbers 1..49: s1 < ... < sk has the
// rank C(s1 - 1, 1) + C(s2 - 1, 2) + ... + C(sk - 1, k), which runs densely
// over 0 .. C(49, k) - 1. Combinations in colex order compare their largest
// numbers first, so the combinations that share their k - 1 largest numbers
// stand side by side, ordered by their smallest.
#include <array>
#include <cstdint>

namespace lotto49 {

using Binomials = std::array<std::array<std::uint32_t, 7>, 50>;

constexpr Binomials makeBinomials() {
  Binomials b{};
  for (std::size_t n = 0; n < 50; ++n) {
    b[n][0] = 1;
    for (std::size_t k = 1; k <= 6; ++k) b[n][k] = n == 0 ? 0 : b[n - 1][k - 1] + b[n - 1][k];
  }
  return b;
}

// binomial[n][k] = C(n, k) for n = 0..49, k = 0..6.
inline constexpr Binomials binomial = makeBinomials();

// C(49, k): how many combinations of k numbers there are.
constexpr std::uint32_t combinationCount(int k) { return binomial[49][static_cast<std::size_t>(k)]; }

// The share of number n as the i-th smallest (1-based) of a combination.
constexpr std::uint32_t rankTerm(int number, int i) {
  return binomial[static_cast<std::size_t>(number - 1)][static_cast<std::size_t>(i)];
}

}  // namespace lotto49
