/*
 * Decides by plain nested loops whether a candidate is rejected, as a reference result for
 * comparison. Each table row picks columns of a draw, and the picked numbers are compared with the
 * candidate at the position sets of the same size. A match starts a count of the later draws that
 * yield the same selection. The first count to equal the factor of that size ends the search, so
 * the loop order decides which combination is returned.
 */
#include "oracle/exclusion_oracle.h"

#include <array>
#include <cstdint>

namespace lotto49::oracle {

namespace {

// Number of non-zero entries of row r (1-based) of subsetsOfSeven.
int rowSize(const SubsetTables& tables, int r) {
  int k = 0;
  for (std::int16_t p : tables.subsetsOfSeven[static_cast<std::size_t>(r - 1)])
    if (p != 0) ++k;
  return k;
}

// The selection of draw row d for row r of subsetsOfSeven.
std::array<std::int16_t, 6> selection(const DrawHistory& history, const SubsetTables& tables, int d, int r,
                                      int k) {
  // Places from k on stay 0, so selections of one size can be compared as whole arrays, order
  // included.
  std::array<std::int16_t, 6> s{};
  const auto& columns = tables.subsetsOfSeven[static_cast<std::size_t>(r - 1)];
  for (int i = 0; i < k; ++i)
    s[static_cast<std::size_t>(i)] = history.at(d, columns[static_cast<std::size_t>(i)]);
  return s;
}

// Positions are 1-based: the set {1, 3} compares c[0] with s[0] and c[2] with s[1].
template <std::size_t Rows, std::size_t K>
bool matchesSomePositionSet(const std::array<std::array<std::int16_t, K>, Rows>& positionSets, const Game& c,
                            const std::array<std::int16_t, 6>& s) {
  for (const auto& p : positionSets) {
    bool all = true;
    for (std::size_t i = 0; i < K; ++i)
      if (c[static_cast<std::size_t>(p[i] - 1)] != s[i]) {
        all = false;
        break;
      }
    if (all) return true;
  }
  return false;
}

bool matches(const SubsetTables& tables, const Game& c, const std::array<std::int16_t, 6>& s, int k) {
  switch (k) {
    case 6:
      for (std::size_t i = 0; i < 6; ++i)
        if (c[i] != s[i]) return false;
      return true;
    case 5:
      return matchesSomePositionSet(tables.fiveOfSix, c, s);
    case 4:
      return matchesSomePositionSet(tables.fourOfSix, c, s);
    case 3:
      return matchesSomePositionSet(tables.threeOfSix, c, s);
    case 2:
      return matchesSomePositionSet(tables.twoOfSix, c, s);
    default:
      return false;
  }
}

// First and last row (1-based) of the size-k block of subsetsOfSeven.
std::pair<int, int> blockOf(const SubsetTables& tables, int k) {
  int first = 0;
  int last = 0;
  for (int r = 1; r <= 119; ++r)
    if (rowSize(tables, r) == k) {
      if (first == 0) first = r;
      last = r;
    }
  return {first, last};
}

}  // namespace

// Other sizes get 0, which a hit count starting at 1 never equals.
int literalFactor(const ProgramParameters& parameters, int k) {
  return k >= 2 && k <= 6 ? parameters.exclusionFactors[k] : 0;
}

std::optional<Combination> literalExclusionTest(const DrawHistory& history, const SubsetTables& tables,
                                                const ProgramParameters& parameters, int historyOffset,
                                                int range, const Game& candidate) {
  const int drawCount = history.drawCount();
  for (int r = 1; r <= parameters.subsetRowCount && r <= 119; ++r) {
    const int k = rowSize(tables, r);
    const int factor = literalFactor(parameters, k);
    for (int e = 1; e <= range; ++e) {
      const int d = historyOffset + e;
      const auto s = selection(history, tables, d, r, k);
      if (!matches(tables, candidate, s, k)) continue;
      auto reject = [&] {
        Combination combination{};
        for (int i = 0; i < k; ++i) combination[static_cast<std::size_t>(i)] = s[static_cast<std::size_t>(i)];
        return combination;
      };
      // The match itself is the first hit. With factor 3 and the selection in draws 5, 8 and 9,
      // the count from draw 5 reaches 3 and rejects.
      int hitCount = 1;
      if (hitCount == factor) return reject();
      // The follow-up searches the whole block, even when subsetRowCount ends inside it.
      const auto [first, last] = blockOf(tables, k);
      // Runs to the end of the history, not just of the range.
      for (int later = d + 1; later <= drawCount; ++later) {
        for (int rr = first; rr <= last; ++rr) {
          if (selection(history, tables, later, rr, k) == s) {
            ++hitCount;
            if (hitCount == factor) return reject();
            break;  // each later draw counts once
          }
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace lotto49::oracle
