// The exclusion test at the largest parameters: 9999 draws in the range,
// KOMBINATION 2. Three sets of factors: all 1 and all 2, which reject
// nearly every line, and 2, 2, 5, 28, 180 (sizes 6 to 2), which rejects only
// some, so that the counts check something.
//
// Every benchmark first tests a sample of candidates with the literal test
// as well: the verdicts and combinations must agree, and "ratio" is the
// literal test's time per candidate over the fast one's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "bench_support.h"
#include "formats/draw_history.h"
#include "formats/program_parameters.h"
#include "generated_history.h"
#include "generation/exclusion_check.h"
#include "oracle/exclusion_oracle.h"

namespace lotto49 {
namespace {

constexpr int kRange = 9999;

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

// The literal test on a sample of random candidates (eight: under the
// factors that reject only some lines the literal test takes seconds for
// each candidate that passes): whether every verdict and combination
// agrees, the literal time per candidate and the literal rejections.
struct Sample {
  bool same = true;
  double literalSeconds = 0;
  int rejected = 0;
};

// Arguments: the factors (see bench::generationParameters) and whether the
// newest third of the draws carry the gap 99.
struct Setup {
  DrawHistory history;
  ProgramParameters parameters;
  ExclusionTest fast;
  Sample sample;

  Setup(int factors, bool gaps)
      : history(bench::historyForBenchmark(kRange, 3, gaps)),
        parameters(bench::generationParameters(2, factors)),
        fast(history, subsetTables(), parameters, 0, kRange) {
    const std::vector<Game> candidates = randomCandidates(8, 1349);
    const auto start = std::chrono::steady_clock::now();
    for (const Game& g : candidates) {
      const auto literal = oracle::literalExclusionTest(history, subsetTables(), parameters, 0, kRange, g);
      sample.same = sample.same && literal == fast.rejection(g);
      sample.rejected += literal ? 1 : 0;
    }
    sample.literalSeconds =
        bench::seconds(std::chrono::steady_clock::now() - start) / static_cast<double>(candidates.size());
  }
};

// One setup per factors and history, shared by the benchmarks.
const Setup& setupFor(const benchmark::State& state) {
  static std::map<std::pair<int, bool>, Setup> setups;
  const int factors = static_cast<int>(state.range(0));
  const bool gaps = state.range(1) != 0;
  auto it = setups.find({factors, gaps});
  if (it == setups.end()) it = setups.try_emplace({factors, gaps}, factors, gaps).first;
  return it->second;
}

// The tables of one run.
void BM_Build(benchmark::State& state) {
  const DrawHistory history = bench::historyForBenchmark(kRange, 3, state.range(1) != 0);
  const ProgramParameters p = bench::generationParameters(2, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const ExclusionTest fast(history, subsetTables(), p, 0, kRange);
    benchmark::DoNotOptimize(&fast);
  }
}

void report(benchmark::State& state, const Sample& sample, std::int64_t tested, std::int64_t rejected,
            double elapsed) {
  if (!sample.same) state.SkipWithError("fast and literal tests disagree on the sample");
  state.SetItemsProcessed(tested);
  state.counters["rejected_share"] = static_cast<double>(rejected) / static_cast<double>(tested);
  state.counters["literal_sample_rejected"] = sample.rejected;
  state.counters["ratio"] = sample.literalSeconds / (elapsed / static_cast<double>(tested));
}

// Candidates in random order, as the generator draws them.
void BM_RandomOrder(benchmark::State& state) {
  const Setup& setup = setupFor(state);
  const std::vector<Game> candidates = randomCandidates(1 << 16, 11);
  std::size_t i = 0;
  std::int64_t rejected = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const auto r = setup.fast.rejection(candidates[i++ & (candidates.size() - 1)]);
    rejected += r ? 1 : 0;
    benchmark::DoNotOptimize(r);
  }
  report(state, setup.sample, state.iterations(), rejected,
         bench::seconds(std::chrono::steady_clock::now() - start));
}

// All 13,983,816 lines in enumeration order (largest number slowest), where
// neighbouring candidates share most of their sub-combinations.
void BM_EnumerationOrder(benchmark::State& state) {
  const Setup& setup = setupFor(state);
  std::int64_t rejected = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    bench::forEachLine([&](const Game& line) { rejected += setup.fast.rejection(line) ? 1 : 0; });
  }
  report(state, setup.sample, state.iterations() * 13983816, rejected,
         bench::seconds(std::chrono::steady_clock::now() - start));
}

void factorsAndGaps(benchmark::internal::Benchmark* b) {
  b->ArgsProduct({{1, 2, 3}, {0}})->Args({3, 1})->ArgNames({"factors", "gaps"});
}

BENCHMARK(BM_Build)->Apply(factorsAndGaps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomOrder)->Apply(factorsAndGaps)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_EnumerationOrder)->Apply(factorsAndGaps)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace lotto49

BENCHMARK_MAIN();
