#pragma once
// The popularity score of a line: an estimate of how many other players hold
// it, relative to the average line (1.0 = as many as on the average line,
// 2.0 = twice as many). It weighs the features of popularity_features.h with
// the weights fitted to the class-8 payouts ("3 right") of 2013-2025 (see
// popularity_fit.h and doc/popularity.md); a test fits them afresh from the
// archives and compares.
#include "formats/result_rows.h"
#include "patterns/popularity_features.h"

namespace lotto49 {

// The fitted weights: log payout per unit of each feature. A popular
// feature lowers the payout, so its weight is negative.
extern const PopularityVector kPopularityWeights;
// log of the mean of exp(-weights . features) over the lines, so that the
// average line scores 1 (from every 97th line in the order of the numbers,
// the draw before unknown).
extern const double kPopularityLogMean;

// The payout class the weights were fitted to, and their years.
inline constexpr int kPopularityClass = 8;
inline constexpr int kPopularityFirstYear = 2013;
inline constexpr int kPopularityLastYear = 2025;

// Weights and their normalisation, the shipped ones or a fit of other years.
struct PopularityWeights {
  PopularityVector weights{};
  double logMean = 0;  // log of the mean of exp(-weights . features) over the lines
};
const PopularityWeights& shippedPopularityWeights();
// The normalisation of `weights`: from every 97th line in the order of the
// numbers, the draw before unknown (as kPopularityLogMean).
double popularityLogMean(const PopularityVector& weights);

// exp(-weights . features(line, lastDraw) - kPopularityLogMean).
double popularityScore(const Game& line, const Game& lastDraw);
// exp(-w.weights . features(line, lastDraw) - w.logMean).
double popularityScore(const PopularityWeights& w, const Game& line, const Game& lastDraw);
// The same for any weights, without the normalisation.
double popularityExponent(const PopularityVector& weights, const Game& line, const Game& lastDraw);

}  // namespace lotto49
