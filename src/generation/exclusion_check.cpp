#include "generation/exclusion_check.h"

#include <algorithm>
#include <bit>

namespace lotto49 {

namespace {

constexpr int kRowCount = 119;  // rows of subsetsOfSeven

using Binomials = std::array<std::array<std::uint32_t, 7>, 50>;

constexpr Binomials makeBinomials() {
  Binomials b{};
  for (int n = 0; n < 50; ++n) {
    b[static_cast<std::size_t>(n)][0] = 1;
    for (int k = 1; k <= 6; ++k)
      b[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] =
          n == 0 ? 0
                 : b[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k - 1)] +
                       b[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k)];
  }
  return b;
}

// binomial[n][k] = C(n, k). The colex rank of s1 < ... < sk (numbers 1..49)
// is the sum of C(s_i - 1, i); it runs densely over 0 .. C(49, k) - 1.
constexpr Binomials binomial = makeBinomials();

// The k-element sets of candidate positions 0..5, lexicographic.
template <int K>
constexpr auto makePositionSets() {
  constexpr std::size_t count = binomial[6][K];
  std::array<std::array<std::uint8_t, K>, count> sets{};
  std::size_t n = 0;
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

// The exclusion factor of size k (6..2); 0 for any other size.
int exclusionFactor(const ProgramParameters& parameters, int k) {
  switch (k) {
    case 6: return parameters.exclusionFactor6;
    case 5: return parameters.exclusionFactor5;
    case 4: return parameters.exclusionFactor4;
    case 3: return parameters.exclusionFactor3;
    case 2: return parameters.exclusionFactor2;
    default: return 0;
  }
}

}  // namespace

std::size_t ExclusionTest::SixTable::slot(std::uint32_t rank) const {
  std::size_t i = (rank * 2654435761u) & mask;
  while (ranks[i] != 0 && ranks[i] != rank + 1) i = (i + 1) & mask;
  return i;
}

std::size_t ExclusionTest::SixTable::insert(std::uint32_t rank) {
  std::size_t i = slot(rank);
  if (ranks[i] == 0) {
    ranks[i] = rank + 1;
    keys[i] = kNoKey;
    counts[i] = 0;
  }
  return i;
}

std::uint32_t ExclusionTest::SixTable::key(std::uint32_t rank) const {
  if (ranks.empty()) return kNoKey;
  std::size_t i = slot(rank);
  return ranks[i] == 0 ? kNoKey : keys[i];
}

ExclusionTest::ExclusionTest(const DrawHistory& history, const SubsetTables& tables,
                             const ProgramParameters& parameters, int historyOffset,
                             int range) {
  build(history, tables, parameters, historyOffset, range);
}

void ExclusionTest::build(const DrawHistory& history, const SubsetTables& tables,
                          const ProgramParameters& parameters, int historyOffset, int range) {
  const int rowsUsed = std::clamp<int>(parameters.subsetRowCount, 0, kRowCount);

  // Column sets (0-based columns) and sizes of the rows of subsetsOfSeven.
  std::array<std::array<int, 6>, kRowCount> columns{};
  std::array<int, kRowCount> size{};
  for (int r = 0; r < kRowCount; ++r) {
    for (int i = 0; i < 6; ++i) {
      int p = tables.subsetsOfSeven[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)];
      if (p >= 1 && p <= 7) columns[static_cast<std::size_t>(r)][static_cast<std::size_t>(size[static_cast<std::size_t>(r)]++)] = p - 1;
    }
  }

  // A size is tested when one of the first rowsUsed rows has it and its factor
  // can be reached at all (a hit count starts at 1 and only grows).
  std::array<bool, 7> tested{};
  for (int r = 0; r < rowsUsed; ++r) {
    int k = size[static_cast<std::size_t>(r)];
    if (k < 2 || k > 6 || tested[static_cast<std::size_t>(k)]) continue;
    if (exclusionFactor(parameters, k) < 1) continue;
    tested[static_cast<std::size_t>(k)] = true;
    testedSizes_.push_back(k);
  }
  if (testedSizes_.empty() || range <= 0) {
    testedSizes_.clear();
    return;
  }

  std::array<std::vector<std::uint32_t>, 6> counts{};
  for (int k : testedSizes_) {
    if (k == 6) continue;
    std::size_t n = binomial[49][static_cast<std::size_t>(k)];
    keys_[static_cast<std::size_t>(k)].assign(n, kNoKey);
    counts[static_cast<std::size_t>(k)].assign(n, 0);
  }
  if (tested[6]) {
    // At most seven six-column sets per draw; keep the load below one half.
    std::size_t capacity = std::bit_ceil(static_cast<std::size_t>(range) * 14 + 16);
    six_.ranks.assign(capacity, 0);
    six_.keys.assign(capacity, kNoKey);
    six_.counts.assign(capacity, 0);
    six_.mask = static_cast<std::uint32_t>(capacity - 1);
  }

  constexpr std::uint32_t kNoRank = UINT32_MAX;
  std::array<std::uint32_t, kRowCount> rankOf{};
  std::array<int, 7> factor{};
  for (int k = 2; k <= 6; ++k) factor[static_cast<std::size_t>(k)] = exclusionFactor(parameters, k);

  // Newest draw first, so that the counts hold the later draws of the range.
  for (int e = range; e >= 1; --e) {
    const Draw& draw = history.rows[static_cast<std::size_t>(historyOffset + e - 1)];
    bool repeated = false;
    for (int a = 0; a < 7; ++a)
      for (int b = a + 1; b < 7; ++b)
        if (draw[static_cast<std::size_t>(a)] == draw[static_cast<std::size_t>(b)]) repeated = true;

    for (int r = 0; r < kRowCount; ++r) {
      const int k = size[static_cast<std::size_t>(r)];
      std::uint32_t rank = kNoRank;
      if (k >= 2 && k <= 6 && tested[static_cast<std::size_t>(k)]) {
        rank = 0;
        int previous = 0;
        for (int i = 0; i < k; ++i) {
          int v = draw[static_cast<std::size_t>(columns[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)])];
          if (v <= previous || v > 49) {  // not strictly ascending, or no lottery number
            rank = kNoRank;
            break;
          }
          rank += binomial[static_cast<std::size_t>(v) - 1][static_cast<std::size_t>(i) + 1];
          previous = v;
        }
      }
      rankOf[static_cast<std::size_t>(r)] = rank;
    }

    // The rows tested for this draw: does 1 + later occurrences reach the factor?
    for (int r = 0; r < rowsUsed; ++r) {
      const std::uint32_t rank = rankOf[static_cast<std::size_t>(r)];
      if (rank == kNoRank) continue;
      const int k = size[static_cast<std::size_t>(r)];
      const auto key = static_cast<std::uint32_t>(r) * static_cast<std::uint32_t>(range) +
                       static_cast<std::uint32_t>(e - 1);
      if (k == 6) {
        std::size_t i = six_.insert(rank);
        if (1 + static_cast<long>(six_.counts[i]) >= factor[6]) six_.keys[i] = std::min(six_.keys[i], key);
      } else if (1 + static_cast<long>(counts[static_cast<std::size_t>(k)][rank]) >=
                 factor[static_cast<std::size_t>(k)]) {
        auto& slot = keys_[static_cast<std::size_t>(k)][rank];
        slot = std::min(slot, key);
      }
    }

    // This draw now counts as a later draw for the older ones, once per
    // combination, through any column set of the whole size block.
    for (int k : testedSizes_) {
      std::array<std::uint32_t, 35> found{};
      int n = 0;
      for (int r = 0; r < kRowCount; ++r)
        if (size[static_cast<std::size_t>(r)] == k && rankOf[static_cast<std::size_t>(r)] != kNoRank)
          found[static_cast<std::size_t>(n++)] = rankOf[static_cast<std::size_t>(r)];
      if (repeated) {
        std::sort(found.begin(), found.begin() + n);
        n = static_cast<int>(std::unique(found.begin(), found.begin() + n) - found.begin());
      }
      for (int i = 0; i < n; ++i) {
        std::uint32_t rank = found[static_cast<std::size_t>(i)];
        if (k == 6) {
          auto& c = six_.counts[six_.insert(rank)];
          if (c < UINT16_MAX) ++c;
        } else {
          ++counts[static_cast<std::size_t>(k)][rank];
        }
      }
    }
  }

  for (int k : testedSizes_) {
    auto& bits = hasKey_[static_cast<std::size_t>(k)];
    bits.assign((binomial[49][static_cast<std::size_t>(k)] + 63) / 64, 0);
    auto set = [&bits](std::uint32_t rank) { bits[rank >> 6] |= std::uint64_t{1} << (rank & 63); };
    if (k == 6) {
      for (std::size_t i = 0; i < six_.ranks.size(); ++i)
        if (six_.ranks[i] != 0 && six_.keys[i] != kNoKey) set(six_.ranks[i] - 1);
    } else {
      const auto& keys = keys_[static_cast<std::size_t>(k)];
      for (std::size_t rank = 0; rank < keys.size(); ++rank)
        if (keys[rank] != kNoKey) set(static_cast<std::uint32_t>(rank));
    }
  }
}

template <int K>
bool ExclusionTest::rejectsAtSize(const std::array<std::array<std::uint32_t, 7>, 6>& term,
                                  const Game& candidate, Combination& combination) const {
  const std::uint32_t* keys = keys_[K].data();
  std::uint32_t best = kNoKey;
  std::size_t bestSet = 0;
  // Branch-free: hits and misses alternate unpredictably from one candidate
  // to the next. A miss reads entry 0, which is always cached, and is then
  // replaced by kNoKey.
#pragma GCC unroll 20
  for (std::size_t i = 0; i < positionSets<K>.size(); ++i) {
    const auto& set = positionSets<K>[i];
    std::uint32_t rank = 0;
    for (std::size_t j = 0; j < K; ++j) rank += term[set[j]][j + 1];
    const bool hit = hasKey(K, rank);
    std::uint32_t key = keys[hit ? rank : 0];
    key = hit ? key : kNoKey;
    const bool better = key < best;
    best = better ? key : best;
    bestSet = better ? i : bestSet;
  }
  if (best == kNoKey) return false;
  combination = Combination{};
  for (std::size_t j = 0; j < K; ++j) combination[j] = candidate[positionSets<K>[bestSet][j]];
  return true;
}

std::optional<Combination> ExclusionTest::rejection(const Game& candidate) const {
  // term[p][j] = C(c[p] - 1, j): the share of position p in a rank where it
  // is the j-th number of the sub-combination.
  std::array<std::array<std::uint32_t, 7>, 6> term;
  for (std::size_t p = 0; p < 6; ++p) term[p] = binomial[static_cast<std::size_t>(candidate[p] - 1)];

  Combination combination;
  for (int k : testedSizes_) {
    switch (k) {
      case 6: {
        std::uint32_t rank = 0;
        for (std::size_t p = 0; p < 6; ++p) rank += term[p][p + 1];
        if (hasKey(6, rank) && six_.key(rank) != kNoKey) return candidate;
        break;
      }
      case 5:
        if (rejectsAtSize<5>(term, candidate, combination)) return combination;
        break;
      case 4:
        if (rejectsAtSize<4>(term, candidate, combination)) return combination;
        break;
      case 3:
        if (rejectsAtSize<3>(term, candidate, combination)) return combination;
        break;
      case 2:
        if (rejectsAtSize<2>(term, candidate, combination)) return combination;
        break;
      default: break;
    }
  }
  return std::nullopt;
}

}  // namespace lotto49
