#pragma once
// The backtest with "no popular lines" set against the same backtest
// without it: the same steps, parameters and seeds, the games of each step
// once as choice 1 gives them and once with the popularity limit as the only
// filter. The score is fitted walking forward: the games for a draw of year
// Y are scored with weights fitted on the class-8 payouts of the years
// before Y only (from 2013), so no payout of a draw compared, nor any later
// one, went into the weights its games were filtered with.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "formats/draw_dates_file.h"
#include "formats/payouts_file.h"
#include "patterns/popularity_fit.h"
#include "statistics/backtest.h"
#include "statistics/backtest_euros.h"
#include "statistics/statistics_page.h"

namespace lotto49 {

// The draws of the history with a known date and payouts, oldest first, as
// the fit reads them (a class of unknown payout as 0).
std::vector<PayoutDraw> payoutDrawsOf(const DrawHistory& history, const DrawDateList& dates,
                                      const PayoutTable& payouts);

// The weights for the games of draws of `year`: fitted on the payouts of
// the draws of kPopularityFirstYear .. year - 1; none without such a draw.
std::optional<PopularityWeights> weightsBeforeYear(const std::vector<PayoutDraw>& draws, int year);

// What the games of one side won, class by class, where the payout is known.
struct SideWins {
  std::array<std::int64_t, kPayoutClassCount> wins{};  // winning fields of class c at c - 1
  std::array<Cents, kPayoutClassCount> won{};
  std::int64_t totalWins() const;
  // The mean payout of a winning field (cents); 0 without a win.
  double perWin() const;
};
SideWins sideWins(const std::vector<StepOutcome>& steps, const DrawDateList& dates,
                  const PayoutTable& payouts);

struct PopularComparison {
  int mostPopularity = 0;  // the limit, hundredths of the score
  int firstYear = 0;       // the years of the draws compared
  int lastYear = 0;
  int steps = 0;  // steps compared (those with fitted weights)
  BacktestEuros asIs{};
  BacktestEuros without{};  // "no popular lines"
  SideWins asIsWins{};
  SideWins withoutWins{};
};

// The steps of `outcomes` (the backtest of `input`, without filters) from
// the first whose draw's year has weights fitted before it, compared with
// the same steps run again with the popularity limit `mostPopularity`.
// `run` runs a backtest (runBacktest with the caller's progress).
PopularComparison comparePopular(const BacktestInput& input, const std::vector<StepOutcome>& outcomes,
                                 int mostPopularity, const DrawDateList& dates, const PayoutTable& payouts,
                                 const std::function<std::vector<StepOutcome>(const BacktestInput&)>& run,
                                 int simulations = kEuroSimulations);

// The page of the rueckblick that shows it, and the same as HTML.
StatisticsPage popularComparisonPage(const PopularComparison& comparison);
std::string popularComparisonHtml(const PopularComparison& comparison);

}  // namespace lotto49
