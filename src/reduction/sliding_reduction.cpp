#include "reduction/sliding_reduction.h"

#include <algorithm>
#include <array>

#include "reduction/reduction.h"

namespace lotto49 {

DrawCounts::DrawCounts(const DrawHistory& history)
    : drawCount_(history.drawCount()),
      stride_(static_cast<std::size_t>(drawCount_) + 1),
      newest_(50 * stride_, 0),
      numbers_(static_cast<std::size_t>(drawCount_)) {
  for (int row = drawCount_ - 1; row >= 0; --row) {
    const Draw& draw = history.rows[static_cast<std::size_t>(row)];
    std::uint64_t mask = 0;
    auto& numbers = numbers_[static_cast<std::size_t>(row)];
    for (std::size_t c = 0; c < draw.size(); ++c) {
      const int n = draw[c];
      if (n < 1 || n > 49 || ((mask >> n) & 1) != 0) continue;
      mask |= std::uint64_t{1} << n;
      numbers[c] = static_cast<std::uint8_t>(n);
    }
    // The y = drawCount - row newest rows: this one and those after it.
    const auto y = static_cast<std::size_t>(drawCount_ - row);
    for (std::size_t n = 1; n <= 49; ++n) {
      std::int16_t* newest = newest_.data() + n * stride_;
      newest[y] = static_cast<std::int16_t>(newest[y - 1] + static_cast<std::int16_t>((mask >> n) & 1));
    }
  }
}

namespace {

constexpr int kBlock = 256;

// The threshold of a window from its maximum and the counts of the next
// draw's seven places, as computeReducedSet's kernel takes it: below the
// maximum, one more than the (error + 1)-th largest count.
int thresholdOf(int maximum, std::array<int, 7> counts, int error) {
  if (error < 0) return maximum;
  if (error >= 7) return maximum < 1 ? maximum : 1;
  const auto rank = counts.begin() + error;
  std::nth_element(counts.begin(), rank, counts.end(), [](int a, int b) { return a > b; });
  return std::min(*rank + 1, maximum);
}

}  // namespace

template <class Add>
void SlidingReduction::forEachThreshold(const Windows& windows, Add add) const {
  std::array<std::int16_t, kBlock> maximum{};
  for (int first = 0; first < windows.count; first += kBlock) {
    const int n = std::min(kBlock, windows.count - first);
    const int s0 = windows.start + windows.startStep * first;
    const int e0 = windows.end + windows.endStep * first;
    maximum.fill(0);
    for (int number = 1; number <= 49; ++number) {
      const std::int16_t* back = counts_.back(number);
      for (int i = 0; i < n; ++i) {
        const auto c = static_cast<std::int16_t>(back[-(s0 + windows.startStep * i)] -
                                                 back[-(e0 + windows.endStep * i)]);
        maximum[static_cast<std::size_t>(i)] = std::max(maximum[static_cast<std::size_t>(i)], c);
      }
    }
    for (int i = 0; i < n; ++i) {
      const int s = s0 + windows.startStep * i;
      const int e = e0 + windows.endStep * i;
      std::array<int, 7> counts{};
      const auto& numbers = counts_.numbers(e);
      for (std::size_t p = 0; p < 7; ++p) {
        const std::int16_t* back = counts_.back(numbers[p]);
        counts[p] = back[-s] - back[-e];
      }
      add(first + i, thresholdOf(maximum[static_cast<std::size_t>(i)], counts, error_));
    }
  }
}

void SlidingReduction::startAfresh(int drawCount, int error, int range) {
  // The y newest of the first drawCount rows hold n
  // newest[n][y] - newest[n][0] times.
  std::array<const std::int16_t*, 50> newest{};
  for (std::size_t n = 0; n <= 49; ++n) newest[n] = counts_.back(static_cast<int>(n)) - drawCount;
  sums_ = learnedThresholdSums(history_, drawCount, error, range, newest);
  drawCount_ = drawCount;
  error_ = error;
  range_ = range;
  const ReductionSizes sizes = reductionSizes(range);
  firstSize_ = sizes.first;
  lastSize_ = sizes.last;
}

void SlidingReduction::moveOn(int range) {
  // The old range: rows oldBase .. drawCount_ - 1 (0-based), windows of
  // size w before the rows oldBase + w .. drawCount_ - 1. The new one ends
  // one row later.
  const int oldBase = drawCount_ - range_;
  const int newest = drawCount_;  // the row the new range gains
  const int base = newest + 1 - range;
  const ReductionSizes sizes = reductionSizes(range);
  std::vector<std::int64_t> sums(static_cast<std::size_t>(sizes.last) + 1, 0);
  const int keptFirst = std::max(sizes.first, firstSize_);
  const int keptLast = std::min(sizes.last, lastSize_);
  if (keptFirst <= keptLast) {
    const int count = keptLast - keptFirst + 1;
    for (int w = keptFirst; w <= keptLast; ++w)
      sums[static_cast<std::size_t>(w)] = sums_[static_cast<std::size_t>(w)];
    // Every kept size gains the window before the new row ...
    forEachThreshold(Windows{newest - keptFirst, -1, newest, 0, count}, [&](int i, int threshold) {
      sums[static_cast<std::size_t>(keptFirst) + static_cast<std::size_t>(i)] += threshold;
    });
    // ... and loses the window of the oldest start when the range moved on.
    if (base > oldBase) {
      forEachThreshold(Windows{oldBase, 0, oldBase + keptFirst, 1, count}, [&](int i, int threshold) {
        sums[static_cast<std::size_t>(keptFirst) + static_cast<std::size_t>(i)] -= threshold;
      });
    }
  }
  // The sizes the new range adds, in full: windows before the rows base + w .. newest.
  for (int w = sizes.first; w <= sizes.last; ++w) {
    if (w >= keptFirst && w <= keptLast) continue;
    std::int64_t& sum = sums[static_cast<std::size_t>(w)];
    forEachThreshold(Windows{base, 1, base + w, 1, newest - base - w + 1},
                     [&sum](int, int threshold) { sum += threshold; });
  }
  sums_ = std::move(sums);
  drawCount_ = newest + 1;
  range_ = range;
  firstSize_ = sizes.first;
  lastSize_ = sizes.last;
}

ReducedSet SlidingReduction::reducedSet(int drawCount, int reductionError, int reductionRange) {
  const int range = std::min(reductionRange, drawCount);
  if (range < 8) {
    drawCount_ = -1;
    return {};
  }
  const int error = std::clamp(reductionError, -1, 7);
  const bool follows = drawCount_ >= 0 && drawCount == drawCount_ + 1 && error == error_ &&
                       (range == range_ || range == range_ + 1);
  if (follows) {
    moveOn(range);
  } else {
    startAfresh(drawCount, error, range);
  }

  // A number is removed when it reaches the learned threshold of some size
  // in the newest window of that size.
  std::vector<std::int16_t> learned;
  learned.reserve(static_cast<std::size_t>(lastSize_) - static_cast<std::size_t>(firstSize_) + 1);
  for (int w = firstSize_; w <= lastSize_; ++w) {
    const int threshold = learnedThreshold(sums_[static_cast<std::size_t>(w)], w, range_);
    // Above any count (at most w) where nothing can reach it.
    learned.push_back(static_cast<std::int16_t>(threshold <= 0 ? w + 1 : threshold));
  }
  std::array<bool, 50> removed{};
  for (int n = 1; n <= 49; ++n) {
    // tail[y] - tail[0]: how many of the y newest of the first drawCount_ rows hold n.
    const std::int16_t* tail = counts_.back(n) - drawCount_;
    const std::int16_t* start = tail + firstSize_;  // start[i]: the window of size firstSize_ + i
    bool reached = false;
    for (std::size_t i = 0; i < learned.size(); ++i) reached |= start[i] - tail[0] >= learned[i];
    removed[static_cast<std::size_t>(n)] = reached;
  }
  ReducedSet result;
  for (int n = 1; n <= 49; ++n)
    if (removed[static_cast<std::size_t>(n)]) result.push_back(static_cast<std::int16_t>(n));
  return result;
}

}  // namespace lotto49
