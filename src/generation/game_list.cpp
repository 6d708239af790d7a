/*
 * Tallies numbers over games and puts rows into lexicographic order, which markRepeatedRows relies
 * on because it compares only neighbours.
 */
#include "generation/game_list.h"

#include <algorithm>

namespace lotto49 {

NumberDistribution countDistribution(const std::vector<Game>& games) {
  NumberDistribution distribution{};
  for (const Game& game : games)
    for (int n = 1; n <= 49; ++n)
      if (std::find(game.begin(), game.end(), n) != game.end()) ++distribution[static_cast<std::size_t>(n)];
  return distribution;
}

int absentCount(const NumberDistribution& distribution) {
  // Skips the unused entry 0, which stays 0 and would count as one more absent number.
  return static_cast<int>(std::count(distribution.begin() + 1, distribution.end(), 0));
}

void sortByColumns(std::vector<std::array<std::int16_t, 6>>& rows,
                   const std::function<void(int)>& afterPass) {
  for (int column = 6; column >= 1; --column) {
    const auto c = static_cast<std::size_t>(column - 1);
    std::stable_sort(rows.begin(), rows.end(),
                     [c](const auto& a, const auto& b) { return a[c] < b[c]; });
    if (afterPass) afterPass(column);
  }
}

bool isRemovedRow(const Combination& row) {
  return std::all_of(row.begin(), row.end(), [](std::int16_t v) { return v == kRemovedMark; });
}

int markRepeatedRows(std::vector<Combination>& rows) {
  // Each row is compared before its successor is overwritten, so of three equal rows the first two
  // are marked and the third stays. Adding 1 to b avoids a wrapped size on an empty list.
  for (std::size_t b = 0; b + 1 < rows.size(); ++b)
    if (rows[b] == rows[b + 1]) rows[b].fill(kRemovedMark);
  return static_cast<int>(std::count_if(rows.begin(), rows.end(),
                                        [](const Combination& r) { return !isRemovedRow(r); }));
}

}  // namespace lotto49
