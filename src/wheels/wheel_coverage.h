#pragma once
// Sets of games as bit masks (bit n - 1 stands for the number n, 1..49), and
// the two exact checks on them: the verifier (does every m-set of the chosen
// numbers meet some game in at least t numbers?) and the coverage report
// (for every m-set, how many numbers does its best game hit?). Both walk the
// m-sets in ascending order, keeping per game the hits of the numbers chosen
// so far, and settle the last number of all m-sets sharing a prefix at once.
#include <array>
#include <cstdint>
#include <vector>

namespace lotto49 {

using NumberMask = std::uint64_t;

inline constexpr NumberMask kAllNumbers = (NumberMask{1} << 49) - 1;

// The mask of the numbers 1..49 in `numbers`.
template <class Range>
NumberMask maskOf(const Range& numbers) {
  NumberMask mask = 0;
  for (const auto n : numbers) mask |= NumberMask{1} << (n - 1);
  return mask;
}

// The number of m-sets of v points.
std::int64_t binomial(int n, int k);

struct CoverageCounts {
  // byBest[h]: the m-sets whose best game hits exactly h of their numbers.
  std::array<std::int64_t, 7> byBest{};
  std::int64_t total = 0;
  // The fewest hits any m-set's best game has: the guarantee that holds.
  int guaranteed = 0;
  // The first m-sets (in ascending order) whose best game hits fewer than
  // the threshold asked for, up to the number asked for.
  std::vector<NumberMask> holes;
  bool operator==(const CoverageCounts&) const = default;
};

struct CoverageQuery {
  NumberMask numbers = kAllNumbers;  // the m-sets are drawn from these
  int m = 6;                         // REQUIRES: 1 <= m <= 6, m <= popcount(numbers)
  int holeBelow = 0;                 // an m-set is a hole when its best hits fewer
  int holesWanted = 5;
  int threads = 1;  // 0: all cores
};

CoverageCounts coverage(const std::vector<NumberMask>& games, const CoverageQuery& query);

// True when every m-set of `numbers` meets some game in at least t numbers.
// REQUIRES: 1 <= t <= m <= 6.
bool verifyWheel(const std::vector<NumberMask>& games, NumberMask numbers, int m, int t);

// The mask of n numbers, the n smallest of `numbers` mapped in order onto
// points 0..: mapping a design on points 0..v-1 onto chosen numbers.
std::vector<NumberMask> mapOntoNumbers(const std::vector<NumberMask>& design,
                                       const std::vector<int>& numbers);

}  // namespace lotto49
