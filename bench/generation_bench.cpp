// Menu choice 1 at the largest parameters: a generated 9999-draw history,
// both AUSWERTEBEREICH 9999, KOMBINATION 2, 999 games. First the generation
// run alone (all factors 1 or all 2, and 999, where every game passes;
// absolute and relative control), then the whole job from the accepting
// "J" of the form to the redrawn main menu. Both report the peak resident
// memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/program.h"
#include "bench_support.h"
#include "fake_program.h"
#include "formats/draw_history.h"
#include "generated_history.h"
#include "generation/generation_job.h"
#include "generation/generation_plan.h"

namespace lotto49 {
namespace {

using bench::generatedHistory;

// The program as the main menu leaves it after the reduction of choice 1
// and the hand-over.
struct Program : bench::FakeProgram {
  Program(const DrawHistory& history, int factor, int controlMode) {
    ProgramState& s = app.state;
    s.history = history;
    ProgramParameters& p = s.programParameters;
    p = bench::generationParameters(2, factor);
    p.gameCount = 999;
    p.controlMode = static_cast<std::int16_t>(controlMode);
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

// The whole choice 1 on the fake terminal and file system: the program
// starts, "1" opens the form, "J" accepts it, and the time runs from the
// "J" to the wait at the redrawn menu (the reduction, its results, the
// generation and its files). Arguments: the factors and whether the newest
// third of the draws carry the gap 99.
void BM_Choice1FromAcceptToMenu(benchmark::State& state) {
  const DrawHistory history = bench::historyForBenchmark(9999, 5, state.range(1) != 0);
  Bytes historyFile;
  for (int row = 0; row < history.drawCount(); ++row)
    historyFile += formatDrawLine(history.rows[static_cast<std::size_t>(row)]);
  const auto f = std::to_string(state.range(0));
  const Bytes parameters =
      " 0  9999  999  119  2  0  9999  " + f + "  " + f + "  " + f + "  " + f + "  " + f + " \r\n";
  std::size_t games = 0;
  for (auto _ : state) {
    auto program = std::make_unique<bench::FakeProgram>();
    program->fs.put("fsa49.dat", historyFile);
    program->fs.put("fsa49.bak", historyFile);
    program->fs.put("datum.dat", "19-12-2026\r\n");
    program->fs.put("datum.bak", "19-12-2026\r\n");
    program->fs.put("parmab.dat", parameters);
    program->terminal.step("1J");
    try {
      runProgram(program->app);
    } catch (const SessionEnd&) {
    }
    const auto& waits = program->waits;  // the menu, the form, the menu again
    if (waits.size() != 3) state.SkipWithError("choice 1 did not come back to the menu");
    state.SetIterationTime(std::chrono::duration<double>(waits.back() - waits[waits.size() - 2]).count());
    games = program->fs.get("resu.dat").size() / 21 - 1;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["games"] = static_cast<double>(games);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_Choice1FromAcceptToMenu)
    ->Args({1, 0})
    ->Args({999, 0})
    ->Args({1, 1})
    ->ArgNames({"factor", "gaps"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
}  // namespace lotto49

BENCHMARK_MAIN();
