#include "reduction/reduction.h"

#include <algorithm>
#include <array>
#include <climits>

namespace lotto49 {

// How the work is arranged. The threshold test of one window position asks,
// for t = 1, 2, ..., M, how many numbers of the next draw occur at least t
// times in the window, and takes the first t where that is at most E (or M).
// That count falls as t grows, so the answer is min(c + 1, M), where c is the
// (E + 1)-th largest window count among the next draw's numbers (0 when it
// has fewer). Only those seven counts and the window maximum M are needed.
//
// Windows are visited by start row, growing one row at a time: the window of
// size w + 1 is the window of size w plus its own next draw. So the counts of
// the next draw are at hand before that draw is added, and the maximum grows
// as max(M, largest of those counts + 1) without ever shrinking. Each window
// position then costs seven reads and seven increments.

namespace {

// Index 0 is a sink for gaps and repeated numbers: its count starts so low
// that it never ranks among a draw's counts, whatever is added to it.
constexpr int kSinkStart = INT_MIN / 2;

struct CompactRow {
  std::array<std::uint8_t, 7> slots{};  // distinct numbers 1..49, else 0 (sink)
  int nonEmpty = 0;                     // 1 when the row holds any number 1..49
};

std::vector<CompactRow> compactRows(const DrawHistory& history, int firstRow, int lastRow) {
  std::vector<CompactRow> rows;
  rows.reserve(static_cast<std::size_t>(lastRow - firstRow + 1));
  for (int r = firstRow; r <= lastRow; ++r) {
    CompactRow row;
    std::array<bool, 50> seen{};
    for (int c = 1; c <= 7; ++c) {
      int n = history.at(r, c);
      if (n < 1 || n > 49 || seen[static_cast<std::size_t>(n)]) continue;
      seen[static_cast<std::size_t>(n)] = true;
      row.slots[static_cast<std::size_t>(c - 1)] = static_cast<std::uint8_t>(n);
      row.nonEmpty = 1;
    }
    rows.push_back(row);
  }
  return rows;
}

using Counts = std::array<int, 50>;

void addRow(Counts& counts, const CompactRow& row, int delta) {
  for (std::uint8_t n : row.slots) counts[n] += delta;
}

int maxCount(const Counts& counts) {
  return *std::max_element(counts.begin() + 1, counts.end());
}

// Rank = E + 1 (0 stands for a negative E: no t qualifies, the threshold is M).
// Adds the thresholds of the windows starting at `start` for every size in
// [firstSize, lastSize] to sums; with a trace also records them.
template <int Rank, bool kTrace>
void learnFromStart(const std::vector<CompactRow>& rows, int start, int firstSize, int lastSize, Counts counts,
                    int maximum, std::vector<std::int64_t>& sums, std::vector<std::vector<int>>* thresholds) {
  constexpr int kLevels = Rank == 0 ? 1 : Rank;
  for (int w = firstSize; w <= lastSize; ++w) {
    const CompactRow& next = rows[static_cast<std::size_t>(start + w)];
    std::array<int, kLevels> top{};  // descending; 0 fills missing places
    for (std::uint8_t n : next.slots) {
      int v = counts[n];
      for (int l = 0; l < kLevels; ++l) {
        int hi = std::max(top[static_cast<std::size_t>(l)], v);
        v = std::min(top[static_cast<std::size_t>(l)], v);
        top[static_cast<std::size_t>(l)] = hi;
      }
      ++counts[n];
    }
    int threshold = maximum;
    if constexpr (Rank != 0) threshold = std::min(top[Rank - 1] + 1, maximum);
    sums[static_cast<std::size_t>(w)] += threshold;
    if constexpr (kTrace) (*thresholds)[static_cast<std::size_t>(w)].push_back(threshold);
    maximum = std::max(maximum, top[0] + next.nonEmpty);
  }
}

template <int Rank, bool kTrace>
void learnAll(const std::vector<CompactRow>& rows, int range, int firstSize, int lastSize,
              std::vector<std::int64_t>& sums, std::vector<std::vector<int>>* thresholds,
              const ReductionProgress& progress) {
  // Starts 0 .. range - firstSize - 1 (positions 1 .. P - 1 of the first size);
  // a start takes the sizes whose next draw is still inside the range.
  const int starts = range - firstSize;
  const int sizes = lastSize - firstSize + 1;
  std::int64_t total = 0;
  for (int a = 0; a < starts; ++a) total += std::min(lastSize, range - 1 - a) - firstSize + 1;

  Counts base{};
  base[0] = kSinkStart;
  for (int r = 0; r < firstSize; ++r) addRow(base, rows[static_cast<std::size_t>(r)], 1);

  std::int64_t done = 0;
  int reported = 0;
  for (int a = 0; a < starts; ++a) {
    while (reported < sizes && done * sizes >= reported * total) {
      if (progress) progress(firstSize + reported, lastSize);
      ++reported;
    }
    if (a > 0) {
      addRow(base, rows[static_cast<std::size_t>(a - 1)], -1);
      addRow(base, rows[static_cast<std::size_t>(a + firstSize - 1)], 1);
    }
    const int last = std::min(lastSize, range - 1 - a);
    learnFromStart<Rank, kTrace>(rows, a, firstSize, last, base, maxCount(base), sums, thresholds);
    done += last - firstSize + 1;
  }
  for (; reported < sizes; ++reported)
    if (progress) progress(firstSize + reported, lastSize);
}

template <bool kTrace>
void learnAllFor(int error, const std::vector<CompactRow>& rows, int range, int firstSize, int lastSize,
                 std::vector<std::int64_t>& sums, std::vector<std::vector<int>>* thresholds,
                 const ReductionProgress& progress) {
  // The (E + 1)-th largest of at most seven counts is 0 from E = 7 on.
  switch (error < 0 ? 0 : std::min(error + 1, 8)) {
    case 0: return learnAll<0, kTrace>(rows, range, firstSize, lastSize, sums, thresholds, progress);
    case 1: return learnAll<1, kTrace>(rows, range, firstSize, lastSize, sums, thresholds, progress);
    case 2: return learnAll<2, kTrace>(rows, range, firstSize, lastSize, sums, thresholds, progress);
    case 3: return learnAll<3, kTrace>(rows, range, firstSize, lastSize, sums, thresholds, progress);
    case 4: return learnAll<4, kTrace>(rows, range, firstSize, lastSize, sums, thresholds, progress);
    case 5: return learnAll<5, kTrace>(rows, range, firstSize, lastSize, sums, thresholds, progress);
    case 6: return learnAll<6, kTrace>(rows, range, firstSize, lastSize, sums, thresholds, progress);
    case 7: return learnAll<7, kTrace>(rows, range, firstSize, lastSize, sums, thresholds, progress);
    default: return learnAll<8, kTrace>(rows, range, firstSize, lastSize, sums, thresholds, progress);
  }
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
    learnAllFor<true>(reductionError, rows, range, firstSize, lastSize, sums, &thresholds, progress);
  } else {
    learnAllFor<false>(reductionError, rows, range, firstSize, lastSize, sums, nullptr, progress);
  }

  // The newest windows: size w holds the w most recent rows.
  std::array<bool, 50> removed{};
  Counts newest{};
  newest[0] = kSinkStart;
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
