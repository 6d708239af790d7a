#pragma once
// What chance alone gives: the exact law of the hits of a random game of
// 6 out of 49 against a draw, the lines in each winning class of both eras
// of the game, and the band in which a count of chance events falls 95 times
// out of 100. Every comparison of the statistics with the history is set
// beside these figures, so that a difference chance explains is shown as such.
#include <cstdint>
#include <vector>

#include "evaluation/win_counting.h"
#include "generation/line_space.h"  // kLineCount: C(49, 6), every line a game can be

namespace lotto49 {

// C(n, k) for 0 <= k <= n <= 66 (exact in 64 bits); 0 outside.
std::int64_t binomialCoefficient(int n, int k);

// Lines with exactly `hits` of the six winning numbers: C(6, hits) * C(43, 6 - hits).
std::int64_t linesWithHits(int hits);
double hitProbability(int hits);

// A draw with a supplementary number (seven distinct numbers): the lines in
// each class of the win determination (GameClass::none: 0 to 2 hits). Without
// the class for three hits and the supplementary number, those lines count
// as "x 3".
std::int64_t linesInClass(GameClass gameClass, bool threeSupplementaryClass);

// A count that chance makes: its mean, its standard deviation and the band
// [low, high] with low the smallest x with P(X <= x) >= 2.5 % and high the
// smallest x with P(X <= x) >= 97.5 %, so that at least 95 % of the outcomes
// fall inside.
struct ChanceCount {
  double mean = 0;
  double deviation = 0;
  std::int64_t low = 0;
  std::int64_t high = 0;
  // P(X < low) + P(X > high): how often chance alone falls outside the band.
  double outside = 0;
  // (observed - mean) / deviation; 0 when the count cannot vary.
  double zScore(std::int64_t observed) const;
  bool inside(std::int64_t observed) const { return observed >= low && observed <= high; }
};

// Binomial(trials, p).
ChanceCount binomialCount(std::int64_t trials, double p);

// P(j of `drawn` distinct numbers fall into a set of `setSize` of the 49
// numbers), j = 0..drawn.
std::vector<double> hypergeometricLaw(int setSize, int drawn);

// The exact law of a sum of independent small counts, built by convolution.
class CountSum {
 public:
  // Adds a count with the law `law` (law[j] = P(count = j)).
  void add(const std::vector<double>& law);
  // law()[j] = P(sum = j), up to the largest sum that can occur.
  const std::vector<double>& law() const { return law_; }
  ChanceCount chance() const;

 private:
  std::vector<double> law_{1.0};
};

// The band of a law given as probabilities of 0, 1, 2, ... (see ChanceCount).
ChanceCount chanceOfLaw(const std::vector<double>& law, std::int64_t offset = 0);

}  // namespace lotto49
