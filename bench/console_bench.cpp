// The check point sits inside the innermost loops of the computations, so its
// cost per call matters; the screen writes show what a busy form redraw costs.
#include <benchmark/benchmark.h>

#include "console/console.h"
#include "console/fake_terminal.h"

namespace {

void BM_PollAbortKey(benchmark::State& state) {
  lotto49::FakeTerminal terminal;
  lotto49::Console console(terminal);
  console.enableAbortKey();
  for (auto _ : state) console.pollAbortKey();
}
BENCHMARK(BM_PollAbortKey);

void BM_WriteFullScreenWithScrolling(benchmark::State& state) {
  lotto49::Screen screen;
  const std::string line(80, 'x');
  for (auto _ : state) {
    for (int i = 0; i < 25; ++i) screen.writeLine(line);
    benchmark::DoNotOptimize(screen.cell(25, 80));
  }
}
BENCHMARK(BM_WriteFullScreenWithScrolling);

}  // namespace

BENCHMARK_MAIN();
