/*
 * Turns the six numbers of a line into a factor that tells how much more or less it is played than
 * the average line. The features are weighed into an exponent, and both score overloads subtract a
 * log mean before taking the exponential, which divides by the mean. A log mean belongs to one set
 * of weights, so the fitted weights and their constant must change together, and other weights
 * need their own value from popularityLogMean first.
 */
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
  // The weights act on the log payout, so the sign turns here: two sevens at about -0.0277 each
  // raise the exponent by about 0.055.
  for (std::size_t k = 0; k < kPopularityFeatures; ++k) e -= weights[k] * f[k];
  return e;
}

const PopularityWeights& shippedPopularityWeights() {
  static const PopularityWeights shipped{kPopularityWeights, kPopularityLogMean};
  return shipped;
}

double popularityLogMean(const PopularityVector& weights) {
  double sum = 0;
  long counted = 0;
  long rank = 0;
  Game line{};
  for (int a = 1; a <= 44; ++a)
    for (int b = a + 1; b <= 45; ++b)
      for (int c = b + 1; c <= 46; ++c)
        for (int d = c + 1; d <= 47; ++d)
          for (int e = d + 1; e <= 48; ++e)
            for (int f = e + 1; f <= 49; ++f) {
              // The rank advances on skipped lines too; of the 13,983,816 lines it keeps ranks 0,
              // 97, 194 and so on, 144,164 in all, so the divisor is never zero.
              if (rank++ % 97 != 0) continue;
              line = Game{static_cast<std::int16_t>(a), static_cast<std::int16_t>(b),
                          static_cast<std::int16_t>(c), static_cast<std::int16_t>(d),
                          static_cast<std::int16_t>(e), static_cast<std::int16_t>(f)};
              sum += std::exp(popularityExponent(weights, line, Game{}));
              ++counted;
            }
  return std::log(sum / static_cast<double>(counted));
}

double popularityScore(const PopularityWeights& w, const Game& line, const Game& lastDraw) {
  return std::exp(popularityExponent(w.weights, line, lastDraw) - w.logMean);
}

double popularityScore(const Game& line, const Game& lastDraw) {
  return std::exp(popularityExponent(kPopularityWeights, line, lastDraw) - kPopularityLogMean);
}

}  // namespace lotto49
