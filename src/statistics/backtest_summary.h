#pragma once
// The backtest's steps added up, each count set beside what the same number
// of random games (or, for the reduction, a random set of the same size)
// would give by chance.
//
// A random game of 6 out of 49 has k of the six winning numbers with the
// hypergeometric probability C(6,k) C(43,6-k) / C(49,6); so G games give
// Binomial(G, p) games in a class of probability p. The classes of a draw
// with a supplementary number split the same lines by the supplementary
// number (5 hits: 6 lines with it, 252 without; 3 hits: 17,220 with it and
// 229,600 without, in the Saturday edition). The Superzahl wins with the
// ticket's last digit, the same for all games of a step: it matches with
// 1/10, which the count of matched steps is set against; the classes "k + SZ"
// are set against the games of the matched steps and the classes "k" against
// the others, so that the luck of the digit is not taken for the games' own.
//
// The reduction removes r numbers; of the t numbers of the next draw (the
// winning numbers and the supplementary number) a random set of r numbers
// holds j with the hypergeometric probability C(r,j) C(49-r,t-j) / C(49,t).
// The steps' counts are independent, so the law of their sum is the
// convolution of theirs.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "statistics/backtest.h"
#include "statistics/chance.h"
#include "text/cp437.h"

namespace lotto49 {

struct Comparison {
  Bytes label;
  std::int64_t observed = 0;
  ChanceCount chance;
  bool outside() const { return !chance.inside(observed); }
};

struct BacktestSummary {
  int steps = 0;
  int firstDrawRow = 0;
  int lastDrawRow = 0;
  std::int64_t games = 0;
  int endedEarly = 0;

  std::vector<Comparison> hits;  // 6 down to 0 winning numbers per game

  int supplementarySteps = 0;
  std::int64_t supplementaryGames = 0;
  std::vector<Comparison> supplementaryClasses;  // "x 6" .. "x 3"

  int superzahlSteps = 0;
  std::int64_t superzahlGames = 0;
  Comparison superzahlMatches;               // steps whose Superzahl was the ticket's digit
  std::vector<Comparison> superzahlClasses;  // classes 1..9

  int hitsOnlySteps = 0;

  // The reduction's claim.
  int reductionError = 0;
  double meanRemoved = 0;
  int fewestRemoved = 0;
  int mostRemoved = 0;
  Comparison removedNumbers;                       // numbers of the next draws among the removed
  Comparison claimHeld;                            // steps with at most reductionError of them
  std::array<std::int64_t, 8> stepsWithRemoved{};  // steps with j = 0..7 of them
  std::array<double, 8> expectedStepsWithRemoved{};
};

// `reductionError` is the stored REDUKTIONSFEHLER (the same for every step).
BacktestSummary summarize(const std::vector<StepOutcome>& steps, int reductionError,
                          bool threeSupplementaryClass);

// The label of a class of today's game: "KL. 1  6 + SZ" .. "KL. 9  2 + SZ".
Bytes superzahlClassLabel(int superzahlClass);

}  // namespace lotto49
