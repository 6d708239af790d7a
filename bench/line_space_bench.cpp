// The count of the whole line space (all 13,983,816 lines of 6 out of 49)
// against the straightforward way, ExclusionTest::rejection line by line,
// on a 9999-draw range. Both results must agree; "ratio" is the time of the
// line-by-line count over that of the whole-space count (tables included),
// which fails above 5 ms (the median of its runs).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench_support.h"
#include "generated_history.h"
#include "generation/exclusion_check.h"
#include "generation/line_space.h"

namespace lotto49 {
namespace {

const ReducedSet kRemoved = {3, 17, 44};
constexpr double kTargetSeconds = 0.005;

// The straightforward count: every line through ExclusionTest::rejection.
LineSpaceCounts lineByLine(const ExclusionTest& test, const ReducedSet& removed) {
  std::int64_t refused = 0;
  return bench::literalLineSpace(
      test, removed, [](const Game&) { return true; }, refused);
}

// Arguments: KOMBINATION, factors (see bench::generationParameters), whether the newer
// draws carry the gap 99 instead of a supplementary number.
void BM_WholeSpaceCount(benchmark::State& state) {
  const DrawHistory history = bench::historyForBenchmark(9999, 3, state.range(2) != 0);
  const ProgramParameters p =
      bench::generationParameters(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));

  auto start = std::chrono::steady_clock::now();
  const ExclusionTest test(history, subsetTables(), p, 0, 9999);
  const LineSpaceCounts expected = lineByLine(test, kRemoved);
  const double straightforward = bench::seconds(std::chrono::steady_clock::now() - start);

  LineSpaceCounts counts;
  std::vector<double> times;
  for (auto _ : state) {
    start = std::chrono::steady_clock::now();
    const LineSpace space(history, subsetTables(), p, 0, 9999);
    counts = space.count(kRemoved);
    benchmark::DoNotOptimize(counts);
    times.push_back(bench::seconds(std::chrono::steady_clock::now() - start));
  }
  if (!(counts == expected)) state.SkipWithError("the whole-space count differs from the line-by-line count");
  std::sort(times.begin(), times.end());
  const double median = times[times.size() / 2];
  state.counters["min_ms"] = times.front() * 1e3;
  state.counters["median_ms"] = median * 1e3;
  state.counters["max_ms"] = times.back() * 1e3;
  state.counters["lines_per_s"] = static_cast<double>(kLineCount) / median;
  state.counters["ratio"] = straightforward / median;
  state.counters["passed"] = static_cast<double>(counts.passed);
  state.counters["rejected"] = static_cast<double>(counts.rejected);
  // The "V" screen's count, tables and walk together, on all processors.
  if (median > kTargetSeconds) {
    const std::string message = "the count misses its target of 5 ms: median " +
                                std::to_string(median * 1e3) + " ms, min " +
                                std::to_string(times.front() * 1e3) + " ms";
    state.SkipWithError(message.c_str());
  }
}
BENCHMARK(BM_WholeSpaceCount)
    ->ArgsProduct({{2, 4, 6}, {1, 3}, {0}})
    ->Args({2, 3, 1})
    ->ArgNames({"kombination", "factors", "gaps"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(21);

// The walk over the lines alone, its tables built once: each copy of it
// (0 the fastest the processor has, 1 the portable one, whose popcount is a
// call where the compiler has no instruction, 2 the popcount instruction,
// 3 AVX-512) on one thread and on all. "ratio": the portable copy on one
// thread over this one.
void BM_WholeSpaceWalk(benchmark::State& state) {
  const DrawHistory history = bench::historyForBenchmark(9999, 3, false);
  const ProgramParameters p =
      bench::generationParameters(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const LineSpace space(history, subsetTables(), p, 0, 9999);
  const auto kernel = static_cast<LineSpaceKernel>(state.range(2));
  const LineSpaceOptions options{.threads = static_cast<int>(state.range(3)), .kernel = kernel};
  auto start = std::chrono::steady_clock::now();
  const LineSpaceCounts portable = space.count({}, {.threads = 1, .kernel = LineSpaceKernel::portable});
  const double portableTime = bench::seconds(std::chrono::steady_clock::now() - start);
  LineSpaceCounts counts;
  double total = 0;
  for (auto _ : state) {
    start = std::chrono::steady_clock::now();
    counts = space.count({}, options);
    benchmark::DoNotOptimize(counts);
    total += bench::seconds(std::chrono::steady_clock::now() - start);
  }
  if (!(counts == portable)) state.SkipWithError("the copies of the walk differ");
  state.SetItemsProcessed(state.iterations() * kLineCount);
  state.counters["ratio"] = portableTime / (total / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WholeSpaceWalk)
    ->ArgsProduct({{2}, {3}, {0, 1, 2, 3}, {1, 0}})
    ->ArgNames({"kombination", "factors", "kernel", "threads"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lotto49

BENCHMARK_MAIN();
