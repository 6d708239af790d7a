#include "reduction/reduction.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

namespace lotto49 {

// How the work is arranged. The threshold test of one window position asks,
// for t = 1, 2, ..., M, how many numbers of the next draw occur at least t
// times in the window, and takes the first t where that is at most E (or M).
// That count falls as t grows, so the answer is min(c + 1, M), where c is the
// (E + 1)-th largest window count among the next draw's numbers (0 when it
// has fewer). Only those seven counts and the window maximum M are needed.
//
// The counts come from per-number tail counts: tail[n][y] is how many of the
// y newest rows of the range hold n. The window of size w before the next
// draw r, with d = range - r rows from r to the end, counts n
// tail[n][d + w] - tail[n][d] times: seven subtractions give the seven
// counts, and a sorting network gives the largest and the (E + 1)-th.
//
// Windows are visited by their next draw r, all sizes at once, so that the
// seven tail rows are read contiguously along w and every window is
// independent of its neighbours: the loop over w vectorises. The maximum M
// of a window is carried per window start: the window with the same start
// and one more row is the window before the next draw r + 1, and its
// maximum is the old one raised to the largest of the seven counts plus one
// (the window gained draw r).

namespace {

struct RangeRow {
  std::array<std::uint8_t, 7> numbers{};  // distinct numbers 1..49 of the draw; 0 for the other places
  std::uint64_t mask = 0;                 // bit n for each number n of the draw (never bit 0)
};

// The range's draws, oldest first. A value outside 1..49 (the gap 99 of a
// draw without a supplementary number, a damaged 0) and a repeated number
// count as nothing.
std::vector<RangeRow> rangeRows(const DrawHistory& history, int firstRow, int lastRow) {
  std::vector<RangeRow> rows;
  rows.reserve(static_cast<std::size_t>(lastRow) - static_cast<std::size_t>(firstRow) + 1);
  for (int r = firstRow; r <= lastRow; ++r) {
    RangeRow row;
    const Draw& draw = history.rows[static_cast<std::size_t>(r) - 1];
    for (std::size_t c = 0; c < draw.size(); ++c) {
      const int n = draw[c];
      if (n < 1 || n > 49 || ((row.mask >> n) & 1) != 0) continue;
      row.mask |= std::uint64_t{1} << n;
      row.numbers[c] = static_cast<std::uint8_t>(n);
    }
    rows.push_back(row);
  }
  return rows;
}

// tail(n)[y]: how many of the y newest rows hold n, for y = 0 .. range.
// Number 0 stands for an empty place of a draw: its counts are all 0.
class TailCounts {
 public:
  explicit TailCounts(const std::vector<RangeRow>& rows)
      : stride_((rows.size() + 1 + 15) / 16 * 16), counts_(50 * stride_, 0) {
    const std::size_t range = rows.size();
    for (std::size_t n = 0; n <= 49; ++n) tails_[n] = counts_.data() + n * stride_;
    for (std::size_t n = 1; n <= 49; ++n) {
      std::int16_t* tail = counts_.data() + n * stride_;
      std::int16_t count = 0;
      for (std::size_t y = 1; y <= range; ++y) {
        count = static_cast<std::int16_t>(count + static_cast<std::int16_t>((rows[range - y].mask >> n) & 1));
        tail[y] = count;
      }
    }
  }
  // Counts kept by the caller, each raised by a constant: only their
  // differences are read.
  explicit TailCounts(const std::array<const std::int16_t*, 50>& tails) : tails_(tails) {}
  const std::int16_t* tail(std::size_t number) const { return tails_[number]; }

 private:
  std::size_t stride_ = 0;
  std::vector<std::int16_t> counts_;
  std::array<const std::int16_t*, 50> tails_{};
};

// Sorts seven values descending (16 comparators); the outputs the caller
// does not read are dropped by the compiler.
template <class T>
[[gnu::always_inline]] inline void sortDescending(T& v0, T& v1, T& v2, T& v3, T& v4, T& v5, T& v6) {
  auto exchange = [](T& a, T& b) {
    const T high = a > b ? a : b;
    const T low = a > b ? b : a;
    a = high;
    b = low;
  };
  exchange(v0, v6), exchange(v2, v3), exchange(v4, v5);
  exchange(v0, v2), exchange(v1, v4), exchange(v3, v6);
  exchange(v0, v1), exchange(v2, v5), exchange(v3, v4);
  exchange(v1, v2), exchange(v4, v6);
  exchange(v2, v3), exchange(v4, v5);
  exchange(v1, v2), exchange(v3, v4), exchange(v5, v6);
}

// One next draw: its seven tail rows, shifted so that index w reads the
// window of size w before it, and their counts at the draw itself.
struct NextDraw {
  std::array<const std::int16_t*, 7> tails{};
  std::array<std::int16_t, 7> before{};
  std::int16_t nonEmpty = 0;
};

// The windows of sizes wLo..wHi before one next draw. maxOfStart[w] holds
// the maximum of the window of size w and is raised to that of size w + 1
// from the same start; sums[w] gains the threshold; with a trace, row[w]
// gets it too.
template <int kError, bool kTrace>
[[gnu::always_inline]] inline void learnBeforeDraw(const NextDraw& next, std::int16_t* __restrict maxOfStart,
                                                   std::uint16_t* __restrict sums,
                                                   std::int16_t* __restrict row, int wLo, int wHi) {
  const std::int16_t* t0 = next.tails[0];
  const std::int16_t* t1 = next.tails[1];
  const std::int16_t* t2 = next.tails[2];
  const std::int16_t* t3 = next.tails[3];
  const std::int16_t* t4 = next.tails[4];
  const std::int16_t* t5 = next.tails[5];
  const std::int16_t* t6 = next.tails[6];
  const std::array<std::int16_t, 7> b = next.before;
  const std::int16_t grown = next.nonEmpty;
  for (int w = wLo; w <= wHi; ++w) {
    std::int16_t v0 = static_cast<std::int16_t>(t0[w] - b[0]);
    std::int16_t v1 = static_cast<std::int16_t>(t1[w] - b[1]);
    std::int16_t v2 = static_cast<std::int16_t>(t2[w] - b[2]);
    std::int16_t v3 = static_cast<std::int16_t>(t3[w] - b[3]);
    std::int16_t v4 = static_cast<std::int16_t>(t4[w] - b[4]);
    std::int16_t v5 = static_cast<std::int16_t>(t5[w] - b[5]);
    std::int16_t v6 = static_cast<std::int16_t>(t6[w] - b[6]);
    sortDescending(v0, v1, v2, v3, v4, v5, v6);
    const std::int16_t ranked[7] = {v0, v1, v2, v3, v4, v5, v6};
    const std::int16_t maximum = maxOfStart[w];
    std::int16_t threshold = maximum;  // a negative error: no t qualifies before M
    if constexpr (kError >= 7) threshold = maximum < 1 ? maximum : std::int16_t{1};
    if constexpr (kError >= 0 && kError < 7) {
      const auto candidate = static_cast<std::int16_t>(ranked[kError] + 1);
      threshold = candidate < maximum ? candidate : maximum;
    }
    sums[w] = static_cast<std::uint16_t>(sums[w] + static_cast<std::uint16_t>(threshold));
    if constexpr (kTrace) row[w] = threshold;
    const auto grownMaximum = static_cast<std::int16_t>(v0 + grown);
    maxOfStart[w] = grownMaximum > maximum ? grownMaximum : maximum;
  }
}

// The kernel as a function of its own, so that its pointers are known not to
// overlap; once for every processor and once for those with AVX2 (16
// windows per instruction instead of 8), chosen at run time.
template <int kError, bool kTrace>
[[gnu::noinline]] void learnBeforeDrawPortable(const NextDraw& next, std::int16_t* __restrict maxOfStart,
                                               std::uint16_t* __restrict sums, std::int16_t* __restrict row,
                                               int wLo, int wHi) {
  learnBeforeDraw<kError, kTrace>(next, maxOfStart, sums, row, wLo, wHi);
}

#if defined(__x86_64__)
template <int kError>
[[gnu::noinline, gnu::target("avx2")]] void learnBeforeDrawAvx2(const NextDraw& next,
                                                                std::int16_t* __restrict maxOfStart,
                                                                std::uint16_t* __restrict sums, int wLo,
                                                                int wHi) {
  learnBeforeDraw<kError, false>(next, maxOfStart, sums, nullptr, wLo, wHi);
}

bool hasAvx2() {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  return avx2;
}
#else
constexpr bool hasAvx2() { return false; }
#endif

// Everything one pass over the next draws needs.
struct Pass {
  const std::vector<RangeRow>& rows;
  const TailCounts& tails;
  int range;
  int firstSize;
  int lastSize;
  const ReductionProgress& progress;
  std::vector<std::int64_t>& sums;            // per window size
  std::vector<std::vector<int>>* thresholds;  // per window size, with a trace
};

// Visits every next draw r = firstSize .. range - 1 and learns the
// thresholds of all windows before it. The progress is reported once per
// window size, spread evenly over the work.
template <int kError, bool kTrace, bool kAvx2 = false>
void learnAll(const Pass& pass) {
  const int range = pass.range;
  const int firstSize = pass.firstSize;
  const int lastSize = pass.lastSize;
  const std::int64_t sizes = std::int64_t{lastSize} - firstSize + 1;
  std::int64_t total = 0;
  for (int r = firstSize; r < range; ++r) total += std::min(lastSize, r) - firstSize + 1;

  // Indexed by the start's distance from the range's end (y = d + w).
  std::vector<std::int16_t> maxOfStart(static_cast<std::size_t>(range) + 1, 0);
  // Thresholds of a batch of next draws add up in 16 bits. A threshold is at
  // most its window's maximum, which is at most the count of the most
  // frequent number over the whole range; `batch` of them stay below 65536.
  std::vector<std::uint16_t> batchSums(static_cast<std::size_t>(lastSize) + 1, 0);
  int mostFrequent = 1;
  for (std::size_t n = 1; n <= 49; ++n)
    mostFrequent = std::max<int>(mostFrequent,
                                 pass.tails.tail(n)[static_cast<std::size_t>(range)] - pass.tails.tail(n)[0]);
  const int batch = std::max(1, 65535 / mostFrequent);
  std::vector<std::int16_t> row(kTrace ? static_cast<std::size_t>(lastSize) + 1 : 0);

  std::int64_t done = 0;
  std::int64_t reported = 0;
  int inBatch = 0;
  for (int r = firstSize; r < range; ++r) {
    while (reported < sizes && done * sizes >= reported * total) {
      if (pass.progress) pass.progress(firstSize + static_cast<int>(reported), lastSize);
      ++reported;
    }
    const auto d = static_cast<std::size_t>(range - r);
    const RangeRow& draw = pass.rows[static_cast<std::size_t>(r)];
    NextDraw next;
    for (std::size_t i = 0; i < 7; ++i) {
      const std::int16_t* tail = pass.tails.tail(draw.numbers[i]);
      next.tails[i] = tail + d;
      next.before[i] = tail[d];
    }
    next.nonEmpty = draw.mask != 0 ? 1 : 0;

    // A new start enters with the smallest window size: its maximum from scratch.
    std::int16_t maximum = 0;
    for (std::size_t n = 1; n <= 49; ++n) {
      const std::int16_t* tail = pass.tails.tail(n);
      maximum = std::max(maximum,
                         static_cast<std::int16_t>(tail[d + static_cast<std::size_t>(firstSize)] - tail[d]));
    }
    std::int16_t* shiftedMax = maxOfStart.data() + d;
    shiftedMax[firstSize] = maximum;

    const int wHi = std::min(lastSize, r);
#if defined(__x86_64__)
    if constexpr (kAvx2) {
      learnBeforeDrawAvx2<kError>(next, shiftedMax, batchSums.data(), firstSize, wHi);
    } else
#endif
    {
      learnBeforeDrawPortable<kError, kTrace>(next, shiftedMax, batchSums.data(), row.data(), firstSize, wHi);
    }
    if constexpr (kTrace) {
      for (int w = firstSize; w <= wHi; ++w)
        (*pass.thresholds)[static_cast<std::size_t>(w)].push_back(row[static_cast<std::size_t>(w)]);
    }
    if (++inBatch == batch || r == range - 1) {
      for (int w = firstSize; w <= lastSize; ++w) {
        pass.sums[static_cast<std::size_t>(w)] += batchSums[static_cast<std::size_t>(w)];
        batchSums[static_cast<std::size_t>(w)] = 0;
      }
      inBatch = 0;
    }
    done += wHi - firstSize + 1;
  }
  for (; reported < sizes; ++reported)
    if (pass.progress) pass.progress(firstSize + static_cast<int>(reported), lastSize);
}

// The errors of the form, 0..3, on the fastest kernel; any other error (and
// a trace) on the portable one. Below 0 no candidate t qualifies before M;
// from 7 on, t = 1 always does.
void learnFast(const Pass& pass, int error) {
  const bool avx2 = hasAvx2();
  switch (error) {
    case 0:
      avx2 ? learnAll<0, false, true>(pass) : learnAll<0, false>(pass);
      break;
    case 1:
      avx2 ? learnAll<1, false, true>(pass) : learnAll<1, false>(pass);
      break;
    case 2:
      avx2 ? learnAll<2, false, true>(pass) : learnAll<2, false>(pass);
      break;
    default:
      avx2 ? learnAll<3, false, true>(pass) : learnAll<3, false>(pass);
      break;
  }
}

template <bool kTrace>
void learnPortable(const Pass& pass, int error) {
  switch (error) {
    case -1:
      learnAll<-1, kTrace>(pass);
      break;
    case 0:
      learnAll<0, kTrace>(pass);
      break;
    case 1:
      learnAll<1, kTrace>(pass);
      break;
    case 2:
      learnAll<2, kTrace>(pass);
      break;
    case 3:
      learnAll<3, kTrace>(pass);
      break;
    case 4:
      learnAll<4, kTrace>(pass);
      break;
    case 5:
      learnAll<5, kTrace>(pass);
      break;
    case 6:
      learnAll<6, kTrace>(pass);
      break;
    default:
      learnAll<7, kTrace>(pass);
      break;
  }
}

}  // namespace

ReductionSizes reductionSizes(int range) {
  const int first = range / 4;
  return {first, range - first + 1};
}

int learnedThreshold(std::int64_t thresholdSum, int windowSize, int range) {
  const std::int64_t intervals = range - windowSize;  // positionCount - 1, at least firstSize >= 2
  // INT(sum / intervals + 0.5) in exact integer arithmetic.
  return static_cast<int>((2 * thresholdSum + intervals) / (2 * intervals));
}

namespace {

std::vector<std::int64_t> sumsOver(const std::vector<RangeRow>& rows, const TailCounts& tails,
                                   int reductionError, int range) {
  const auto [firstSize, lastSize] = reductionSizes(range);
  std::vector<std::int64_t> sums(static_cast<std::size_t>(lastSize) + 1, 0);
  const ReductionProgress noProgress;
  const Pass pass{rows, tails, range, firstSize, lastSize, noProgress, sums, nullptr};
  const int error = std::clamp(reductionError, -1, 7);
  if (error < 0 || error > 3) {
    learnPortable<false>(pass, error);
  } else {
    learnFast(pass, error);
  }
  return sums;
}

}  // namespace

std::vector<std::int64_t> learnedThresholdSums(const DrawHistory& history, int reductionError, int range) {
  const std::vector<RangeRow> rows = rangeRows(history, history.drawCount() - range + 1, history.drawCount());
  return sumsOver(rows, TailCounts(rows), reductionError, range);
}

std::vector<std::int64_t> learnedThresholdSums(const DrawHistory& history, int drawCount, int reductionError,
                                               int range,
                                               const std::array<const std::int16_t*, 50>& newestCounts) {
  const std::vector<RangeRow> rows = rangeRows(history, drawCount - range + 1, drawCount);
  return sumsOver(rows, TailCounts(newestCounts), reductionError, range);
}

ReducedSet computeReducedSet(const DrawHistory& history, int reductionError, int reductionRange,
                             const ReductionProgress& progress, ReductionTrace* trace) {
  if (trace) trace->clear();
  const int drawCount = history.drawCount();
  const int range = std::min(reductionRange, drawCount);
  if (range < 8) return {};
  const int error = std::clamp(reductionError, -1, 7);

  const int historyBase = drawCount - range;
  const ReductionSizes sizes = reductionSizes(range);
  const int firstSize = sizes.first;
  const int lastSize = sizes.last;
  const std::vector<RangeRow> rows = rangeRows(history, historyBase + 1, drawCount);
  const TailCounts tails(rows);

  std::vector<std::int64_t> sums(static_cast<std::size_t>(lastSize) + 1, 0);
  std::vector<std::vector<int>> thresholds;
  if (trace) thresholds.resize(static_cast<std::size_t>(lastSize) + 1);
  const Pass pass{rows, tails, range, firstSize, lastSize, progress, sums, trace ? &thresholds : nullptr};
  if (trace) {
    learnPortable<true>(pass, error);
  } else if (error < 0 || error > 3) {
    learnPortable<false>(pass, error);
  } else {
    learnFast(pass, error);
  }

  // The newest windows: size w holds the w most recent rows.
  std::array<bool, 50> removed{};
  for (int w = firstSize; w <= lastSize; ++w) {
    const std::int64_t sum = sums[static_cast<std::size_t>(w)];
    const int learned = learnedThreshold(sum, w, range);
    WindowSizeTrace* size = nullptr;
    if (trace) {
      size = &trace->emplace_back();
      size->windowSize = w;
      size->thresholds = std::move(thresholds[static_cast<std::size_t>(w)]);
      size->thresholdSum = sum;
      size->learnedThreshold = learned;
    }
    if (learned <= 0) continue;
    for (std::size_t n = 1; n <= 49; ++n) {
      if (tails.tail(n)[static_cast<std::size_t>(w)] < learned) continue;
      removed[n] = true;
      if (size) size->removed.push_back(static_cast<std::int16_t>(n));
    }
  }

  ReducedSet result;
  for (int n = 1; n <= 49; ++n)
    if (removed[static_cast<std::size_t>(n)]) result.push_back(static_cast<std::int16_t>(n));
  return result;
}

}  // namespace lotto49
