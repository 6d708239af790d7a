// The fast reduction against the literal one on the same history (reporting
// literal time / fast time as "ratio"), and the fast one alone on long ranges.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "frame/history_files.h"
#include "oracle/reduction_oracle.h"
#include "reduction/reduction.h"

namespace lotto49 {
namespace {

DrawHistory generatedHistory(int drawCount) {
  std::mt19937 rng(649);
  std::uniform_int_distribution<int> number(1, 49);
  DrawHistory history;
  history.reset(drawCount);
  for (int d = 0; d < drawCount; ++d) {
    Draw& draw = history.rows[static_cast<std::size_t>(d)];
    std::size_t filled = 0;
    while (filled < draw.size()) {
      const auto n = static_cast<std::int16_t>(number(rng));
      if (std::find(draw.begin(), draw.begin() + static_cast<std::ptrdiff_t>(filled), n) ==
          draw.begin() + static_cast<std::ptrdiff_t>(filled))
        draw[filled++] = n;
    }
  }
  return history;
}

std::optional<std::string> sharedData(const std::string& name) {
  const char* dir = std::getenv("LOTTO49_SHARED_DATA");
  std::ifstream in(std::string(dir ? dir : "../shared/data") + "/" + name, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The real Saturday history when the shared data is there, else a generated one.
const DrawHistory& comparisonHistory() {
  static const DrawHistory history = [] {
    if (auto bytes = sharedData("fsa49-real.dat")) return parseHistory(*bytes, "fsa49-real.dat");
    return generatedHistory(1082);
  }();
  return history;
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_FastAgainstLiteral(benchmark::State& state) {
  const int range = static_cast<int>(state.range(0));
  const DrawHistory& history = comparisonHistory();
  auto start = std::chrono::steady_clock::now();
  ReducedSet literal = oracle::literalReducedSet(history, 1, range);
  const double literalSeconds = seconds(std::chrono::steady_clock::now() - start);

  ReducedSet fast;
  std::int64_t runs = 0;
  start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    fast = computeReducedSet(history, 1, range);
    benchmark::DoNotOptimize(fast.data());
    ++runs;
  }
  const double fastSeconds = seconds(std::chrono::steady_clock::now() - start) / static_cast<double>(runs);
  if (fast != literal) state.SkipWithError("fast and literal reductions differ");
  state.counters["literal_s"] = literalSeconds;
  state.counters["ratio"] = literalSeconds / fastSeconds;
}
BENCHMARK(BM_FastAgainstLiteral)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

void BM_Fast(benchmark::State& state) {
  static const DrawHistory history = generatedHistory(9999);
  const int range = static_cast<int>(state.range(0));
  for (auto _ : state) {
    ReducedSet fast = computeReducedSet(history, static_cast<int>(state.range(1)), range);
    benchmark::DoNotOptimize(fast.data());
  }
}
BENCHMARK(BM_Fast)->Args({1000, 0})->Args({9999, 0})->Args({9999, 3})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lotto49

BENCHMARK_MAIN();
