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

// A block of up to kBlock windows: each window's maximum count and the
// counts of the next draw's seven places in it, place by place.
struct Block {
  std::array<std::int16_t, kBlock> maximum;
  std::array<std::array<std::int16_t, kBlock>, 7> places;
};

// The windows of a block: window i holds the rows s0 + kStartStep * i ..
// e0 + kEndStep * i - 1 (0-based), the draw after it is the row its end
// names. Fills the block and turns each window into its threshold, as
// computeReducedSet's kernel takes it: below the maximum, one more than the
// (error + 1)-th largest count of the next draw's places. With a fixed end
// (all windows before one draw) every count is read in order.
template <int kStartStep, int kEndStep>
[[gnu::always_inline]] inline void blockThresholds(const DrawCounts& counts, int s0, int e0, int n, int error,
                                                   Block& block, std::int16_t* threshold) {
  std::int16_t* __restrict maximum = block.maximum.data();
  std::fill(maximum, maximum + n, std::int16_t{0});
  for (int number = 1; number <= 49; ++number) {
    const std::int16_t* back = counts.back(number);
    for (int i = 0; i < n; ++i) {
      const auto c = static_cast<std::int16_t>(back[-(s0 + kStartStep * i)] - back[-(e0 + kEndStep * i)]);
      maximum[i] = std::max(maximum[i], c);
    }
  }
  if constexpr (kEndStep == 0) {
    const auto& numbers = counts.numbers(e0);
    for (std::size_t p = 0; p < 7; ++p) {
      const std::int16_t* back = counts.back(numbers[p]);
      const std::int16_t after = back[-e0];
      std::int16_t* __restrict place = block.places[p].data();
      for (int i = 0; i < n; ++i) place[i] = static_cast<std::int16_t>(back[-(s0 + kStartStep * i)] - after);
    }
  } else {
    for (int i = 0; i < n; ++i) {
      const int s = s0 + kStartStep * i;
      const int e = e0 + kEndStep * i;
      const auto& numbers = counts.numbers(e);
      for (std::size_t p = 0; p < 7; ++p) {
        const std::int16_t* back = counts.back(numbers[p]);
        block.places[p][static_cast<std::size_t>(i)] = static_cast<std::int16_t>(back[-s] - back[-e]);
      }
    }
  }
  if (error < 0) {
    std::copy(maximum, maximum + n, threshold);
    return;
  }
  if (error >= 7) {
    for (int i = 0; i < n; ++i) threshold[i] = std::min(maximum[i], std::int16_t{1});
    return;
  }
  // The places sorted descending, window by window (16 comparators).
  auto exchange = [&block, n](std::size_t a, std::size_t b) {
    std::int16_t* __restrict high = block.places[a].data();
    std::int16_t* __restrict low = block.places[b].data();
    for (int i = 0; i < n; ++i) {
      const std::int16_t x = high[i];
      const std::int16_t y = low[i];
      high[i] = std::max(x, y);
      low[i] = std::min(x, y);
    }
  };
  exchange(0, 6), exchange(2, 3), exchange(4, 5);
  exchange(0, 2), exchange(1, 4), exchange(3, 6);
  exchange(0, 1), exchange(2, 5), exchange(3, 4);
  exchange(1, 2), exchange(4, 6);
  exchange(2, 3), exchange(4, 5);
  exchange(1, 2), exchange(3, 4), exchange(5, 6);
  const std::int16_t* ranked = block.places[static_cast<std::size_t>(error)].data();
  for (int i = 0; i < n; ++i) threshold[i] = std::min(static_cast<std::int16_t>(ranked[i] + 1), maximum[i]);
}

// Whether some size reaches its learned threshold in the newest window of
// that size: newest[i] - before >= learned[i] for some i.
[[gnu::always_inline]] inline bool reachesSome(const std::int16_t* __restrict newest,
                                               const std::int16_t* __restrict learned, std::size_t n,
                                               std::int16_t before) {
  // Counts and thresholds lie within 0 .. 32766: the differences fit.
  auto margin = static_cast<std::int16_t>(-32768);
  for (std::size_t i = 0; i < n; ++i)
    margin = std::max(margin, static_cast<std::int16_t>(newest[i] - learned[i]));
  return margin >= before;
}

// The loops above once for every processor and once for those with AVX2
// (16 counts per instruction instead of 8), chosen at run time.
template <int kStartStep, int kEndStep>
[[gnu::noinline]] void blockThresholdsPortable(const DrawCounts& counts, int s0, int e0, int n, int error,
                                               Block& block, std::int16_t* threshold) {
  blockThresholds<kStartStep, kEndStep>(counts, s0, e0, n, error, block, threshold);
}
[[gnu::noinline]] bool reachesSomePortable(const std::int16_t* newest, const std::int16_t* learned,
                                           std::size_t n, std::int16_t before) {
  return reachesSome(newest, learned, n, before);
}

#if defined(__x86_64__)
template <int kStartStep, int kEndStep>
[[gnu::noinline, gnu::target("avx2")]] void blockThresholdsAvx2(const DrawCounts& counts, int s0, int e0,
                                                                int n, int error, Block& block,
                                                                std::int16_t* threshold) {
  blockThresholds<kStartStep, kEndStep>(counts, s0, e0, n, error, block, threshold);
}
[[gnu::noinline, gnu::target("avx2")]] bool reachesSomeAvx2(const std::int16_t* newest,
                                                            const std::int16_t* learned, std::size_t n,
                                                            std::int16_t before) {
  return reachesSome(newest, learned, n, before);
}
bool hasAvx2() {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  return avx2;
}
#endif

template <int kStartStep, int kEndStep>
void thresholdsOfBlock(const DrawCounts& counts, int s0, int e0, int n, int error, Block& block,
                       std::int16_t* threshold) {
#if defined(__x86_64__)
  if (hasAvx2()) {
    blockThresholdsAvx2<kStartStep, kEndStep>(counts, s0, e0, n, error, block, threshold);
    return;
  }
#endif
  blockThresholdsPortable<kStartStep, kEndStep>(counts, s0, e0, n, error, block, threshold);
}

bool reachesAnySize(const std::int16_t* newest, const std::int16_t* learned, std::size_t n,
                    std::int16_t before) {
#if defined(__x86_64__)
  if (hasAvx2()) return reachesSomeAvx2(newest, learned, n, before);
#endif
  return reachesSomePortable(newest, learned, n, before);
}

}  // namespace

template <int kStartStep, int kEndStep, class Add>
void SlidingReduction::forEachThreshold(const Windows& windows, Add add) const {
  Block block;
  std::array<std::int16_t, kBlock> threshold{};
  for (int first = 0; first < windows.count; first += kBlock) {
    const int n = std::min(kBlock, windows.count - first);
    thresholdsOfBlock<kStartStep, kEndStep>(counts_, windows.start + kStartStep * first,
                                            windows.end + kEndStep * first, n, error_, block,
                                            threshold.data());
    for (int i = 0; i < n; ++i) add(first + i, threshold[static_cast<std::size_t>(i)]);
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
    forEachThreshold<-1, 0>(Windows{newest - keptFirst, newest, count}, [&](int i, int threshold) {
      sums[static_cast<std::size_t>(keptFirst) + static_cast<std::size_t>(i)] += threshold;
    });
    // ... and loses the window of the oldest start when the range moved on.
    if (base > oldBase) {
      forEachThreshold<0, 1>(Windows{oldBase, oldBase + keptFirst, count}, [&](int i, int threshold) {
        sums[static_cast<std::size_t>(keptFirst) + static_cast<std::size_t>(i)] -= threshold;
      });
    }
  }
  // The sizes the new range adds, in full: windows before the rows base + w .. newest.
  for (int w = sizes.first; w <= sizes.last; ++w) {
    if (w >= keptFirst && w <= keptLast) continue;
    std::int64_t& sum = sums[static_cast<std::size_t>(w)];
    forEachThreshold<1, 1>(Windows{base, base + w, newest - base - w + 1},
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
  const bool again = drawCount_ >= 0 && drawCount == drawCount_ && error == error_ && range == range_;
  const bool follows = drawCount_ >= 0 && drawCount == drawCount_ + 1 && error == error_ &&
                       (range == range_ || range == range_ + 1);
  if (follows) {
    moveOn(range);
  } else if (!again) {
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
    // start[i]: the window of size firstSize_ + i.
    removed[static_cast<std::size_t>(n)] =
        reachesAnySize(tail + firstSize_, learned.data(), learned.size(), tail[0]);
  }
  ReducedSet result;
  for (int n = 1; n <= 49; ++n)
    if (removed[static_cast<std::size_t>(n)]) result.push_back(static_cast<std::int16_t>(n));
  return result;
}

}  // namespace lotto49
