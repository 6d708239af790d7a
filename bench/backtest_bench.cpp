// The backtest at its largest: 999 steps on a 9999-draw history, each step
// choice 1 on the history before its draw with both ranges 9999 (lowered to
// the history, as the form does), 999 games, KOMBINATION 2. The steps
// carried from one to the next, on one core (target 1 s) and on all the
// process may use (target 0.1 s), against the method before, every step
// afresh one after the other on one core ("ratio"); all give the same
// outcome, which is checked. Reports min, median and max, the steps per
// second and the peak resident memory of the process so far.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "backtest_setup.h"

namespace lotto49 {
namespace {

constexpr int kSteps = bench::kBacktestSteps;
using bench::Backtest;

const Backtest& backtest(int factors) {
  static const Backtest mixed(3);
  static const Backtest open(999);
  return factors == 3 ? mixed : open;
}

// The outcome and the time of the method before: every step afresh, one
// after the other on one core, kept by its benchmark (or made here when it
// did not run) for the comparison.
struct Straightforward {
  std::vector<StepOutcome> outcome;
  double seconds = 0;
};

Straightforward& straightforward(int factors) {
  static Straightforward runs[2];
  Straightforward& run = runs[factors == 3 ? 0 : 1];
  if (run.outcome.empty()) {
    const BacktestInput& input = backtest(factors).input;
    const auto start = std::chrono::steady_clock::now();
    for (int step = 0; step < kSteps; ++step) run.outcome.push_back(backtestStep(input, step));
    run.seconds = bench::seconds(std::chrono::steady_clock::now() - start);
  }
  return run;
}

double peakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Runs the backtest once per iteration and reports min, median and max of
// the wall time; fails when the median misses the target or the outcome
// differs from the straightforward method's.
void timeBacktest(benchmark::State& state, int threads, double target) {
  const int factors = static_cast<int>(state.range(0));
  const Straightforward& before = straightforward(factors);
  std::vector<StepOutcome> outcome;
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    outcome = runBacktest(backtest(factors).input, {.threads = threads});
    benchmark::DoNotOptimize(outcome.data());
    times.push_back(bench::seconds(std::chrono::steady_clock::now() - start));
    state.SetIterationTime(times.back());
  }
  std::sort(times.begin(), times.end());
  const double median = times[times.size() / 2];
  std::int64_t games = 0;
  for (const StepOutcome& step : outcome) games += step.games;
  state.counters["threads"] = threads;
  state.counters["games"] = static_cast<double>(games);
  state.counters["min_s"] = times.front();
  state.counters["median_s"] = median;
  state.counters["max_s"] = times.back();
  state.counters["steps_per_s"] = static_cast<double>(kSteps) / median;
  state.counters["ratio"] = before.seconds / median;  // the method before over this one
  state.counters["peak_rss_MB"] = peakResidentMegabytes();
  if (outcome != before.outcome) {
    state.SkipWithError("the steps differ from the straightforward method's");
  } else if (median > target) {
    const std::string message = "the backtest misses its target of " + std::to_string(target) +
                                " s: median " + std::to_string(median) + " s (min " +
                                std::to_string(times.front()) + ", max " + std::to_string(times.back()) +
                                "), peak RSS " + std::to_string(peakResidentMegabytes()) + " MB";
    state.SkipWithError(message.c_str());
  }
}

// The method before, for the ratio: every step afresh on one core.
void BM_BacktestEveryStepAfresh(benchmark::State& state) {
  const int factors = static_cast<int>(state.range(0));
  for (auto _ : state) state.SetIterationTime(straightforward(factors).seconds);
  state.counters["peak_rss_MB"] = peakResidentMegabytes();
}

// Each thread carries its run of steps from one to the next.
void BM_BacktestOneCore(benchmark::State& state) { timeBacktest(state, 1, 1.0); }
void BM_BacktestAllCores(benchmark::State& state) { timeBacktest(state, backtestThreads(0, kSteps), 0.1); }

// Factors 2, 2, 5, 28, 180 (sizes 6 to 2), under which some games pass and
// many candidates are rejected; and 999, under which every candidate passes.
void wholeRuns(benchmark::internal::Benchmark* b, int iterations) {
  b->ArgName("factors")->Arg(3)->Arg(999)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(iterations);
}
BENCHMARK(BM_BacktestEveryStepAfresh)->Apply([](benchmark::internal::Benchmark* b) { wholeRuns(b, 1); });
BENCHMARK(BM_BacktestOneCore)->Apply([](benchmark::internal::Benchmark* b) { wholeRuns(b, 3); });
BENCHMARK(BM_BacktestAllCores)->Apply([](benchmark::internal::Benchmark* b) { wholeRuns(b, 7); });

}  // namespace
}  // namespace lotto49

BENCHMARK_MAIN();
