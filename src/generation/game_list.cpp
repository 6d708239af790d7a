#include "generation/game_list.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace lotto49 {

NumberDistribution countDistribution(const std::vector<Game>& games) {
  NumberDistribution distribution{};
  for (const Game& game : games) {
    std::uint64_t held = 0;  // a number twice in one game counts once
    for (const std::int16_t n : game)
      if (n >= 1 && n <= 49) held |= std::uint64_t{1} << n;
    for (; held != 0; held &= held - 1) ++distribution[static_cast<std::size_t>(std::countr_zero(held))];
  }
  return distribution;
}

int absentCount(const NumberDistribution& distribution) {
  // Skips the unused entry 0, which stays 0 and would count as one more absent number.
  return static_cast<int>(std::count(distribution.begin() + 1, distribution.end(), 0));
}

void sortByColumns(std::vector<std::array<std::int16_t, 6>>& rows,
                   const std::function<void(int)>& afterPass) {
  if (!afterPass) {
    // The six stable passes, last column first, order the rows by all
    // columns, first column first; rows that are equal are alike.
    std::sort(rows.begin(), rows.end());
    return;
  }
  for (int column = 6; column >= 1; --column) {
    const auto c = static_cast<std::size_t>(column - 1);
    std::stable_sort(rows.begin(), rows.end(), [c](const auto& a, const auto& b) { return a[c] < b[c]; });
    if (afterPass) afterPass(column);
  }
}

bool isRemovedRow(const Combination& row) {
  return std::all_of(row.begin(), row.end(), [](std::int16_t v) { return v == kRemovedMark; });
}

int markRepeatedRows(std::vector<Combination>& rows) {
  for (std::size_t b = 0; b + 1 < rows.size(); ++b)
    if (rows[b] == rows[b + 1]) rows[b].fill(kRemovedMark);
  return static_cast<int>(
      std::count_if(rows.begin(), rows.end(), [](const Combination& r) { return !isRemovedRow(r); }));
}

}  // namespace lotto49
