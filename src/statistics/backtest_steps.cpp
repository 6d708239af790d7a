#include "statistics/backtest_steps.h"

#include <cstdint>

namespace lotto49 {

BacktestSteps::BacktestSteps(int steps, int threads, int freshCost) : freshCost_(freshCost) {
  runs_.reserve(static_cast<std::size_t>(threads));
  const auto first = [&](int t) { return static_cast<int>(static_cast<std::int64_t>(steps) * t / threads); };
  for (int t = 0; t < threads; ++t) runs_.push_back({first(t), first(t + 1)});
}

int BacktestSteps::next(int thread) {
  const std::lock_guard<std::mutex> lock(mutex_);
  Run& own = runs_[static_cast<std::size_t>(thread)];
  if (own.next < own.end) return own.next++;
  // The longest run left: its back part, such that the fresh start and the
  // steps taken over end about when the steps the other keeps end.
  Run* longest = nullptr;
  for (Run& run : runs_)
    if (!longest || run.end - run.next > longest->end - longest->next) longest = &run;
  const int taken = (longest->end - longest->next - freshCost_) / 2;
  if (taken < 1) return -1;
  own = {longest->end - taken, longest->end};
  longest->end -= taken;
  return own.next++;
}

}  // namespace lotto49
