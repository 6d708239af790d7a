#pragma once
// The backtest in euro: for the steps whose draw has a known date and known
// payouts (since 4 May 2013), what the method's games cost and won, set
// against what as many random games would have won by chance.
//
// A random game with the ticket's digit wins class c with its chance (the
// Superzahl matches with 1/10, the same for all games of a step). The mean
// and the deviation of the random winnings are exact: the games of a step
// are independent given whether the Superzahl matched, and the steps are
// independent of each other. The 95 % band is that of 10 000 seeded
// simulations of the random games of every step.
#include <cstdint>
#include <string>
#include <vector>

#include "formats/draw_dates_file.h"
#include "formats/payouts_file.h"
#include "statistics/backtest.h"
#include "statistics/statistics_page.h"

namespace lotto49 {

inline constexpr int kEuroSimulations = 10000;

struct BacktestEuros {
  int steps = 0;  // steps with known payouts
  std::int64_t games = 0;
  Cents staked = 0;
  Cents won = 0;                 // at the known payouts of the classes hit
  std::int64_t unknownHits = 0;  // games in a class whose payout is unknown
  double expected = 0;           // mean winnings of as many random games, in cents
  double deviation = 0;
  Cents low = 0;  // the 95 % band of the simulations
  Cents high = 0;
  int simulations = 0;
  double simulatedMean = 0;  // the simulations' mean, a check of the exact one
  double zScore() const { return deviation > 0 ? (static_cast<double>(won) - expected) / deviation : 0; }
};

// The payouts of the draw a step played, when it is a draw of the
// Superzahl classes whose date and payouts are known; null otherwise.
const DrawPayouts* payoutsOfStep(const StepOutcome& step, const DrawDateList& dates,
                                 const PayoutTable& payouts);

// `dates` and `payouts` as the dates file and "quoten.dat" hold them.
BacktestEuros backtestEuros(const std::vector<StepOutcome>& steps, const DrawDateList& dates,
                            const PayoutTable& payouts, int simulations = kEuroSimulations,
                            std::uint64_t seed = 49);

// The page of the rueckblick that shows them.
StatisticsPage backtestEuroPage(const BacktestEuros& euros);
// The same lines as a section of the statistics page (UTF-8 HTML).
std::string backtestEuroHtml(const BacktestEuros& euros);

}  // namespace lotto49
