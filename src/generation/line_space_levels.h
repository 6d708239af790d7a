#pragma once
// The loops of the walks over all lines, from the largest number x6 down to
// the second smallest x2: the words of rejecting combinations that each
// level adds, shared by the count without filters and the filtered count.
// Everything here is inline, so that each copy of a walk (portable,
// popcount, AVX-512) compiles it with its own instructions.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "generation/combination_rank.h"

namespace lotto49::line_walk {

constexpr std::uint64_t bit(int n) { return std::uint64_t{1} << n; }
constexpr std::uint64_t bitOf(std::uint64_t word, int n) { return (word >> n) & 1; }

// The words of one level of the loops: for the numbers fixed so far (the
// larger ones), `all[k]` is 1 when they hold a rejecting combination of k
// numbers, and `below[k]` has bit y for each smaller number y that would
// complete one with k - 1 of them.
struct Level {
  std::array<std::uint64_t, 7> all{};
  std::array<std::uint64_t, 7> below{};
  // The level after fixing the next smaller number y: a combination that y
  // completes now lies among the fixed numbers. The caller adds to `below`
  // the words of the combinations that hold y.
  Level with(int y) const {
    Level next;
    for (std::size_t k = 2; k <= 6; ++k) {
      next.all[k] = all[k] | bitOf(below[k], y);
      next.below[k] = below[k];
    }
    return next;
  }
};

// The rejection tables of a LineSpace, read in place.
struct Tables {
  const std::uint64_t* n2;
  const std::uint64_t* n3;
  const std::uint64_t* n4;
  const std::uint64_t* n5;
  const std::uint32_t* sixRanks;
  const std::uint64_t* sixWords;
  std::size_t sixCount;
};

// The first six-number entry of the lines whose two largest numbers are x6
// and x5: the loops meet the ranks in ascending order from there.
inline std::size_t firstSixEntry(const Tables& t, int x6, int x5) {
  return static_cast<std::size_t>(
      std::lower_bound(t.sixRanks, t.sixRanks + t.sixCount, rankTerm(x6, 5) + rankTerm(x5, 4)) - t.sixRanks);
}

// The level with x6 and x5 fixed.
inline Level pairLevel(const Tables& t, int x6, int x5) {
  Level l6;
  l6.below[2] = t.n2[x6 - 1];
  Level l5 = l6.with(x5);
  l5.below[2] |= t.n2[x5 - 1];
  l5.below[3] |= t.n3[(x5 - 1) + rankTerm(x6, 2)];
  return l5;
}

// The level of `l5` with x4 fixed too.
inline Level fourthLevel(const Tables& t, const Level& l5, int x4, int x5, int x6) {
  Level l4 = l5.with(x4);
  const std::uint32_t t4 = x4 - 1;
  l4.below[2] |= t.n2[t4];
  l4.below[3] |= t.n3[t4 + rankTerm(x5, 2)] | t.n3[t4 + rankTerm(x6, 2)];
  l4.below[4] |= t.n4[t4 + rankTerm(x5, 2) + rankTerm(x6, 3)];
  return l4;
}

// The level of `l4` with x3 fixed too.
inline Level thirdLevel(const Tables& t, const Level& l4, int x3, int x4, int x5, int x6) {
  Level l3 = l4.with(x3);
  const std::uint32_t t3 = x3 - 1;
  l3.below[2] |= t.n2[t3];
  l3.below[3] |= t.n3[t3 + rankTerm(x4, 2)] | t.n3[t3 + rankTerm(x5, 2)] | t.n3[t3 + rankTerm(x6, 2)];
  l3.below[4] |= t.n4[t3 + rankTerm(x4, 2) + rankTerm(x5, 3)] | t.n4[t3 + rankTerm(x4, 2) + rankTerm(x6, 3)] |
                 t.n4[t3 + rankTerm(x5, 2) + rankTerm(x6, 3)];
  l3.below[5] |= t.n5[t3 + rankTerm(x4, 2) + rankTerm(x5, 3) + rankTerm(x6, 4)];
  return l3;
}

// The second smallest number x2 with the four above it: the words of the
// combinations {x2} + V lie side by side for consecutive x2 (index x2 - 1),
// and the six-number ranks of x2 are `six5` + x2 - 1.
struct SecondWords {
  std::array<const std::uint64_t*, 4> p3;
  std::array<const std::uint64_t*, 6> p4;
  std::array<const std::uint64_t*, 4> p5;
  std::uint32_t six5;
};

// The numbers 1..49 but `removed` (numbers outside 1..49 remove nothing),
// bit n for the number n.
template <class Numbers>
std::uint64_t numbersKept(const Numbers& removed) {
  std::uint64_t keep = 0;
  for (int n = 1; n <= 49; ++n) keep |= bit(n);
  for (const auto n : removed)
    if (n >= 1 && n <= 49) keep &= ~bit(n);
  return keep;
}

// Answers kept for every line, bit by bit, per pair of the two largest
// numbers x6, x5: the lines below them by colex rank, x1 = 1 .. x2 - 1 of
// each x2 in a row from bit rankTerm(x2, 2) + rankTerm(x3, 3) +
// rankTerm(x4, 4). The words of a pair: its C(x5 - 1, 4) lines, and eight
// words more, as the AVX-512 walk reads eight words from the first of
// eight x2.
inline std::size_t keptWordsOf(int x5) { return rankTerm(x5, 4) / 64 + 2 + 8; }

// `passing` (bit x1 for x1 = 1 .. x2 - 1) kept from bit `first` on.
inline void keepAnswer(std::uint64_t* words, std::uint32_t first, std::uint64_t passing) {
  const std::uint64_t bits = passing >> 1;  // x1 = 1 at bit 0
  const std::uint32_t at = first % 64;
  words[first / 64] |= bits << at;
  if (at != 0) words[first / 64 + 1] |= bits >> (64 - at);
}

// The kept answer for x1 = 1 .. x2 - 1 from bit `first` on, bit x1 as the walk reads it.
inline std::uint64_t keptAnswer(const std::uint64_t* words, std::uint32_t first, int x2) {
  const std::uint32_t at = first % 64;
  std::uint64_t bits = words[first / 64] >> at;
  if (at != 0) bits |= words[first / 64 + 1] << (64 - at);
  return (bits << 1) & (bit(x2) - 2);
}

inline SecondWords secondWords(const Tables& t, int x3, int x4, int x5, int x6) {
  return {
      .p3 = {t.n3 + rankTerm(x3, 2), t.n3 + rankTerm(x4, 2), t.n3 + rankTerm(x5, 2), t.n3 + rankTerm(x6, 2)},
      .p4 = {t.n4 + rankTerm(x3, 2) + rankTerm(x4, 3), t.n4 + rankTerm(x3, 2) + rankTerm(x5, 3),
             t.n4 + rankTerm(x3, 2) + rankTerm(x6, 3), t.n4 + rankTerm(x4, 2) + rankTerm(x5, 3),
             t.n4 + rankTerm(x4, 2) + rankTerm(x6, 3), t.n4 + rankTerm(x5, 2) + rankTerm(x6, 3)},
      .p5 = {t.n5 + rankTerm(x3, 2) + rankTerm(x4, 3) + rankTerm(x5, 4),
             t.n5 + rankTerm(x3, 2) + rankTerm(x4, 3) + rankTerm(x6, 4),
             t.n5 + rankTerm(x3, 2) + rankTerm(x5, 3) + rankTerm(x6, 4),
             t.n5 + rankTerm(x4, 2) + rankTerm(x5, 3) + rankTerm(x6, 4)},
      .six5 = rankTerm(x3, 2) + rankTerm(x4, 3) + rankTerm(x5, 4) + rankTerm(x6, 5)};
}

}  // namespace lotto49::line_walk
