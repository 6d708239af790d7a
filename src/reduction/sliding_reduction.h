#pragma once
// The reduction of one history after the other, each the one before with
// one more draw, as the backtest runs them: computeReducedSet of every cut,
// computed from the last.
//
// A window's threshold depends on its draws and the draw after it only, so
// the sum of a window size's thresholds over a range one draw longer is the
// old sum plus the window before the new draw; a range that moves on by a
// draw also loses the window of its oldest start. Sizes the new range adds
// are summed in full. Each step costs a few windows per size instead of all
// positions of all sizes.
#include <array>
#include <cstdint>
#include <vector>

#include "formats/draw_history.h"
#include "formats/program_parameters.h"

namespace lotto49 {

// Per number, how many of the newest rows of a history hold it, and each
// row's distinct numbers as the reduction counts them. Read-only once made:
// one serves every worker of a backtest.
class DrawCounts {
 public:
  explicit DrawCounts(const DrawHistory& history);
  int drawCount() const { return drawCount_; }
  // The rows a .. b - 1 (0-based) hold n back(n)[-a] - back(n)[-b] times:
  // back(n)[-row] is how many of the rows row .. drawCount - 1 hold it.
  // Number 0 (an empty place) is held by none.
  const std::int16_t* back(int number) const {
    return newest_.data() + static_cast<std::size_t>(number) * stride_ + static_cast<std::size_t>(drawCount_);
  }
  // The distinct numbers 1..49 of a row (0-based) in their places, 0 for
  // the others.
  const std::array<std::uint8_t, 7>& numbers(int row) const {
    return numbers_[static_cast<std::size_t>(row)];
  }

 private:
  int drawCount_ = 0;
  std::size_t stride_ = 0;
  std::vector<std::int16_t> newest_;
  std::vector<std::array<std::uint8_t, 7>> numbers_;
};

class SlidingReduction {
 public:
  // REQUIRES: `counts` outlives this and was made from `history`.
  SlidingReduction(const DrawHistory& history, const DrawCounts& counts)
      : history_(history), counts_(counts) {}

  // computeReducedSet(first drawCount draws of the history, error, range).
  // Cheap when the call before was for drawCount - 1 draws with the same
  // error and a range equal or one shorter, or was this very call; any
  // other call starts afresh.
  // REQUIRES: 0 <= drawCount <= the history's draw count.
  ReducedSet reducedSet(int drawCount, int reductionError, int reductionRange);
  // The sums of the last call's range, as learnedThresholdSums gives them.
  const std::vector<std::int64_t>& thresholdSums() const { return sums_; }

 private:
  void startAfresh(int drawCount, int error, int range);
  void moveOn(int range);
  // The windows [start + kStartStep * i, end + kEndStep * i) of rows
  // (0-based) for i = 0 .. count - 1, each step -1, 0 or 1; the draw after
  // a window is the row its end names.
  struct Windows {
    int start;
    int end;
    int count;
  };
  // Calls add(i, threshold) for each window.
  template <int kStartStep, int kEndStep, class Add>
  void forEachThreshold(const Windows& windows, Add add) const;

  const DrawHistory& history_;
  const DrawCounts& counts_;
  int drawCount_ = -1;  // of the sums below; -1: none yet
  int error_ = 0;
  int range_ = 0;
  int firstSize_ = 0;
  int lastSize_ = 0;
  std::vector<std::int64_t> sums_;  // per window size, index w
};

}  // namespace lotto49
