/*
 * Decides whether a candidate game contains a combination that rejects it, and returns that
 * combination. The constructor has the rejecting combinations of the history range found and
 * stores them as keys by size; rejection then only looks ranks up. For a candidate, the rank
 * shares of its six numbers are computed once, and the ranks of its sub-combinations are sums of
 * these shares. The sizes are tried in the order of testedSizes_, and the first one with a hit
 * ends the search.
 */
#include "generation/exclusion_check.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "generation/combination_rank.h"

namespace lotto49 {

namespace {

// The k-element sets of candidate positions 0..5, lexicographic.
template <int K>
constexpr auto makePositionSets() {
  constexpr std::size_t count = binomial[6][K];
  std::array<std::array<std::uint8_t, K>, count> sets{};
  std::size_t n = 0;
  // Masks in counting order are not lexicographic: for K = 2 the mask 6, positions 1 and 2, comes
  // before the mask 9, positions 0 and 3. Hence the sort afterwards.
  for (unsigned mask = 0; mask < 64; ++mask) {
    if (std::popcount(mask) != K) continue;
    int j = 0;
    for (std::uint8_t p = 0; p < 6; ++p)
      if (mask & (1u << p)) sets[n][static_cast<std::size_t>(j++)] = p;
    ++n;
  }
  // Insertion sort into lexicographic order (constexpr-friendly).
  for (std::size_t i = 1; i < count; ++i)
    for (std::size_t j = i; j > 0 && sets[j] < sets[j - 1]; --j) std::swap(sets[j], sets[j - 1]);
  return sets;
}

template <int K>
constexpr auto positionSets = makePositionSets<K>();

// term[p][j] = C(c[p] - 1, j): the share of candidate position p in a rank
// where it is the j-th number of the sub-combination.
using Terms = std::array<std::array<std::uint32_t, 7>, 6>;

// The K-number sub-combination of the candidate with the smallest key, if
// any rejects. Branch-free over the position sets: hits and misses
// alternate unpredictably.
template <int K, bool Compacted = false>
[[gnu::always_inline]] inline bool firstAtSize(const Terms& term, const Game& candidate,
                                               const RejectingKeys& keys, Combination& combination) {
  // kNoKey stands for "does not reject" and must be larger than every real key, since a set is
  // taken only when its key is strictly smaller. On equal keys the earlier position set stays.
  std::uint32_t best = RejectingKeys::kNoKey;
  std::size_t bestSet = 0;
#pragma GCC unroll 20
  for (std::size_t i = 0; i < positionSets<K>.size(); ++i) {
    const auto& set = positionSets<K>[i];
    std::uint32_t rank = 0;
    for (std::size_t j = 0; j < K; ++j) rank += term[set[j]][j + 1];
    std::uint32_t k;
    // The kind of lookup is fixed at compile time to keep a branch out of the loop; the caller
    // must pass the flag that matches keys.compacted().
    if constexpr (Compacted) {
      k = keys.keyOf(rank);
    } else {
      k = keys.key<K>(rank);
    }
    const bool better = k < best;
    best = better ? k : best;
    bestSet = better ? i : bestSet;
  }
  if (best == RejectingKeys::kNoKey) return false;
  // Only K places are filled below, so the rest must not keep old values.
  combination = Combination{};
  for (std::size_t j = 0; j < K; ++j) combination[j] = candidate[positionSets<K>[bestSet][j]];
  return true;
}

std::optional<Combination> rejectionOf(const std::vector<int>& sizes,
                                       const std::array<RejectingKeys, 7>& keys, const Game& candidate) {
  Terms term;
  // The numbers must lie in 1..49, as number - 1 is the index, and must ascend for the sums to be
  // colex ranks. With 5 and 12 in the first two places, that pair has the rank C(4, 1) + C(11, 2)
  // = 4 + 55 = 59.
  for (std::size_t p = 0; p < 6; ++p) term[p] = binomial[static_cast<std::size_t>(candidate[p] - 1)];

  Combination combination;
  for (int k : sizes) {
    switch (k) {
      // Six of six is a single set, the candidate itself, so one lookup replaces the search for
      // the smallest key.
      case 6: {
        std::uint32_t rank = 0;
        for (std::size_t p = 0; p < 6; ++p) rank += term[p][p + 1];
        if (keys[6].key<6>(rank) != RejectingKeys::kNoKey) return candidate;
        break;
      }
      case 5:
        if (keys[5].compacted() ? firstAtSize<5, true>(term, candidate, keys[5], combination)
                                : firstAtSize<5>(term, candidate, keys[5], combination))
          return combination;
        break;
      case 4:
        if (keys[4].compacted() ? firstAtSize<4, true>(term, candidate, keys[4], combination)
                                : firstAtSize<4>(term, candidate, keys[4], combination))
          return combination;
        break;
      case 3:
        if (firstAtSize<3>(term, candidate, keys[3], combination)) return combination;
        break;
      case 2:
        if (firstAtSize<2>(term, candidate, keys[2], combination)) return combination;
        break;
      default:
        break;
    }
  }
  return std::nullopt;
}

}  // namespace

ExclusionTest::ExclusionTest(const DrawHistory& history, const SubsetTables& tables,
                             const ProgramParameters& parameters, int historyOffset, int range) {
  // The callback files each set it is handed under its size while the search runs; the sizes to
  // test are known only when the search returns.
  testedSizes_ = findRejectingCombinations(
      history, tables, parameters, historyOffset, range, [this](RejectingSet& combinations) {
        keys_[static_cast<std::size_t>(combinations.size)].assign(combinations);
      });
}

std::optional<Combination> ExclusionTest::rejection(const Game& candidate) const {
  return rejectionOf(testedSizes_, keys_, candidate);
}

}  // namespace lotto49
