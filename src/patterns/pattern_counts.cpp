/*
 * Tallies the newest draws of a history in two ways: by pattern value and by pair or triple of
 * numbers. Both counts turn the requested range into rows through rangeOf and strip each draw to
 * its winning numbers first. groupExtremes then works on the finished group counts alone and
 * relies on their order to settle ties.
 */
#include "patterns/pattern_counts.h"

#include <algorithm>

#include "patterns/line_patterns.h"

namespace lotto49 {

namespace {

void rangeOf(const DrawHistory& history, int range, int& firstRow, int& lastRow) {
  const int drawCount = history.drawCount();
  // An empty history ends with range 0 and the rows 1..0, so the loops over them do not run.
  if (range < 1 || range > drawCount) range = drawCount;
  firstRow = drawCount - range + 1;
  lastRow = drawCount;
}

}  // namespace

PatternCounts patternCounts(const DrawHistory& history, int range) {
  PatternCounts c;
  rangeOf(history, range, c.firstRow, c.lastRow);
  for (const Pattern p : kPatterns)
    c.values[static_cast<std::size_t>(p)].assign(patternLaw(p).lines.size(), 0);
  for (int row = c.firstRow; row <= c.lastRow; ++row) {
    const Game line = winningNumbers(history.rows[static_cast<std::size_t>(row - 1)]);
    const bool hasPrevious = row > 1;
    // Rows count from 1, hence row - 2 for the draw before. It may lie outside the range: with
    // range 1 of 3 draws, row 3 is still compared with row 2.
    const Game previous =
        hasPrevious ? winningNumbers(history.rows[static_cast<std::size_t>(row - 2)]) : Game{};
    c.drawsWithPrevious += hasPrevious ? 1 : 0;
    for (const Pattern p : kPatterns) {
      // Without a draw before, the zeros in `previous` would be counted as a genuine result of no
      // repeats.
      if (p == Pattern::repeats && !hasPrevious) continue;
      const PatternLaw& law = patternLaw(p);
      // The law starts at the smallest value that can occur, so a sum of 21 lands in slot 0. A
      // line that is not six different numbers of 1..49 could fall outside the vector.
      ++c.values[static_cast<std::size_t>(p)]
                [static_cast<std::size_t>(patternValue(p, line, previous) - law.first)];
    }
  }
  return c;
}

std::vector<NumberGroupCount> groupCounts(const DrawHistory& history, int range, int size) {
  // Index of a group: a * 50 * 50 + b * 50 + c (c = 0 for a pair), counted flat first.
  constexpr std::size_t kSide = 50;
  std::vector<int> flat(kSide * kSide * kSide);
  int firstRow = 1;
  int lastRow = 0;
  rangeOf(history, range, firstRow, lastRow);
  for (int row = firstRow; row <= lastRow; ++row) {
    const Game line = winningNumbers(history.rows[static_cast<std::size_t>(row - 1)]);
    for (std::size_t i = 0; i < line.size(); ++i) {
      for (std::size_t j = i + 1; j < line.size(); ++j) {
        // Needs the line ascending, since the read-out below visits a < b < c only. The pair 2 3
        // gets (2 * 50 + 3) * 50 = 5150, and the triple 2 3 11 gets 5161.
        const std::size_t pair =
            (static_cast<std::size_t>(line[i]) * kSide + static_cast<std::size_t>(line[j])) * kSide;
        if (size == 2) {
          ++flat[pair];
          continue;
        }
        for (std::size_t k = j + 1; k < line.size(); ++k) ++flat[pair + static_cast<std::size_t>(line[k])];
      }
    }
  }
  std::vector<NumberGroupCount> counts;
  for (std::int16_t a = 1; a <= 49; ++a) {
    for (auto b = static_cast<std::int16_t>(a + 1); b <= 49; ++b) {
      const std::size_t pair = (static_cast<std::size_t>(a) * kSide + static_cast<std::size_t>(b)) * kSide;
      if (size == 2) {
        counts.push_back({{a, b, 0}, flat[pair]});
        continue;
      }
      for (auto c = static_cast<std::int16_t>(b + 1); c <= 49; ++c) {
        counts.push_back({{a, b, c}, flat[pair + static_cast<std::size_t>(c)]});
      }
    }
  }
  return counts;
}

GroupExtremes groupExtremes(const std::vector<NumberGroupCount>& counts, std::size_t count) {
  // partial_sort must not be given a middle beyond the end, so asking for too many groups yields
  // all of them.
  count = std::min(count, counts.size());
  std::vector<std::size_t> order(counts.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  GroupExtremes e;
  // Sorts indices rather than groups, on a fresh copy each time, because the index is what breaks
  // ties. partial_sort is not stable, so equal counts need that explicit x < y.
  const auto pick = [&](auto before) {
    std::vector<std::size_t> o = order;
    std::partial_sort(o.begin(), o.begin() + static_cast<std::ptrdiff_t>(count), o.end(), before);
    std::vector<NumberGroupCount> chosen;
    for (std::size_t i = 0; i < count; ++i) chosen.push_back(counts[o[i]]);
    return chosen;
  };
  e.most = pick([&](std::size_t x, std::size_t y) {
    return counts[x].draws != counts[y].draws ? counts[x].draws > counts[y].draws : x < y;
  });
  e.least = pick([&](std::size_t x, std::size_t y) {
    return counts[x].draws != counts[y].draws ? counts[x].draws < counts[y].draws : x < y;
  });
  return e;
}

}  // namespace lotto49
