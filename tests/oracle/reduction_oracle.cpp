#include "oracle/reduction_oracle.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace lotto49::oracle {

namespace {

// A draw contains a number when the number is one of its seven values. Only
// the numbers 1..49 are asked for, so a gap (99) or a 0 counts as none.
bool contains(const DrawHistory& history, int row, int number) {
  const Draw& draw = history.rows[static_cast<std::size_t>(row - 1)];
  for (std::int16_t value : draw)
    if (value == number) return true;
  return false;
}

// occurrenceCount: for each number, how many of the window's rows contain it
// (a row counts once even if it held the number twice).
std::array<int, 50> countOccurrences(const DrawHistory& history, int firstRow, int lastRow) {
  std::array<int, 50> occurrenceCount{};
  for (int number = 1; number <= 49; ++number)
    for (int row = firstRow; row <= lastRow; ++row)
      if (contains(history, row, number)) ++occurrenceCount[static_cast<std::size_t>(number)];
  return occurrenceCount;
}

}  // namespace

ReducedSet literalReducedSet(const DrawHistory& history, int error, int range, ReductionTrace* trace) {
  if (trace) trace->clear();
  const int drawCount = history.drawCount();
  const int R = range;
  const int E = error;

  // The range is the R newest rows; window sizes run from R / 4 to R - R / 4 + 1.
  const int historyBase = drawCount - R;
  const int firstWindowSize = R / 4;
  const int lastWindowSize = R - firstWindowSize + 1;
  std::array<bool, 50> removedMark{};

  // Every window size in ascending order.
  for (int w = firstWindowSize; w <= lastWindowSize; ++w) {
    // The positions of this size and the sum of their thresholds.
    const int positionCount = R - w + 1;
    std::int64_t thresholdSum = 0;  // wider than 16 bits: see the fast reduction
    WindowSizeTrace* size = nullptr;
    if (trace) {
      size = &trace->emplace_back();
      size->windowSize = w;
    }

    // Every position that has a next draw: 1 .. P - 1.
    for (int j = 1; j <= positionCount - 1; ++j) {
      const int firstRow = historyBase + j;
      const int lastRow = historyBase + j + w - 1;
      const int nextRow = historyBase + j + w;
      // How often each number occurs in the window.
      const std::array<int, 50> occurrenceCount = countOccurrences(history, firstRow, lastRow);
      // Which numbers the next draw holds.
      std::array<int, 50> inNextDraw{};
      for (int number = 1; number <= 49; ++number)
        inNextDraw[static_cast<std::size_t>(number)] = contains(history, nextRow, number) ? 1 : 0;
      // The largest count of the window.
      int maxOccurrence = 0;
      for (int number = 1; number <= 49; ++number)
        if (occurrenceCount[static_cast<std::size_t>(number)] > maxOccurrence)
          maxOccurrence = occurrenceCount[static_cast<std::size_t>(number)];
      // The threshold: of t = 1 .. M the first with nextDrawHits <= E, else M.
      for (int t = 1; t <= maxOccurrence; ++t) {
        int nextDrawHits = 0;
        for (int number = 1; number <= 49; ++number)
          if (occurrenceCount[static_cast<std::size_t>(number)] >= t &&
              inNextDraw[static_cast<std::size_t>(number)] == 1)
            ++nextDrawHits;
        if (nextDrawHits <= E || t == maxOccurrence) {
          thresholdSum += t;
          if (size) size->thresholds.push_back(t);
          break;
        }
      }
      if (maxOccurrence == 0 && size) size->thresholds.push_back(0);  // nothing added
    }

    // The learned threshold: the mean of the P - 1 thresholds, halves going
    // up, by real division.
    const int learnedThreshold =
        static_cast<int>(std::floor(static_cast<double>(thresholdSum) / (positionCount - 1) + 0.5));
    if (size) {
      size->thresholdSum = thresholdSum;
      size->learnedThreshold = learnedThreshold;
    }

    // The last position, the w most recent draws: every number that reaches
    // the learned threshold is removed.
    const std::array<int, 50> occurrenceCount = countOccurrences(history, drawCount - w + 1, drawCount);
    if (learnedThreshold > 0) {
      for (int number = 1; number <= 49; ++number) {
        if (occurrenceCount[static_cast<std::size_t>(number)] >= learnedThreshold) {
          removedMark[static_cast<std::size_t>(number)] = true;
          if (size) size->removed.push_back(static_cast<std::int16_t>(number));
        }
      }
    }
  }

  // The removed numbers, ascending.
  ReducedSet reducedSet;
  for (int number = 1; number <= 49; ++number)
    if (removedMark[static_cast<std::size_t>(number)])
      reducedSet.push_back(static_cast<std::int16_t>(number));
  return reducedSet;
}

}  // namespace lotto49::oracle
