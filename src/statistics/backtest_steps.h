#pragma once
// How the steps of a backtest are shared out between its threads. Each
// thread starts with a run of consecutive steps of its own and takes them in
// ascending order, carrying each from the one before. A thread whose run is
// done takes over the back part of the longest run left, when that pays for
// the fresh start its first step costs; the two then end at about the same
// time. Threads that fall behind (a busy machine) are thus relieved by the
// others.
#include <mutex>
#include <vector>

namespace lotto49 {

class BacktestSteps {
 public:
  // Steps 0 .. steps - 1 over `threads` runs of nearly equal length.
  // `freshCost`: what a step made afresh costs, in carried steps.
  // REQUIRES: threads >= 1, steps >= 0, freshCost >= 0.
  BacktestSteps(int steps, int threads, int freshCost);
  // The next step for thread `thread`, or -1 when nothing is left that is
  // worth taking. Each step is handed out once. Safe from any thread.
  int next(int thread);

 private:
  struct Run {
    int next;
    int end;
  };
  std::mutex mutex_;
  std::vector<Run> runs_;
  int freshCost_;
};

}  // namespace lotto49
