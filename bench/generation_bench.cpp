// A whole generation run of menu choice 1 at the largest parameters: a
// generated 9999-draw history, AUSWERTEBEREICH 9999, KOMBINATION 2, all
// factors 1 or all 2 (and 999, where every game passes), 999 games, absolute
// and relative control. Reports the peak resident memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "console/console.h"
#include "console/fake_terminal.h"
#include "frame/app.h"
#include "generated_history.h"
#include "edges/clock.h"
#include "edges/fake_file_system.h"
#include "edges/fake_printer.h"
#include "edges/memory_probe.h"
#include "generation/generation_job.h"
#include "generation/generation_plan.h"

namespace lotto49 {
namespace {

using bench::generatedHistory;

// The program on in-memory edges, as the main menu leaves it after the
// reduction of choice 1, with the plan of its hand-over.
struct Program {
  FakeTerminal terminal;
  Console console{terminal};
  FakeFileSystem fs;
  FixedClock clock{DateTime{2026, 12, 22, 14, 30, 5}};
  FakePrinter printer;
  FixedMemoryProbe memory{64LL << 20};
  App app{console, fs, clock, printer, memory, {}, {}};

  Program(const DrawHistory& history, int factor, int controlMode) {
    console.chooseColourScheme();
    ProgramState& s = app.state;
    s.history = history;
    ProgramParameters& p = s.programParameters;
    p.gameCount = 999;
    p.controlMode = static_cast<std::int16_t>(controlMode);
    p.smallestCombination = 2;
    p.subsetRowCount = 119;
    p.exclusionRange = 9999;
    const auto f = static_cast<std::int16_t>(factor);
    p.exclusionFactor6 = p.exclusionFactor5 = p.exclusionFactor4 = p.exclusionFactor3 =
        p.exclusionFactor2 = f;
    plan = planGeneration(p, s.drawCount(), GenerationChoice::menu1);
  }
  GenerationPlan plan;
};

void BM_Menu1GenerationRun(benchmark::State& state) {
  const DrawHistory history = generatedHistory(9999, 5);
  const int factor = static_cast<int>(state.range(0));
  const int controlMode = static_cast<int>(state.range(1));
  std::size_t games = 0;
  std::size_t combinations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto program = std::make_unique<Program>(history, factor, controlMode);
    state.ResumeTiming();
    runGenerationJob(program->app, program->plan, program->clock.now());
    state.PauseTiming();
    games = program->fs.get("resu.dat").size() / 21 - 1;
    combinations = program->fs.get("comb.dat").size() / 21 - 1;
    program.reset();
    state.ResumeTiming();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["games"] = static_cast<double>(games);
  state.counters["unique_combinations"] = static_cast<double>(combinations);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_Menu1GenerationRun)
    ->ArgsProduct({{1, 2, 999}, {0, 1}})
    ->ArgNames({"factor", "control"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace lotto49

BENCHMARK_MAIN();
