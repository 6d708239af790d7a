// The whole-space count with the filters of the generation on, against the
// count without them (the target: at most twice its time, tables included,
// for every set of filters, "no popular lines" among them; the medians of
// runs that take turns) and against the straightforward way, line by line:
// a removed number, then the literal filter (the popularity score computed
// for the line), then ExclusionTest::rejection. Both counts must agree.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench_support.h"
#include "generated_history.h"
#include "generation/exclusion_check.h"
#include "generation/filtered_line_space.h"
#include "generation/line_space.h"
#include "oracle/generation_oracle.h"

namespace lotto49 {
namespace {

const ReducedSet kRemoved = {3, 17, 44};
const Game kPrevious{5, 12, 19, 27, 33, 41};

// Argument 0: the sum and odd/low filters; 1: runs, decades and repeats; 2:
// popularity too; 3: "no popular lines" alone, at the score of the average line.
LineFilters filtersFor(int which) {
  LineFilters f;
  if (which == 3) {
    f.mostPopularity = 100;
    return f;
  }
  f.sumFrom = 110;
  f.sumTo = 190;
  f.oddFrom = f.lowFrom = 2;
  f.oddTo = f.lowTo = 4;
  if (which >= 1) {
    f.longestRun = 2;
    f.leastDecades = 3;
    f.mostRepeats = 1;
  }
  if (which >= 2) f.mostPopularity = 130;
  return f;
}

FilteredLineSpaceCounts lineByLine(const ExclusionTest& test, const LineFilters& filters) {
  FilteredLineSpaceCounts result;
  result.counts = bench::literalLineSpace(
      test, kRemoved, [&](const Game& line) { return oracle::literalLineFilter(filters, kPrevious, line); },
      result.filtered);
  return result;
}

double secondsOf(const auto& work, int times) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < times; ++i) work();
  return bench::seconds(std::chrono::steady_clock::now() - start) / times;
}

void BM_FilteredWholeSpaceCount(benchmark::State& state) {
  const DrawHistory history = bench::historyForBenchmark(9999, 3, true);
  const ProgramParameters p = bench::generationParameters(2, 3);
  const LineFilters filters = filtersFor(static_cast<int>(state.range(0)));
  const LineFilter filter(filters, kPrevious);

  const ExclusionTest test(history, subsetTables(), p, 0, 9999);
  const FilteredLineSpaceCounts expected = lineByLine(test, filters);

  // The count without filters and the one with them in turn, so that both
  // meet the same load of the machine; the ratio is that of their medians.
  FilteredLineSpaceCounts counts;
  std::vector<double> plain;
  std::vector<double> filtered;
  bool same = true;
  for (auto _ : state) {
    plain.push_back(secondsOf(
        [&] {
          const LineSpace space(history, subsetTables(), p, 0, 9999);
          benchmark::DoNotOptimize(space.count(kRemoved));
        },
        1));
    filtered.push_back(secondsOf(
        [&] {
          counts = countFilteredLineSpace(history, subsetTables(), p, 0, 9999, kRemoved, filter);
          benchmark::DoNotOptimize(counts);
        },
        1));
    same = same && counts == expected;
  }
  std::sort(plain.begin(), plain.end());
  std::sort(filtered.begin(), filtered.end());
  const double unfiltered = plain[plain.size() / 2];
  const double each = filtered[filtered.size() / 2];
  state.counters["ratio_to_unfiltered"] = each / unfiltered;
  state.counters["unfiltered_ms"] = unfiltered * 1000;
  state.counters["min_ms"] = filtered.front() * 1000;
  state.counters["median_ms"] = each * 1000;
  state.counters["max_ms"] = filtered.back() * 1000;
  state.counters["passed"] = static_cast<double>(counts.counts.passed);
  state.counters["filtered"] = static_cast<double>(counts.filtered);
  if (!same) {
    state.SkipWithError("the filtered count differs from the line-by-line count");
    return;
  }
#ifdef NDEBUG
  if (each > 2 * unfiltered) {
    static std::string message;  // the run keeps the pointer
    message = "the filtered count takes " + std::to_string(each / unfiltered) +
              " times the count without filters (at most 2): median " + std::to_string(each * 1000) +
              " ms (min " + std::to_string(filtered.front() * 1000) + ", max " +
              std::to_string(filtered.back() * 1000) + ") against " + std::to_string(unfiltered * 1000) +
              " ms";
    state.SkipWithError(message.c_str());
  }
#endif
}
BENCHMARK(BM_FilteredWholeSpaceCount)
    ->DenseRange(0, 3)
    ->ArgName("filters")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(11);

}  // namespace
}  // namespace lotto49

BENCHMARK_MAIN();
