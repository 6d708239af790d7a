// The reduction: against the literal one on the same history where the
// literal one can run at all ("ratio" is literal time over fast time), and
// alone up to the largest range, with and without its progress display.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "bench_support.h"
#include "fake_program.h"
#include "formats/draw_history.h"
#include "generated_history.h"
#include "oracle/reduction_oracle.h"
#include "reduction/reduction.h"
#include "reduction/reduction_run.h"

namespace lotto49 {
namespace {

// The real Saturday history when the shared data is there, else a generated one.
const DrawHistory& comparisonHistory() {
  static const DrawHistory history = [] {
    if (auto bytes = bench::sharedData("fsa49-real.dat")) return parseHistory(*bytes, "fsa49-real.dat");
    return bench::generatedHistory(1082, 649);
  }();
  return history;
}

// The 9999-draw history; with gaps, its newest third carry the gap 99.
const DrawHistory& longHistory(bool gaps) {
  static const DrawHistory full = bench::historyForBenchmark(9999, 649, false);
  static const DrawHistory withGaps = bench::historyForBenchmark(9999, 649, true);
  return gaps ? withGaps : full;
}

// Arguments: range, error.
void BM_FastAgainstLiteral(benchmark::State& state) {
  const int range = static_cast<int>(state.range(0));
  const int error = static_cast<int>(state.range(1));
  const DrawHistory& history = comparisonHistory();
  auto start = std::chrono::steady_clock::now();
  const ReducedSet literal = oracle::literalReducedSet(history, error, range);
  const double literalSeconds = bench::seconds(std::chrono::steady_clock::now() - start);

  ReducedSet fast;
  start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    fast = computeReducedSet(history, error, range);
    benchmark::DoNotOptimize(fast.data());
  }
  const double fastSeconds =
      bench::seconds(std::chrono::steady_clock::now() - start) / static_cast<double>(state.iterations());
  if (fast != literal) state.SkipWithError("fast and literal reductions differ");
  state.counters["literal_s"] = literalSeconds;
  state.counters["ratio"] = literalSeconds / fastSeconds;
}
BENCHMARK(BM_FastAgainstLiteral)
    ->ArgsProduct({{100, 400}, {0, 3}})
    ->ArgNames({"range", "error"})
    ->Unit(benchmark::kMillisecond);

// The computation alone (no literal counterpart: at these ranges it would run
// for hours). Arguments: range, error, gaps.
void BM_Fast(benchmark::State& state) {
  const DrawHistory& history = longHistory(state.range(2) != 0);
  const int range = static_cast<int>(state.range(0));
  const int error = static_cast<int>(state.range(1));
  for (auto _ : state) {
    const ReducedSet fast = computeReducedSet(history, error, range);
    benchmark::DoNotOptimize(fast.data());
  }
}
BENCHMARK(BM_Fast)
    ->Args({1000, 0, 0})
    ->ArgsProduct({{9999}, {0, 1, 2, 3}, {0}})
    ->Args({9999, 3, 1})
    ->ArgNames({"range", "error", "gaps"})
    ->Unit(benchmark::kMillisecond);

// As the program runs it: runReduction on the fake terminal, with the check
// point, the progress text of every window size and the throttled redraws;
// against the literal reduction where it can run. Arguments: range, error.
void BM_WithProgress(benchmark::State& state) {
  const int range = static_cast<int>(state.range(0));
  const DrawHistory& history = range <= 400 ? comparisonHistory() : longHistory(false);
  double literalSeconds = 0;
  ReducedSet literal;
  if (range <= 400) {
    const auto start = std::chrono::steady_clock::now();
    literal = oracle::literalReducedSet(history, static_cast<int>(state.range(1)), range);
    literalSeconds = bench::seconds(std::chrono::steady_clock::now() - start);
  }
  std::int64_t presents = 0;
  double elapsed = 0;
  ReducedSet result;
  for (auto _ : state) {
    state.PauseTiming();
    auto program = std::make_unique<bench::FakeProgram>();
    program->console.enableAbortKey();
    program->app.state.history = history;
    program->app.state.programParameters.reductionRange = static_cast<std::int16_t>(state.range(0));
    program->app.state.programParameters.reductionError = static_cast<std::int16_t>(state.range(1));
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    runReduction(program->console, program->app.state);
    elapsed += bench::seconds(std::chrono::steady_clock::now() - start);
    state.PauseTiming();
    presents = program->terminal.presentCount();
    result = program->app.state.reducedSet;
    program.reset();
    state.ResumeTiming();
  }
  state.counters["redraws"] = static_cast<double>(presents);
  if (range <= 400) {
    if (result != literal) state.SkipWithError("fast and literal reductions differ");
    state.counters["ratio"] = literalSeconds / (elapsed / static_cast<double>(state.iterations()));
  }
}
BENCHMARK(BM_WithProgress)
    ->ArgsProduct({{400, 9999}, {0, 3}})
    ->ArgNames({"range", "error"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lotto49

BENCHMARK_MAIN();
