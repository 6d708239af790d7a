#pragma once
// The backtest of the statistics menu on the screen: its form (how many of
// the newest draws, the stored menu-1 parameters beside it), the run with
// its progress and the F4 check points, the result file "rueck.dat" and the
// result pages.
#include <optional>
#include <vector>

#include "console/form_cycle.h"
#include "formats/program_parameters.h"
#include "frame/app.h"
#include "statistics/backtest_euros.h"
#include "statistics/backtest_popular.h"
#include "statistics/backtest_pages.h"
#include "statistics/backtest_summary.h"

namespace lotto49 {

// What the backtest form refuses on "J": the number of steps outside 1 to
// maxBacktestSteps, or the first stored menu-1 value that choice 1's form
// would refuse on the history of some step ("parmab.dat SPIELE (1  - 999)").
std::optional<Refusal> refusedBacktest(const ProgramParameters& stored, int drawCount, int steps);

// The parameters of each step of a backtest over the newest `steps` draws,
// or none when some step could not run.
std::optional<std::vector<ProgramParameters>> backtestParameters(const ProgramParameters& stored, int drawCount,
                                                                 int steps);

// The most steps the history allows: 999, and each step's history at least
// the eight draws a reduction needs.
int maxBacktestSteps(int drawCount);

struct BacktestResult {
  BacktestHeader header;
  BacktestSummary summary;
  BacktestEuros euros{};  // steps 0 without dates and payouts
  // With "no popular lines" on in "filter.dat": the same steps with it.
  std::optional<PopularComparison> popular{};
};

// The form, then the run. `steps` is the value of the form, kept by the
// caller between runs. Returns to the caller with the result after "E" on
// the result pages, or without one after "M" on the form; F4 throws
// UserAbort and leaves every file as it was.
std::optional<BacktestResult> runBacktestJob(App& app, int& steps);

}  // namespace lotto49
