// The backtest with "no popular lines" against the same without it, on the
// shipped Saturday draws and payouts (data/, or LOTTO49_SHIPPED_DATA): every
// step from May 2013, menu 1 with its stored defaults but 100 games a step,
// ticket digit 3, the limit 1,00 (no line played more than the average
// line). The figures are the counters and the page on stderr; the time is
// that of both backtests and the yearly fits.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "formats/draw_dates_file.h"
#include "formats/draw_history.h"
#include "formats/payouts_file.h"
#include "formats/superzahl_file.h"
#include "statistics/backtest_job.h"
#include "statistics/backtest_popular.h"

namespace lotto49 {
namespace {

std::optional<std::string> shippedData(const std::string& name) {
  const char* dir = std::getenv("LOTTO49_SHIPPED_DATA");
  std::ifstream in(std::string(dir ? dir : "data") + "/" + name, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void BM_PopularBacktest(benchmark::State& state) {
  const auto draws = shippedData("fsa49.ini");
  const auto digits = shippedData("fsa49.sz");
  const auto dateBytes = shippedData("fsa49.zd");
  const auto payoutBytes = shippedData("quoten.dat");
  if (!draws || !digits || !dateBytes || !payoutBytes) {
    state.SkipWithError("the shipped draws are not there (run from the project, or LOTTO49_SHIPPED_DATA)");
    return;
  }
  const DrawHistory history = parseHistory(*draws, "fsa49.ini");
  const DrawDateList dates =
      alignedDrawDates(parseDrawDatesFile(*dateBytes, "fsa49.zd"), history.drawCount());
  const PayoutTable payouts = parsePayoutsFile(*payoutBytes, "quoten.dat");
  int first = 0;
  while (first < history.drawCount() && (!dates[static_cast<std::size_t>(first)] ||
                                         payouts.find(*dates[static_cast<std::size_t>(first)]) == nullptr))
    ++first;
  const int steps = history.drawCount() - first;
  ProgramParameters stored;
  stored.gameCount = 100;
  BacktestInput input{
      .history = &history,
      .superzahlen = alignedSuperzahlen(parseSuperzahlFile(*digits, "fsa49.sz"), history.drawCount()),
      .ticketDigit = 3,
      .firstRow = first + 1,
      .parameters = *backtestParameters(stored, history.drawCount(), steps)};
  PopularComparison c;
  for (auto _ : state) {
    const std::vector<StepOutcome> outcomes = runBacktest(input);
    c = comparePopular(input, outcomes, 100, dates, payouts,
                       [](const BacktestInput& again) { return runBacktest(again); });
  }
  for (const Bytes& line : pageText(popularComparisonPage(c))) std::cerr << toUtf8(line) << "\n";
  state.counters["steps"] = c.steps;
  state.counters["perWinAsIs"] = c.asIsWins.perWin() / 100;
  state.counters["perWinWithout"] = c.withoutWins.perWin() / 100;
  state.counters["wonAsIs"] = static_cast<double>(c.asIs.won) / 100;
  state.counters["wonWithout"] = static_cast<double>(c.without.won) / 100;
}
BENCHMARK(BM_PopularBacktest)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace lotto49

BENCHMARK_MAIN();
