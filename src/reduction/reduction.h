#pragma once
// The number reduction: which numbers the game generation must not use.
//
// Over the `range` most recent draws, windows of every size from range / 4 to
// range - range / 4 + 1 slide over the history. At each window position the
// reduction learns the lowest occurrence count that let at most `error`
// numbers of the following draw through; the rounded mean of those thresholds
// is the size's learned threshold, and every number that reaches it in the
// newest window of that size is removed.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "formats/draw_history.h"
#include "formats/program_parameters.h"

namespace lotto49 {

// What one window size learned; filled only when a trace is asked for (the
// differential tests compare it with the step-by-step algorithm).
struct WindowSizeTrace {
  int windowSize = 0;
  std::vector<int> thresholds;    // positions 1 .. positionCount - 1
  std::int64_t thresholdSum = 0;  // wide: exceeds 16 bits for large ranges
  int learnedThreshold = 0;
  ReducedSet removed;  // removed at the last position, ascending
  friend bool operator==(const WindowSizeTrace&, const WindowSizeTrace&) = default;
};
using ReductionTrace = std::vector<WindowSizeTrace>;

// Called once for every window size, in ascending order from the first to the
// last, spread evenly over the work; it may throw (the F4 abort) to stop.
using ReductionProgress = std::function<void(int windowSize, int lastWindowSize)>;

// REQUIRES: 8 <= range <= history.drawCount() <= 32767 (counts are 16 bits;
// a history holds at most 9999 draws). A smaller range (possible only with a
// history of fewer than eight draws) removes nothing; a larger one is
// lowered to drawCount. Values outside 1..49 in the history (the gap 99 of a
// draw without a supplementary number) count as no number, so such a next
// draw has six numbers. Any error is taken as the threshold test reads it
// (the form allows 0..3). Pure; the per-run tables (about 1 MB at range
// 9999) are locals.
ReducedSet computeReducedSet(const DrawHistory& history, int reductionError, int reductionRange,
                             const ReductionProgress& progress = {}, ReductionTrace* trace = nullptr);

// The parts of computeReducedSet, for a caller that moves the range one draw
// at a time and keeps the sums (the backtest, sliding_reduction.h).
struct ReductionSizes {
  int first = 0;  // range / 4
  int last = 0;   // range - range / 4 + 1
};
ReductionSizes reductionSizes(int range);
// The sum of the thresholds of each window size (index w, sizes of
// reductionSizes(range)) over the newest `range` draws.
// REQUIRES: 8 <= range <= history.drawCount().
std::vector<std::int64_t> learnedThresholdSums(const DrawHistory& history, int reductionError, int range);
// The same for the first drawCount draws of the history, from counts the
// caller keeps: newestCounts[n][y] - newestCounts[n][0] is how many of the y
// newest of those draws hold n (y = 0 .. range; number 0 held by none).
std::vector<std::int64_t> learnedThresholdSums(const DrawHistory& history, int drawCount, int reductionError,
                                               int range,
                                               const std::array<const std::int16_t*, 50>& newestCounts);
// The learned threshold of a window size from the sum of its thresholds:
// the rounded mean over its range - windowSize positions.
int learnedThreshold(std::int64_t thresholdSum, int windowSize, int range);

}  // namespace lotto49
