/*
 * Turns the subset table into lookups by size and by column mask, and answers the questions about
 * a draw that decide how its selections are found. columnSetsOf comes first, since testedSizesOf
 * and selectionsOf work on its result.
 */
#include "generation/draw_selections.h"

#include <algorithm>
#include <bit>

namespace lotto49 {

ColumnSets columnSetsOf(const SubsetTables& tables) {
  ColumnSets sets;
  sets.rowOfMask.fill(-1);
  int distinct = 0;
  for (std::size_t r = 0; r < kRowCount; ++r) {
    ColumnSet set;
    set.row = static_cast<int>(r);
    int k = 0;
    unsigned mask = 0;
    for (const std::int16_t p : tables.subsetsOfSeven[r]) {
      if (p < 1 || p > 7) continue;
      set.columns[static_cast<std::size_t>(k++)] = static_cast<std::uint8_t>(p - 1);
      mask |= 1u << (p - 1);
    }
    // Sizes outside 2..6 are dropped before rowsOfSize is indexed.
    if (k < 2 || k > 6) continue;
    sets.rowsOfSize[static_cast<std::size_t>(k)].push_back(set);
    // A row naming a column twice has fewer mask bits than k and gets no mask entry; of equal sets
    // the first row wins.
    if (std::popcount(mask) == k && sets.rowOfMask[mask] < 0) {
      sets.rowOfMask[mask] = set.row;
      ++distinct;
    }
  }
  // C(7,2) + ... + C(7,6) = 21 + 35 + 35 + 21 + 7 = 119. Otherwise selectionsOf goes row by row.
  sets.complete = distinct == 119;
  return sets;
}

std::vector<int> testedSizesOf(const ColumnSets& sets, int rowsUsed, const ProgramParameters& parameters) {
  std::vector<int> sizes;
  for (int k = 6; k >= 2; --k) {
    const auto& rows = sets.rowsOfSize[static_cast<std::size_t>(k)];
    const bool used =
        std::any_of(rows.begin(), rows.end(), [&](const ColumnSet& s) { return s.row < rowsUsed; });
    if (used && parameters.exclusionFactors[k] >= 1) sizes.push_back(k);
  }
  return sizes;
}

bool winningAscending(const Draw& draw) {
  // Checking the two ends is enough, as strict ascent bounds the numbers between.
  if (draw[0] < 1 || draw[5] > 49) return false;
  for (std::size_t c = 1; c < 6; ++c)
    if (draw[c] <= draw[c - 1]) return false;
  return true;
}

bool mayRepeat(const Draw& draw) {
  std::uint64_t seen = 0;
  for (const std::int16_t v : draw) {
    // Skipping 0 and 99 also keeps the shift below 64.
    if (v < 1 || v > 49) continue;
    if ((seen >> v) & 1) return true;
    seen |= std::uint64_t{1} << v;
  }
  return false;
}

}  // namespace lotto49
