#pragma once
// The backtest at its largest, shared by the benchmarks of its time and of
// its memory: 999 steps on a 9999-draw history, each step choice 1 on the
// history before its draw with both ranges 9999 (lowered to the history, as
// the form does), 999 games, KOMBINATION 2.
#include "bench_support.h"
#include "generated_history.h"
#include "statistics/backtest.h"
#include "statistics/backtest_job.h"

namespace lotto49::bench {

constexpr int kBacktestSteps = 999;

struct Backtest {
  DrawHistory history = generatedHistory(9999, 1949);
  BacktestInput input;
  explicit Backtest(int factors) {
    ProgramParameters stored = generationParameters(2, factors);
    stored.reductionError = 1;
    stored.reductionRange = 9999;
    stored.gameCount = 999;
    input.history = &history;
    input.firstRow = history.drawCount() - kBacktestSteps + 1;
    input.parameters = *backtestParameters(stored, history.drawCount(), kBacktestSteps);
  }
};

}  // namespace lotto49::bench
