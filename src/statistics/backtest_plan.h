#pragma once
// The plan of a backtest: how many of the newest draws it may look back on,
// and the menu-1 parameters each step runs with, as choice 1's form would
// have taken them on that step's history.
#include <optional>
#include <vector>

#include "formats/program_parameters.h"
#include "text/refusal.h"

namespace lotto49 {

// What the backtest form refuses on "J": the number of steps outside 1 to
// maxBacktestSteps, or the first stored menu-1 value that choice 1's form
// would refuse on the history of some step ("parmab.dat SPIELE (1  - 999)").
std::optional<Refusal> refusedBacktest(const ProgramParameters& stored, int drawCount, int steps);

// The parameters of each step of a backtest over the newest `steps` draws,
// or none when some step could not run.
std::optional<std::vector<ProgramParameters>> backtestParameters(const ProgramParameters& stored,
                                                                 int drawCount, int steps);

// The most steps the history allows: 999, and each step's history at least
// the eight draws a reduction needs.
int maxBacktestSteps(int drawCount);

}  // namespace lotto49
