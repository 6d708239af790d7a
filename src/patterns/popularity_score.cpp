#include "patterns/popularity_score.h"

#include <cmath>

namespace lotto49 {

// Fitted by fitPayoutModel on the class-8 payouts of 2013-2025.
const PopularityVector kPopularityWeights = {
    -0.020340316096250879,   // birthdays
    -0.0783601839447364,     // months
    -0.020057734234251817,   // high
    0.0062444457254024069,   // inRuns
    0.014514596979360273,    // slipRow
    -0.0064357508397779959,  // slipColumn
    -0.010491299944554501,   // slipDiagonals
    0.071253077792066091,    // slipBorder
    0.015335278783015927,    // slipNeighbours
    -0.0058094973093416533,  // sequence
    -0.0032069560188018658,  // lastDraw
    -0.024824681907479516,   // famous
    -0.030325727849294923,   // lowSum
    -0.027742275911597097,   // sevens
};

const double kPopularityLogMean = 0.047270878943760607;

double popularityExponent(const PopularityVector& weights, const Game& line, const Game& lastDraw) {
  const PopularityVector f = popularityFeatures(line, lastDraw);
  double e = 0;
  for (std::size_t k = 0; k < kPopularityFeatures; ++k) e -= weights[k] * f[k];
  return e;
}

double popularityScore(const Game& line, const Game& lastDraw) {
  return std::exp(popularityExponent(kPopularityWeights, line, lastDraw) - kPopularityLogMean);
}

}  // namespace lotto49
