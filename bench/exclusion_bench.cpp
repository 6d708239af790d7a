// The exclusion test: the table-driven test against the literal one on the
// same history and candidates, and the throughput of the fast test over all
// 13,983,816 combinations of 6 out of 49 against a 9999-draw range.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "frame/program_state.h"
#include "generated_history.h"
#include "generation/exclusion_check.h"
#include "oracle/exclusion_oracle.h"

namespace lotto49 {
namespace {

using bench::generatedHistory;

std::vector<Game> randomCandidates(int count, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<std::int16_t> pool(49);
  for (int n = 0; n < 49; ++n) pool[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(n + 1);
  std::vector<Game> out;
  for (int i = 0; i < count; ++i) {
    std::shuffle(pool.begin(), pool.end(), rng);
    Game g{};
    std::copy_n(pool.begin(), 6, g.begin());
    std::sort(g.begin(), g.end());
    out.push_back(g);
  }
  return out;
}

ProgramParameters parametersFor(int smallest, int factor) {
  static const int rowCounts[] = {0, 0, 119, 98, 63, 28, 7};
  ProgramParameters p;
  p.smallestCombination = static_cast<std::int16_t>(smallest);
  p.subsetRowCount = static_cast<std::int16_t>(rowCounts[smallest]);
  p.exclusionRange = 9999;
  const auto f = static_cast<std::int16_t>(factor);
  p.exclusionFactor6 = p.exclusionFactor5 = p.exclusionFactor4 = p.exclusionFactor3 =
      p.exclusionFactor2 = f;
  return p;
}

const SubsetTables& tables() {
  static const SubsetTables t = [] {
    SubsetTables s;
    s.fill();
    return s;
  }();
  return t;
}

// (a) Fast and literal on the same input: range 1000, KOMBINATION 2, factors
// 3 (so that many matches need a follow-up in the literal test).
constexpr int kCompareRange = 1000;

void BM_LiteralExclusionTest(benchmark::State& state) {
  const DrawHistory history = generatedHistory(kCompareRange, 7);
  const ProgramParameters p = parametersFor(2, 3);
  const std::vector<Game> candidates = randomCandidates(64, 11);
  std::size_t i = 0;
  for (auto _ : state) {
    auto r = oracle::literalExclusionTest(history, tables(), p, 0, kCompareRange,
                                          candidates[i++ % candidates.size()]);
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LiteralExclusionTest)->Unit(benchmark::kMicrosecond);

void BM_FastExclusionTest(benchmark::State& state) {
  const DrawHistory history = generatedHistory(kCompareRange, 7);
  const ProgramParameters p = parametersFor(2, 3);
  const std::vector<Game> candidates = randomCandidates(64, 11);
  const ExclusionTest fast(history, tables(), p, 0, kCompareRange);
  std::size_t i = 0;
  for (auto _ : state) {
    auto r = fast.rejection(candidates[i++ % candidates.size()]);
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FastExclusionTest)->Unit(benchmark::kMicrosecond);

// The fast test including its per-run tables, amortised over 64 candidates,
// against 64 literal tests: the ratio a run of 64 attempts sees.
void BM_RatioLiteralOverFastPerRun(benchmark::State& state) {
  const DrawHistory history = generatedHistory(kCompareRange, 7);
  const ProgramParameters p = parametersFor(2, 3);
  const std::vector<Game> candidates = randomCandidates(64, 11);
  double literalSeconds = 0;
  double fastSeconds = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    int literalRejected = 0;
    for (const Game& g : candidates)
      literalRejected += oracle::literalExclusionTest(history, tables(), p, 0, kCompareRange, g) ? 1 : 0;
    auto t1 = std::chrono::steady_clock::now();
    const ExclusionTest fast(history, tables(), p, 0, kCompareRange);
    int fastRejected = 0;
    for (const Game& g : candidates) fastRejected += fast.rejection(g) ? 1 : 0;
    auto t2 = std::chrono::steady_clock::now();
    if (fastRejected != literalRejected) state.SkipWithError("fast and literal disagree");
    literalSeconds += std::chrono::duration<double>(t1 - t0).count();
    fastSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["literal_over_fast"] = literalSeconds / fastSeconds;
}
BENCHMARK(BM_RatioLiteralOverFastPerRun)->Unit(benchmark::kMillisecond)->Iterations(3);

// The per-run tables at the largest parameters: 9999 draws, KOMBINATION 2.
void BM_BuildAgainst9999Draws(benchmark::State& state) {
  const DrawHistory history = generatedHistory(9999, 3);
  const ProgramParameters p = parametersFor(2, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const ExclusionTest fast(history, tables(), p, 0, 9999);
    benchmark::DoNotOptimize(&fast);
  }
}
BENCHMARK(BM_BuildAgainst9999Draws)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// (c) Every combination of 6 out of 49 against the newest 9999 draws with
// KOMBINATION 2; items per second is the throughput.
void BM_AllCombinationsAgainst9999Draws(benchmark::State& state) {
  const DrawHistory history = generatedHistory(9999, 3);
  const ProgramParameters p = parametersFor(2, static_cast<int>(state.range(0)));
  const ExclusionTest fast(history, tables(), p, 0, 9999);
  long rejected = 0;
  for (auto _ : state) {
    rejected = 0;
    // Colex order (largest number slowest): consecutive candidates share
    // their larger numbers, like neighbouring ranks of the tables.
    for (int g = 6; g <= 49; ++g)
      for (int f = 5; f < g; ++f)
        for (int e = 4; e < f; ++e)
          for (int d = 3; d < e; ++d)
            for (int b = 2; b < d; ++b)
              for (int a = 1; a < b; ++a) {
                const Game c{static_cast<std::int16_t>(a), static_cast<std::int16_t>(b),
                             static_cast<std::int16_t>(d), static_cast<std::int16_t>(e),
                             static_cast<std::int16_t>(f), static_cast<std::int16_t>(g)};
                rejected += fast.rejection(c) ? 1 : 0;
              }
  }
  state.SetItemsProcessed(state.iterations() * 13983816);
  state.counters["rejected"] = static_cast<double>(rejected);
}
BENCHMARK(BM_AllCombinationsAgainst9999Draws)->Arg(1)->Arg(2)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace lotto49

BENCHMARK_MAIN();
