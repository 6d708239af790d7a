// The peak memory of one backtest at its largest (backtest_setup.h) and how
// soon it stops under one CPU. Each run is a child process of its own,
// forked before anything is built, that makes the history, runs the
// backtest once and reports its peak resident memory (VmHWM of
// /proc/self/status): on all the CPUs the process may use (target 16 MB)
// and pinned to one of them with sched_setaffinity (target 10 MB). The stop
// (the F4 abort) is a check point that throws once a moment has passed,
// under one CPU: the time from that moment until runBacktest returns
// (target 50 ms). Reports min, median and max; fails when the median of the
// memory or the longest stop misses its target.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "backtest_setup.h"

namespace lotto49 {
namespace {

// The peak resident memory of this process so far, in MB.
double peakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return -1;
}

// Keeps only the first CPU the process may use.
bool pinToOneCpu() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return false;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (!CPU_ISSET(cpu, &allowed)) continue;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    return sched_setaffinity(0, sizeof one, &one) == 0;
  }
  return false;
}

// Runs `measure` in a forked child (pinned to one CPU when asked) and
// returns the figures it writes, or nothing when the child fails.
template <class Measure>
std::vector<double> inChild(bool oneCpu, Measure measure) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid < 0) return {};
  if (pid == 0) {
    close(fds[0]);
    if (oneCpu && !pinToOneCpu()) _exit(2);
    const std::vector<double> figures = measure();
    const auto bytes = static_cast<ssize_t>(figures.size() * sizeof(double));
    const bool written = write(fds[1], figures.data(), static_cast<std::size_t>(bytes)) == bytes;
    _exit(written ? 0 : 3);
  }
  close(fds[1]);
  std::vector<double> figures;
  double figure = 0;
  while (read(fds[0], &figure, sizeof figure) == static_cast<ssize_t>(sizeof figure))
    figures.push_back(figure);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return figures;
}

void report(benchmark::State& state, std::vector<double> figures, const char* unit) {
  std::sort(figures.begin(), figures.end());
  state.counters[std::string("min_") + unit] = figures.front();
  state.counters[std::string("median_") + unit] = figures[figures.size() / 2];
  state.counters[std::string("max_") + unit] = figures.back();
}

// One backtest in a fresh child per iteration; fails when the median peak
// exceeds the target.
void BM_BacktestPeakMemory(benchmark::State& state) {
  const bool oneCpu = state.range(0) == 1;
  const double target = oneCpu ? 10.0 : 16.0;
  std::vector<double> peaks;
  for (auto _ : state) {
    const std::vector<double> figures = inChild(oneCpu, [] {
      const bench::Backtest backtest(3);
      const int threads = backtestThreads(0, bench::kBacktestSteps);
      const std::vector<StepOutcome> outcome = runBacktest(backtest.input, {});
      benchmark::DoNotOptimize(outcome.data());
      return std::vector<double>{peakResidentMegabytes(), static_cast<double>(threads)};
    });
    if (figures.size() != 2) {
      state.SkipWithError("the child process failed");
      return;
    }
    peaks.push_back(figures[0]);
    state.counters["threads"] = figures[1];
  }
  report(state, peaks, "MB");
  const double median = peaks[peaks.size() / 2];
  if (median > target) {
    const std::string message = "the backtest's peak memory misses its target of " + std::to_string(target) +
                                " MB: median " + std::to_string(median) + " MB";
    state.SkipWithError(message.c_str());
  }
}

// Under one CPU: backtests stopped by a check point after 40, 90, 140, ...
// ms; the time from that moment until the backtest is back.
void BM_BacktestStopUnderOneCpu(benchmark::State& state) {
  constexpr double kTarget = 0.050;
  std::vector<double> delays;
  for (auto _ : state) {
    delays = inChild(true, [] {
      const bench::Backtest backtest(3);
      std::vector<double> out;
      for (int i = 0; i < 9; ++i) {
        struct Stop {};
        const auto start = std::chrono::steady_clock::now();
        const auto moment = start + std::chrono::milliseconds(40 + 50 * i);
        const std::function<void()> checkPoint = [moment] {
          if (std::chrono::steady_clock::now() >= moment) throw Stop{};
        };
        try {
          runBacktest(backtest.input, {.checkPoint = checkPoint});
        } catch (const Stop&) {
        }
        out.push_back(bench::seconds(std::chrono::steady_clock::now() - moment));
      }
      return out;
    });
    if (delays.empty()) {
      state.SkipWithError("the child process failed");
      return;
    }
  }
  report(state, delays, "s");
  const double longest = *std::max_element(delays.begin(), delays.end());
  if (longest > kTarget) {
    const std::string message = "the backtest stops later than " + std::to_string(kTarget) +
                                " s after a check point asks: " + std::to_string(longest) + " s";
    state.SkipWithError(message.c_str());
  }
}

BENCHMARK(BM_BacktestPeakMemory)
    ->ArgName("one_cpu")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BacktestStopUnderOneCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lotto49

BENCHMARK_MAIN();
