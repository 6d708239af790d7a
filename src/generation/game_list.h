#pragma once
// Processing of the generated lists: the number distribution, the column
// sorts and the marking of repeated exclusion combinations.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "formats/result_rows.h"

namespace lotto49 {

// Entry n (1..49): how many games contain n. Entry 0 is unused.
using NumberDistribution = std::array<int, 50>;

NumberDistribution countDistribution(const std::vector<Game>& games);
// How many of the numbers 1..49 occur in no game.
int absentCount(const NumberDistribution& distribution);

// Six stable passes, by column 6 down to column 1, which leave the rows in
// lexicographic order; `afterPass(c)` runs after the pass by column c.
void sortByColumns(std::vector<std::array<std::int16_t, 6>>& rows,
                   const std::function<void(int)>& afterPass = {});

// A combination row marked as removed: 99 in all six columns.
inline constexpr std::int16_t kRemovedMark = 99;
bool isRemovedRow(const Combination& row);

// On sorted rows: every row equal to the next one is marked removed, so the
// last of each group of equal rows stays. Returns the rows left unmarked.
int markRepeatedRows(std::vector<Combination>& rows);

}  // namespace lotto49
