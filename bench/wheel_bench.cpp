// Wheels: the coverage report of the 3-right design over all 13 983 816
// draws (one core and all cores), the verifier on the largest designs of up
// to 26 numbers, the search against the published records, one row per
// design (design, record, found, time, seed), and the form's own search on
// typical requests, which must end on its own in a few seconds with the
// size it finds on every machine. A row fails when it misses its target
// size or time. The table follows the benchmark output.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "bench_support.h"
#include "wheels/shipped_designs.h"
#include "wheels/wheel_constructions.h"
#include "wheels/wheel_coverage.h"
#include "wheels/wheel_plan.h"
#include "wheels/wheel_search.h"

namespace lotto49 {
namespace {

using Clock = std::chrono::steady_clock;

void BM_CoverageReport(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  const std::vector<NumberMask> games = lotto49ThreeRight();
  CoverageCounts counts;
  double slowest = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    counts = coverage(games, {.holeBelow = 3, .threads = threads});
    benchmark::DoNotOptimize(counts.total);
    slowest = std::max(slowest, bench::seconds(Clock::now() - start));
  }
  if (counts.guaranteed != 3 || counts.total != 13'983'816)
    state.SkipWithError("the design lost its guarantee");
  // At most 1 s on one core, 100 ms on all.
  if (slowest > (threads == 1 ? 1.0 : 0.1)) state.SkipWithError("the report took too long");
  state.counters["games"] = static_cast<double>(games.size());
}
BENCHMARK(BM_CoverageReport)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_Verify(benchmark::State& state) {
  struct Design {
    std::vector<NumberMask> blocks;
    int v, m, t;
  };
  const Design designs[] = {{steiner3_6_26(), 26, 3, 3},
                            {lotto27FourThree(), 27, 4, 3},
                            {steiner3_6_22(), 22, 3, 3},
                            {fullSystem(14), 14, 6, 6}};
  const Design& d = designs[state.range(0)];
  bool ok = false;
  double slowest = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    ok = verifyWheel(d.blocks, (NumberMask{1} << d.v) - 1, d.m, d.t);
    benchmark::DoNotOptimize(ok);
    slowest = std::max(slowest, bench::seconds(Clock::now() - start));
  }
  if (!ok) state.SkipWithError("not verified");
  if (slowest > 0.01) state.SkipWithError("the verifier took more than 10 ms");
}
BENCHMARK(BM_Verify)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

struct Row {
  std::string design;
  std::string record;
  int target = 0;
  int found = 0;
  double seconds = 0;
  double limit = 0;
  std::uint64_t seed = 0;
  int chain = -1;     // of the search from the seed, -1: one search
  bool ended = true;  // on its own, not by the safety stop
  bool met() const { return ended && found > 0 && found <= target && seconds <= limit; }
};
std::vector<Row>& rows() {
  static std::vector<Row> all;
  return all;
}

double since(Clock::time_point start) { return bench::seconds(Clock::now() - start); }

// One core: `blocks` blocks annealed from the seed until complete.
Row fixedSize(const char* design, const char* record, int v, int m, int t, int blocks, std::uint64_t seed) {
  const Clock::time_point start = Clock::now();
  const AnnealOutcome out = annealBlocks({.v = v, .m = m, .t = t, .seed = seed}, blocks, INT64_MAX,
                                         [&](const AnnealProgress&) { return since(start) < 10; });
  const bool ok = out.cost == 0 && verifyWheel(out.blocks, (NumberMask{1} << v) - 1, m, t);
  return {design, record, blocks, ok ? blocks : 0, since(start), 10, seed};
}

// All cores: `chains` independent chains (searchWheelChains) on the allowed
// CPUs, each with a fixed number of moves, so the wheel found does not
// depend on the machine or its load; only the time does.
Row allCores(const char* design, const char* record, const WheelRequest& request, int target,
             std::int64_t movesPerSize, const ChainOptions& chains, double limit, ChainOutcome& out) {
  const Clock::time_point begin = Clock::now();
  out = searchWheelChains(request, movesPerSize, chains);
  Row row{design, record, target, 0, since(begin), limit, request.seed};
  if (!out.best.empty() && verifyWheel(out.best, (NumberMask{1} << request.v) - 1, request.m, request.t))
    row.found = static_cast<int>(out.best.size());
  row.chain = out.chain;
  return row;
}

// S(3,6,22) without two of its points, a good start for C(20,6,3).
std::vector<NumberMask> derivedStart(std::uint64_t seed) { return derivedSteinerStart(20, seed); }

Row construction(const char* design, const char* record, int target, const std::vector<NumberMask>& (*make)(),
                 NumberMask numbers, int m, int t) {
  const Clock::time_point start = Clock::now();
  const std::vector<NumberMask>& blocks = make();
  const bool ok = verifyWheel(blocks, numbers, m, t);
  return {design, record, target, ok ? static_cast<int>(blocks.size()) : 0, since(start), 1, 0};
}

const std::vector<NumberMask>& s22() {
  static const std::vector<NumberMask> d = steiner3_6_22();
  return d;
}
const std::vector<NumberMask>& s26() {
  static const std::vector<NumberMask> d = steiner3_6_26();
  return d;
}
const std::vector<NumberMask>& l49() {
  static const std::vector<NumberMask> d = lotto49ThreeRight();
  return d;
}

void report(benchmark::State& state, const Row& row) {
  rows().push_back(row);
  state.counters["found"] = row.found;
  state.counters["target"] = row.target;
  state.counters["seconds"] = row.seconds;
  if (!row.met()) state.SkipWithError(("missed: " + row.design).c_str());
}

void BM_SearchOneCore(benchmark::State& state) {
  Row row;
  for (auto _ : state) {
    switch (state.range(0)) {
      case 0:
        row = fixedSize("C(10,6,4)", "20", 10, 4, 4, 20, 1);
        break;
      case 1:
        row = fixedSize("C(12,6,3)", "15", 12, 3, 3, 15, 1);
        break;
      case 2:
        row = fixedSize("C(12,6,4)", "41", 12, 4, 4, 41, 1);
        break;
      default:
        row = fixedSize("C(14,6,3)", "25", 14, 3, 3, 25, 1);
        break;
    }
  }
  report(state, row);
}
BENCHMARK(BM_SearchOneCore)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// C(20,6,3): chains from S(3,6,22) cut down, each descending as far as it gets.
constexpr std::uint64_t kC20Seed = 1;
constexpr std::int64_t kC20Moves = 20'000'000;
constexpr int kC20Chains = 15;

void BM_SearchAllCores(benchmark::State& state) {
  Row row;
  ChainOutcome out;
  for (auto _ : state) {
    if (state.range(0) == 0) {
      row = allCores(
          "C(20,6,3)", "71",
          {.v = 20, .m = 3, .t = 3, .seed = kC20Seed, .schedule = {.heat = 0.5, .coolingEvery = 20000}}, 73,
          kC20Moves, {.chains = kC20Chains, .start = derivedStart}, 120, out);
    } else {
      row = allCores("L(27,6,4,3)", "86", lotto27FourThreeRequest(), 88, kLotto27FourThreeMoves,
                     {.chains = kLotto27FourThreeChains}, 120, out);
    }
  }
  report(state, row);
  // The request that found the shipped design finds it again, block for block.
  if (state.range(0) == 1 && out.best != lotto27FourThree())
    state.SkipWithError("the shipped L(27,6,4,3) is not what its request finds");
}
BENCHMARK(BM_SearchAllCores)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The form's search (wheelPlan) for typical requests from seed 1, with the
// form's default budget of 60 s as its safety stop. The targets are the
// sizes the plan finds, the same on every machine, none above the target
// of a row above for the same design.
struct FormRequest {
  int v, m, t;
  int target;
  const char* record;
};
constexpr FormRequest kFormRequests[] = {
    {10, 3, 3, 10, "-"},  {12, 3, 3, 15, "15"}, {14, 3, 3, 25, "25"}, {16, 3, 3, 39, "-"},
    {18, 3, 3, 58, "-"},  {20, 3, 3, 72, "71"}, {24, 3, 3, 123, "-"}, {28, 3, 3, 240, "-"},
    {30, 3, 3, 298, "-"}, {10, 4, 4, 20, "20"}, {12, 4, 4, 41, "41"}, {14, 4, 4, 83, "-"},
    {16, 4, 4, 180, "-"}, {18, 4, 4, 303, "-"}, {20, 4, 4, 483, "-"}, {10, 4, 3, 4, "-"},
    {16, 4, 3, 16, "-"},  {20, 4, 3, 39, "-"},  {24, 4, 3, 75, "-"},
};
constexpr double kFormSeconds = 10;
constexpr double kFormBudget = 60;

void BM_FormSearch(benchmark::State& state) {
  const FormRequest& f = kFormRequests[state.range(0)];
  const std::string design =
      f.m == f.t ? "C(" + std::to_string(f.v) + ",6," + std::to_string(f.t) + ")"
                 : "L(" + std::to_string(f.v) + ",6," + std::to_string(f.m) + "," + std::to_string(f.t) + ")";
  Row row;
  for (auto _ : state) {
    const WheelPlan plan = wheelPlan(f.v, f.m, f.t, 1);
    const Clock::time_point begin = Clock::now();
    const ChainOutcome out =
        searchWheelChains(plan.request, plan.movesPerSize, plan.chains,
                          [&](const AnnealProgress&) { return since(begin) < kFormBudget; });
    row = {design, f.record, f.target, 0, since(begin), kFormSeconds, 1};
    if (!out.best.empty() && verifyWheel(out.best, (NumberMask{1} << f.v) - 1, f.m, f.t))
      row.found = static_cast<int>(out.best.size());
    row.chain = out.chain;
    row.ended = !out.stopped;
  }
  report(state, row);
}
BENCHMARK(BM_FormSearch)
    ->DenseRange(0, static_cast<int>(std::size(kFormRequests)) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

void BM_Construction(benchmark::State& state) {
  Row row;
  for (auto _ : state) {
    switch (state.range(0)) {
      case 0:
        row = construction("C(22,6,3)", "77", 77, s22, (NumberMask{1} << 22) - 1, 3, 3);
        break;
      case 1:
        row = construction("C(26,6,3)", "130", 130, s26, (NumberMask{1} << 26) - 1, 3, 3);
        break;
      default:
        row = construction("L(49,6,6,3)", "163", 163, l49, kAllNumbers, 6, 3);
        break;
    }
  }
  report(state, row);
}
BENCHMARK(BM_Construction)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lotto49

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("\n| design | record | found | time | seed | target |\n|---|---|---|---|---|---|\n");
  bool all = true;
  for (const lotto49::Row& r : lotto49::rows()) {
    const std::string chain = r.chain >= 0 ? ", chain " + std::to_string(r.chain) : "";
    std::printf("| %s | %s | %d | %.2f s | %llu%s | %s |\n", r.design.c_str(), r.record.c_str(), r.found,
                r.seconds, static_cast<unsigned long long>(r.seed), chain.c_str(),
                r.met()   ? "met"
                : r.ended ? "MISSED"
                          : "MISSED (stopped)");
    all = all && r.met();
  }
  return all ? 0 : 1;
}
