#include "wheels/wheel_constructions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "wheels/shipped_designs.h"

namespace lotto49 {

std::vector<NumberMask> golayOctads() {
  // The binary Golay code of length 23 is cyclic with generator polynomial
  // 1 + x^2 + x^4 + x^5 + x^6 + x^10 + x^11; a parity bit extends it to 24.
  constexpr std::uint32_t generator = 0b110001110101;
  std::vector<NumberMask> octads;
  for (std::uint32_t message = 0; message < (1U << 12); ++message) {
    std::uint32_t word = 0;
    for (int i = 0; i < 12; ++i)
      if ((message >> i & 1) != 0) word ^= generator << i;
    if (std::popcount(word) % 2 != 0) word |= 1U << 23;
    if (std::popcount(word) == 8) octads.push_back(word);
  }
  return octads;
}

std::vector<NumberMask> steiner3_6_22() {
  constexpr NumberMask fixed = NumberMask{3} << 22;
  std::vector<NumberMask> blocks;
  for (NumberMask octad : golayOctads())
    if ((octad & fixed) == fixed) blocks.push_back(octad & ~fixed);
  return blocks;
}

namespace {

// GF(25) as a + b i with i^2 = 2 over GF(5); element a + 5 b.
constexpr int kInfinity = 25;

int add(int x, int y) { return (x % 5 + y % 5) % 5 + 5 * ((x / 5 + y / 5) % 5); }
int mul(int x, int y) {
  const int a = x % 5, b = x / 5, c = y % 5, d = y / 5;
  return (a * c + 2 * b * d) % 5 + 5 * ((a * d + b * c) % 5);
}
int inverse(int x) {
  for (int y = 1; y < 25; ++y)
    if (mul(x, y) == 1) return y;
  return 0;
}

// z -> (alpha z + beta) / (gamma z + delta) on GF(25) + infinity.
int moebius(const std::array<int, 4>& g, int z) {
  const auto [alpha, beta, gamma, delta] = g;
  int num = 0;
  int den = 0;
  if (z == kInfinity) {
    num = alpha;
    den = gamma;
  } else {
    num = add(mul(alpha, z), beta);
    den = add(mul(gamma, z), delta);
  }
  return den == 0 ? kInfinity : mul(num, inverse(den));
}

}  // namespace

std::vector<NumberMask> steiner3_6_26() {
  const std::array<int, 6> subline{0, 1, 2, 3, 4, kInfinity};
  std::vector<NumberMask> blocks;
  for (int alpha = 0; alpha < 25; ++alpha)
    for (int beta = 0; beta < 25; ++beta)
      for (int gamma = 0; gamma < 25; ++gamma)
        for (int delta = 0; delta < 25; ++delta) {
          // alpha delta - beta gamma != 0 (-1 is the element 4).
          if (add(mul(alpha, delta), mul(mul(beta, gamma), 4)) == 0) continue;
          NumberMask block = 0;
          for (int z : subline) block |= NumberMask{1} << moebius({alpha, beta, gamma, delta}, z);
          blocks.push_back(block);
        }
  std::sort(blocks.begin(), blocks.end());
  blocks.erase(std::unique(blocks.begin(), blocks.end()), blocks.end());
  return blocks;
}

std::vector<NumberMask> pairCovering(int v) {
  // Each block leaves out a set of points; a pair misses every block only
  // when it meets every left-out set.
  switch (v) {
    case 7:
      return {0b1111110, 0b1111101, 0b1111011};
    case 8:
      return {0b11111100, 0b11110011, 0b11001111};
    case 9:
      return {0b111111000, 0b111000111, 0b000111111};
    // Left out: {0,1,2,3}, {0,1,4,5}, {2,3,4,5}, {6,7,8,9}; no pair meets all four.
    default:
      return {0b1111110000, 0b1111001100, 0b1111000011, 0b0000111111};
  }
}

std::vector<NumberMask> lotto49TwoRight() {
  std::vector<NumberMask> games;
  int first = 1;
  for (int size : {9, 10, 10, 10, 10}) {
    std::vector<int> part;
    for (int n = first; n < first + size; ++n) part.push_back(n);
    for (NumberMask g : mapOntoNumbers(pairCovering(size), part)) games.push_back(g);
    first += size;
  }
  return games;
}

std::vector<NumberMask> lotto49ThreeRight() {
  std::vector<int> low, high;
  for (int n = 1; n <= 22; ++n) low.push_back(n);
  for (int n = 23; n <= 49; ++n) high.push_back(n);
  std::vector<NumberMask> games = mapOntoNumbers(steiner3_6_22(), low);
  for (NumberMask g : mapOntoNumbers(lotto27FourThree(), high)) games.push_back(g);
  return games;
}

std::vector<NumberMask> derivedSteinerStart(int v, std::uint64_t seed) {
  std::vector<NumberMask> start;
  const NumberMask points = (NumberMask{1} << v) - 1;
  std::uint64_t x = seed * 0x9E3779B97F4A7C15ULL + 1;
  for (NumberMask b : v <= 22 ? steiner3_6_22() : steiner3_6_26()) {
    NumberMask c = b & points;
    while (std::popcount(c) < 6) {
      x = x * 6364136223846793005ULL + 1442695040888963407ULL;
      c |= NumberMask{1} << ((x >> 33) % static_cast<std::uint64_t>(v));
    }
    start.push_back(c);
  }
  std::sort(start.begin(), start.end());
  start.erase(std::unique(start.begin(), start.end()), start.end());
  return start;
}

std::vector<NumberMask> fullSystem(int v) {
  std::vector<NumberMask> games;
  const NumberMask all = (NumberMask{1} << v) - 1;
  // Gosper's walk over the masks of six bits below 2^v, in ascending order.
  for (NumberMask s = 0b111111; s <= all;) {
    games.push_back(s);
    const NumberMask low = s & (NumberMask{0} - s);
    const NumberMask ripple = s + low;
    s = (((ripple ^ s) >> 2) / low) | ripple;
  }
  return games;
}

}  // namespace lotto49
