// The popularity score: its quality on draws it was not fitted to, and its
// speed. The weights are fitted to the payouts of 2013-2019 and tested on
// those of 2020-2025; the benchmark fails when the score explains less than
// 40 % of the variance of the log class-8 payout there (r2_held_out), and
// reports classes 6 and 4 beside it, with the R² of the controls alone (the
// level of the class and the day, the features' weights set to 0). A score
// slower than 1 µs a line fails it too (in an optimised build).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "bench_support.h"
#include "patterns/popularity_fit.h"
#include "patterns/popularity_score.h"

namespace lotto49 {
namespace {

constexpr int kFitFrom = 2013;
constexpr int kFitTo = 2019;
constexpr int kTestFrom = 2020;
constexpr int kTestTo = 2025;
constexpr double kLeastHeldOutR2 = 0.40;

void BM_PopularityHeldOut(benchmark::State& state) {
  const auto draws = bench::sharedData("lotto-6aus49-2013-2025.csv");
  const auto payouts = bench::sharedData("lotto-6aus49-quoten-2013-2025.csv");
  if (!draws || !payouts) {
    state.SkipWithError("the draw and payout archives are not there (LOTTO49_SHARED_DATA)");
    return;
  }
  const PayoutArchive archive = readPayoutArchive(*draws, *payouts);
  if (!archive.error.empty()) {
    state.SkipWithError(("the archives do not read: " + archive.error).c_str());
    return;
  }
  const int winningClass = static_cast<int>(state.range(0));
  const std::vector<PayoutRow> rows = payoutRows(archive.draws, winningClass);
  PayoutModel model;
  for (auto _ : state) {
    model = fitPayoutModel(rows, kFitFrom, kFitTo);
    benchmark::DoNotOptimize(model);
  }
  PayoutModel controls = model;
  controls.weights = {};
  // The controls alone get the intercept that fits them best over the same years.
  double sum = 0;
  int n = 0;
  for (const PayoutRow& r : rows) {
    if (r.year > kFitTo) continue;
    sum += r.logPayout - predictLogPayout(controls, r);
    ++n;
  }
  controls.intercept += sum / n;
  const double heldOut = rSquared(model, rows, kTestFrom, kTestTo).value_or(0);
  state.counters["r2_held_out"] = heldOut;
  state.counters["r2_in_sample"] = rSquared(model, rows, kFitFrom, kFitTo).value_or(0);
  state.counters["r2_controls_only"] = rSquared(controls, rows, kTestFrom, kTestTo).value_or(0);
  state.counters["draws_fitted"] = n;
  if (winningClass == kPopularityClass && heldOut < kLeastHeldOutR2) {
    state.SkipWithError("the score explains less than 40 % of the held-out class-8 payouts");
  }
}
BENCHMARK(BM_PopularityHeldOut)->Arg(8)->Arg(6)->Arg(4)->ArgName("class")->Unit(benchmark::kMillisecond);

void BM_PopularityScore(benchmark::State& state) {
  std::vector<Game> lines;
  std::uint32_t seed = 12345;
  for (int i = 0; i < 4096; ++i) {
    std::array<bool, 50> taken{};
    Game line{};
    for (auto& n : line) {
      do {
        seed = seed * 1664525U + 1013904223U;
        n = static_cast<std::int16_t>(1 + (seed >> 8U) % 49);
      } while (taken[static_cast<std::size_t>(n)]);
      taken[static_cast<std::size_t>(n)] = true;
    }
    std::sort(line.begin(), line.end());
    lines.push_back(line);
  }
  const Game lastDraw{4, 6, 11, 22, 30, 42};
  std::size_t i = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    benchmark::DoNotOptimize(popularityScore(lines[i++ % lines.size()], lastDraw));
  }
  const double each =
      bench::seconds(std::chrono::steady_clock::now() - start) / static_cast<double>(state.iterations());
  state.counters["ns_per_line"] = each * 1e9;
#ifdef NDEBUG
  // The first short runs that size the loop are not timed against the target.
  if (state.iterations() >= 10000 && each > 1e-6)
    state.SkipWithError("the score of a line took longer than 1 µs");
#endif
}
BENCHMARK(BM_PopularityScore);

}  // namespace
}  // namespace lotto49

BENCHMARK_MAIN();
