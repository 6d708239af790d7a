#pragma once
// What makes a line popular with players, as numbers the popularity score
// weighs. Players favour birthdays (days 1..31, months 1..12), patterns on
// the 7 x 7 slip (a row, a column, a diagonal, the border, a tight shape),
// arithmetic sequences and runs, last week's winning numbers and lines that
// became famous; they avoid the high numbers. doc/popularity.md describes
// each feature and the fit of its weight.
#include <array>
#include <cstdint>
#include <string_view>

#include "formats/result_rows.h"

namespace lotto49 {

enum class PopularityFeature {
  birthdays,       // numbers 1..31
  months,          // numbers 1..12
  high,            // numbers 41..49
  inRuns,          // numbers next to another number of the line
  slipRow,         // most numbers in one row of the slip
  slipColumn,      // most numbers in one column
  slipDiagonals,   // numbers on the slip's two diagonals
  slipBorder,      // numbers on the slip's border
  slipNeighbours,  // pairs of numbers that touch on the slip (also diagonally)
  sequence,        // numbers in the longest arithmetic sequence, if of 3 or more
  lastDraw,        // numbers of the draw before
  famous,          // most numbers in common with one famous line
  lowSum,          // how far the sum falls below 120 (in tens)
  sevens,          // numbers with the digit 7
  count
};
inline constexpr std::size_t kPopularityFeatures = static_cast<std::size_t>(PopularityFeature::count);
using PopularityVector = std::array<double, kPopularityFeatures>;

// The short names the fit and its documentation use.
std::string_view popularityFeatureName(PopularityFeature feature);

// The features of a line; `lastDraw` is the draw before the one played
// (zeros when unknown). REQUIRES: the line ascending.
PopularityVector popularityFeatures(const Game& line, const Game& lastDraw);

}  // namespace lotto49
