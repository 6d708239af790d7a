// The backtest at its largest: 999 steps on a 9999-draw history, each step
// choice 1 on the history before its draw with both ranges 9999 (lowered to
// the history, as the form does), 999 games, KOMBINATION 2. The steps on all
// cores against the straightforward method, one step after the other on one
// core; both give the same outcome, which is checked. Reports the steps per
// second and the peak resident memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "bench_support.h"
#include "generated_history.h"
#include "statistics/backtest.h"
#include "statistics/backtest_job.h"

namespace lotto49 {
namespace {

constexpr int kSteps = 999;

struct Backtest {
  DrawHistory history = bench::generatedHistory(9999, 1949);
  BacktestInput input;
  explicit Backtest(int factors) {
    ProgramParameters stored = bench::generationParameters(2, factors);
    stored.reductionError = 1;
    stored.reductionRange = 9999;
    stored.gameCount = 999;
    input.history = &history;
    input.firstRow = history.drawCount() - kSteps + 1;
    input.parameters = *backtestParameters(stored, history.drawCount(), kSteps);
  }
};

const Backtest& backtest(int factors) {
  static const Backtest mixed(3);
  static const Backtest open(999);
  return factors == 3 ? mixed : open;
}

// The outcome of the straightforward method, kept by its benchmark (or made
// here when it did not run) for the comparison.
std::vector<StepOutcome>& sequentialOutcome(int factors) {
  static std::vector<StepOutcome> outcomes[2];
  return outcomes[factors == 3 ? 0 : 1];
}

void report(benchmark::State& state, const std::vector<StepOutcome>& outcome, int threads) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::int64_t games = 0;
  for (const StepOutcome& step : outcome) games += step.games;
  state.counters["threads"] = threads;
  state.counters["games"] = static_cast<double>(games);
  state.counters["steps_per_s"] = benchmark::Counter(static_cast<double>(kSteps), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The straightforward method: the steps one after the other on one core.
void BM_BacktestOneCore(benchmark::State& state) {
  const int factors = static_cast<int>(state.range(0));
  std::vector<StepOutcome> outcome;
  for (auto _ : state) {
    outcome = runBacktest(backtest(factors).input, {.threads = 1});
    benchmark::DoNotOptimize(outcome.data());
  }
  sequentialOutcome(factors) = outcome;
  report(state, outcome, 1);
}

void BM_BacktestAllCores(benchmark::State& state) {
  const int factors = static_cast<int>(state.range(0));
  const int threads = backtestThreads(0, kSteps);
  std::vector<StepOutcome> outcome;
  for (auto _ : state) {
    outcome = runBacktest(backtest(factors).input, {.threads = threads});
    benchmark::DoNotOptimize(outcome.data());
  }
  std::vector<StepOutcome>& sequential = sequentialOutcome(factors);
  if (sequential.empty()) sequential = runBacktest(backtest(factors).input, {.threads = 1});
  if (outcome != sequential) state.SkipWithError("the steps on all cores differ from one core");
  report(state, outcome, threads);
}

double fewest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double most(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// Factors 2, 2, 5, 28, 180 (sizes 6 to 2), under which some games pass and
// many candidates are rejected; and 999, under which every candidate passes.
// Each run once per repetition, wall time, with min, median and max.
void wholeRuns(benchmark::internal::Benchmark* b, int repetitions) {
  b->ArgName("factors")->Arg(3)->Arg(999)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
  b->Repetitions(repetitions)->ComputeStatistics("min", fewest)->ComputeStatistics("max", most);
}
BENCHMARK(BM_BacktestOneCore)->Apply([](benchmark::internal::Benchmark* b) { wholeRuns(b, 3); });
BENCHMARK(BM_BacktestAllCores)->Apply([](benchmark::internal::Benchmark* b) { wholeRuns(b, 5); });

}  // namespace
}  // namespace lotto49

BENCHMARK_MAIN();
