#include "generation/exclusion_factors.h"

#include <algorithm>

#include "generation/generation_fields.h"

namespace lotto49 {

int longestAgreeingRun(const std::vector<Draw>& sortedRows, int k) {
  int longest = 0;  // adjacent agreeing pairs in the longest run
  int current = 0;
  for (std::size_t i = 1; i < sortedRows.size(); ++i) {
    const Draw& a = sortedRows[i - 1];
    const Draw& b = sortedRows[i];
    if (std::equal(a.begin(), a.begin() + k, b.begin())) {
      longest = std::max(longest, ++current);
    } else {
      current = 0;
    }
  }
  return longest == 0 ? 0 : longest + 1;
}

std::int16_t exclusionFactorForRun(int size, int runLength) {
  if (runLength == 0) return 1;
  if (runLength == 2 && (size == 3 || size == 4 || size == 6)) return 1;
  if ((runLength == 2 || runLength == 3) && size == 5) return 1;
  return static_cast<std::int16_t>((runLength + 2) / 2);
}

void setExclusionFactors(const DrawHistory& history, ProgramParameters& p,
                         const std::function<void(int column)>& afterColumnSort) {
  const int drawCount = history.drawCount();
  // The form lowers exclusionRange to drawCount; a range that is still out of
  // bounds (a digit typed as 0, an empty history) must not read outside it.
  const int range = std::clamp<int>(p.exclusionRange, 0, drawCount);
  const auto first = history.rows.begin() + (drawCount - range);
  std::vector<Draw> rows(first, first + range);

  for (Draw& row : rows) std::sort(row.begin(), row.end());

  // One stable sort per column, from the last to the first, gives the
  // lexicographic order.
  for (int column = 7; column >= 1; --column) {
    const auto c = static_cast<std::size_t>(column - 1);
    std::stable_sort(rows.begin(), rows.end(), [c](const Draw& a, const Draw& b) { return a[c] < b[c]; });
    if (afterColumnSort) afterColumnSort(column);
  }

  // A KOMBINATION digit outside 2..6 is refused when the form is confirmed;
  // until then only the sizes that exist are computed.
  for (int k : testedSizes(p)) {
    p.exclusionFactors[k] = exclusionFactorForRun(k, longestAgreeingRun(rows, k));
  }
}

}  // namespace lotto49
