#include "reduction/reduction.h"

#include <algorithm>
#include <array>
#include <climits>
#include <functional>

namespace lotto49 {

// How the work is arranged. The threshold test of one window position asks,
// for t = 1, 2, ..., M, how many numbers of the next draw occur at least t
// times in the window, and takes the first t where that is at most E (or M).
// That count falls as t grows, so the answer is min(c + 1, M), where c is the
// (E + 1)-th largest window count among the next draw's numbers (0 when it
// has fewer). Only those seven counts and the window maximum M are needed.
//
// Windows are visited by their next draw r: for each r the window grows
// backwards one row at a time, from the smallest size to the largest, and
// the seven counts of draw r's numbers grow by 0 or 1 per added row. So c
// grows by at most 1 per step, and it grows exactly when E + 1 of the seven
// counts now exceed it. The maximum of a window with start s and size w + 1
// is that of size w raised to the largest of the seven counts plus one (the
// window gained draw r), so it is carried from r to r + 1 per start row.
// Every step is a few branch-free operations on seven counts in registers.

namespace {

struct CompactRow {
  std::array<std::uint8_t, 7> slots{};  // distinct numbers 1..49; 0 for gaps and repeats
  std::uint64_t mask = 0;               // bit n for each number n of the row (never bit 0)
  int nonEmpty = 0;
};

std::vector<CompactRow> compactRows(const DrawHistory& history, int firstRow, int lastRow) {
  std::vector<CompactRow> rows;
  rows.reserve(static_cast<std::size_t>(lastRow) - static_cast<std::size_t>(firstRow) + 1);
  for (int r = firstRow; r <= lastRow; ++r) {
    CompactRow row;
    const Draw& draw = history.rows[static_cast<std::size_t>(r) - 1];
    for (std::size_t c = 0; c < draw.size(); ++c) {
      const int n = draw[c];
      if (n < 1 || n > 49 || ((row.mask >> n) & 1) != 0) continue;  // gaps and repeats count as nothing
      row.mask |= std::uint64_t{1} << n;
      row.slots[c] = static_cast<std::uint8_t>(n);
      row.nonEmpty = 1;
    }
    rows.push_back(row);
  }
  return rows;
}

using Counts = std::array<int, 50>;  // index 0 collects the unused places

void addRow(Counts& counts, const CompactRow& row, int delta) {
  for (std::uint8_t n : row.slots) counts[n] += delta;
}

int maxCount(const Counts& counts) { return *std::max_element(counts.begin() + 1, counts.end()); }

// The (rank + 1)-th largest of the values; 0 when rank >= 7; "never" (so that
// the threshold becomes M) for a negative rank.
int orderStatistic(std::array<int, 8> values, int rank) {
  if (rank < 0) return INT_MAX / 2;
  if (rank >= 7) return 0;
  std::sort(values.begin(), values.begin() + 7, std::greater<>());
  return values[static_cast<std::size_t>(rank)];
}

// Adds the thresholds of every window position to sums[w] (and, with a trace,
// records them per size in position order). Rows are 0-based within the range.
template <bool kTrace>
void learnThresholds(const std::vector<CompactRow>& rows, int error, int range, int firstSize, int lastSize,
                     std::vector<std::int64_t>& sums, std::vector<std::vector<int>>* thresholds,
                     const ReductionProgress& progress) {
  // Next draws r = firstSize .. range - 1; the windows before r are rows
  // s .. r - 1 for s from r - firstSize down to max(0, r - lastSize).
  const int sizes = lastSize - firstSize + 1;
  std::int64_t total = 0;
  for (int r = firstSize; r < range; ++r) total += r - firstSize - std::max(0, r - lastSize) + 1;

  // maxOfStart[s]: the maximum count of the window starting at s whose next
  // draw is the one being processed.
  std::vector<int> maxOfStart(static_cast<std::size_t>(range), 0);
  Counts base{};  // the rows r - firstSize .. r - 1
  for (int r = 0; r < firstSize; ++r) addRow(base, rows[static_cast<std::size_t>(r)], 1);

  std::int64_t done = 0;
  int reported = 0;
  for (int r = firstSize; r < range; ++r) {
    while (reported < sizes && done * sizes >= reported * total) {
      if (progress) progress(firstSize + reported, lastSize);
      ++reported;
    }
    if (r > firstSize) {
      addRow(base, rows[static_cast<std::size_t>(r - firstSize - 1)], -1);
      addRow(base, rows[static_cast<std::size_t>(r - 1)], 1);
    }
    const CompactRow& next = rows[static_cast<std::size_t>(r)];
    const int first = r - firstSize;
    const int lowest = std::max(0, r - lastSize);
    maxOfStart[static_cast<std::size_t>(first)] = maxCount(base);

    std::array<int, 8> count{};  // the next draw's numbers in the window; 0 for unused places
    for (std::size_t i = 0; i < 7; ++i) count[i] = next.slots[i] != 0 ? base[next.slots[i]] : 0;
    int decisive = orderStatistic(count, error);
    int largest = *std::max_element(count.begin(), count.end());

    for (int s = first;; --s) {
      int& maximum = maxOfStart[static_cast<std::size_t>(s)];
      const int threshold = std::min(decisive + 1, maximum);  // 0 for an empty window
      sums[static_cast<std::size_t>(r - s)] += threshold;
      if constexpr (kTrace) (*thresholds)[static_cast<std::size_t>(r - s)].push_back(threshold);
      maximum = std::max(maximum, largest + next.nonEmpty);  // the window of size r - s + 1
      if (s == lowest) break;

      const std::uint64_t added = rows[static_cast<std::size_t>(s - 1)].mask;
      int above = 0;
      int aboveLargest = 0;
      for (std::size_t i = 0; i < 7; ++i) {
        count[i] += static_cast<int>((added >> next.slots[i]) & 1);
        above += count[i] > decisive ? 1 : 0;
        aboveLargest |= count[i] > largest ? 1 : 0;
      }
      decisive += above > error ? 1 : 0;
      largest += aboveLargest;  // like decisive: it grows by at most one
    }
    done += first - lowest + 1;
  }
  for (; reported < sizes; ++reported)
    if (progress) progress(firstSize + reported, lastSize);
}

}  // namespace

ReducedSet computeReducedSet(const DrawHistory& history, int reductionError, int reductionRange,
                             const ReductionProgress& progress, ReductionTrace* trace) {
  if (trace) trace->clear();
  const int drawCount = history.drawCount();
  const int range = std::min(reductionRange, drawCount);
  if (range < 8) return {};

  const int historyBase = drawCount - range;
  const int firstSize = range / 4;
  const int lastSize = range - firstSize + 1;
  const std::vector<CompactRow> rows = compactRows(history, historyBase + 1, drawCount);

  std::vector<std::int64_t> sums(static_cast<std::size_t>(lastSize) + 1, 0);
  std::vector<std::vector<int>> thresholds;
  if (trace) {
    thresholds.resize(static_cast<std::size_t>(lastSize) + 1);
    learnThresholds<true>(rows, reductionError, range, firstSize, lastSize, sums, &thresholds, progress);
  } else {
    learnThresholds<false>(rows, reductionError, range, firstSize, lastSize, sums, nullptr, progress);
  }

  // The newest windows: size w holds the w most recent rows.
  std::array<bool, 50> removed{};
  Counts newest{};
  for (int w = 1; w <= lastSize; ++w) {
    addRow(newest, rows[static_cast<std::size_t>(range - w)], 1);
    if (w < firstSize) continue;
    const std::int64_t intervals = range - w;  // positionCount - 1, at least firstSize >= 2
    const std::int64_t sum = sums[static_cast<std::size_t>(w)];
    // INT(sum / intervals + 0.5) in exact integer arithmetic.
    const int learned = static_cast<int>((2 * sum + intervals) / (2 * intervals));
    WindowSizeTrace* size = nullptr;
    if (trace) {
      size = &trace->emplace_back();
      size->windowSize = w;
      size->thresholds = std::move(thresholds[static_cast<std::size_t>(w)]);
      size->thresholdSum = sum;
      size->learnedThreshold = learned;
    }
    if (learned <= 0) continue;
    for (int n = 1; n <= 49; ++n) {
      if (newest[static_cast<std::size_t>(n)] < learned) continue;
      removed[static_cast<std::size_t>(n)] = true;
      if (size) size->removed.push_back(static_cast<std::int16_t>(n));
    }
  }

  ReducedSet result;
  for (int n = 1; n <= 49; ++n)
    if (removed[static_cast<std::size_t>(n)]) result.push_back(static_cast<std::int16_t>(n));
  return result;
}

}  // namespace lotto49
