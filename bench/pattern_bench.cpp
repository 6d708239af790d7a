// The patterns: their exact laws against a count over all 13,983,816 lines,
// and the pattern pages on a 9999-draw range. A law that differs from the
// count, or a time above its target (in an optimised build), fails the
// benchmark: the laws 50 ms, each page 20 ms.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_support.h"
#include "generated_history.h"
#include "patterns/pattern_laws.h"
#include "statistics/pattern_pages.h"

namespace lotto49 {
namespace {

#ifdef NDEBUG
constexpr bool kTimed = true;
#else
constexpr bool kTimed = false;  // a debug build measures, but sets no target
#endif

void failAbove(benchmark::State& state, double seconds, double target, const char* what) {
  state.counters["ms"] = seconds * 1000;
  state.counters["target_ms"] = target * 1000;
  if (kTimed && seconds > target) state.SkipWithError(what);
}

// Every pattern's value for every line, counted one line at a time.
std::array<PatternLaw, kPatterns.size()> literalLaws() {
  std::array<std::vector<std::int64_t>, kPatterns.size()> byValue;
  for (auto& v : byValue) v.assign(300, 0);
  const Game previous{1, 2, 3, 4, 5, 6};
  bench::forEachLine([&](const Game& line) {
    for (const Pattern p : kPatterns)
      ++byValue[static_cast<std::size_t>(p)][static_cast<std::size_t>(patternValue(p, line, previous))];
  });
  std::array<PatternLaw, kPatterns.size()> laws;
  for (std::size_t i = 0; i < laws.size(); ++i) {
    std::vector<std::int64_t>& v = byValue[i];
    std::size_t first = 0;
    while (v[first] == 0) ++first;
    std::size_t end = v.size();
    while (v[end - 1] == 0) --end;
    laws[i] = PatternLaw{static_cast<int>(first),
                         std::vector<std::int64_t>(v.begin() + static_cast<std::ptrdiff_t>(first),
                                                   v.begin() + static_cast<std::ptrdiff_t>(end))};
  }
  return laws;
}

void BM_PatternLaws(benchmark::State& state) {
  std::array<PatternLaw, kPatterns.size()> laws;
  double longest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (const Pattern p : kPatterns) laws[static_cast<std::size_t>(p)] = computePatternLaw(p);
    benchmark::DoNotOptimize(laws);
    longest = std::max(longest, bench::seconds(std::chrono::steady_clock::now() - start));
  }
  const auto start = std::chrono::steady_clock::now();
  const std::array<PatternLaw, kPatterns.size()> literal = literalLaws();
  state.counters["literal_ms"] = bench::seconds(std::chrono::steady_clock::now() - start) * 1000;
  if (laws != literal) {
    state.SkipWithError("a pattern law differs from the count over all lines");
    return;
  }
  failAbove(state, longest, 0.050, "the pattern laws took longer than 50 ms");
}
BENCHMARK(BM_PatternLaws)->Unit(benchmark::kMillisecond)->Iterations(5);

// Page 0: the pairs, 1: the triples, 2..: the patterns in the order of kPatterns;
// each with its counts over the range.
void BM_PatternPage(benchmark::State& state) {
  const DrawHistory history = bench::historyForBenchmark(9999, 3, true);
  const auto index = static_cast<std::size_t>(state.range(0));
  patternLaw(Pattern::odd);  // the laws are kept from the first call on
  double longest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    StatisticsPage page;
    if (index < 2) {
      const int size = static_cast<int>(index) + 2;
      page = groupPage(size, groupCounts(history, 9999, size), history.drawCount());
    } else {
      page = patternPage(kPatterns[index - 2], patternCounts(history, 9999));
    }
    benchmark::DoNotOptimize(page);
    longest = std::max(longest, bench::seconds(std::chrono::steady_clock::now() - start));
  }
  failAbove(state, longest, 0.020, "a pattern page took longer than 20 ms");
}
BENCHMARK(BM_PatternPage)->DenseRange(0, 8)->ArgName("page")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lotto49

BENCHMARK_MAIN();
