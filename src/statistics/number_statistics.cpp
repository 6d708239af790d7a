/*
 * Walks once through the chosen draws, oldest first, and keeps a running absence per number from
 * which both gap figures come. The order matters: the absences left after the newest row are the
 * current gaps.
 */
#include "statistics/number_statistics.h"

#include <algorithm>

namespace lotto49 {

NumberStatistics numberStatistics(const DrawHistory& history, const SuperzahlList& superzahlen, int range) {
  const int drawCount = history.drawCount();
  if (range < 1 || range > drawCount) range = drawCount;
  NumberStatistics s;
  s.firstRow = drawCount - range + 1;
  s.lastRow = drawCount;

  // The running absence of each number, oldest draw first.
  std::array<int, 50> absent{};
  for (int row = s.firstRow; row <= s.lastRow; ++row) {
    const Draw& draw = history.rows[static_cast<std::size_t>(row - 1)];
    std::array<bool, 50> drawn{};
    for (int c = 0; c < 6; ++c) {
      const int n = draw[static_cast<std::size_t>(c)];
      if (n >= 1 && n <= 49) drawn[static_cast<std::size_t>(n)] = true;
    }
    for (std::size_t n = 1; n <= 49; ++n) {
      if (drawn[n]) {
        ++s.count[n];
        absent[n] = 0;
      } else {
        // The maximum is renewed at each missed draw, not when the number returns, so a run still
        // open at the end counts too. Missing in draws 2, 3 and 4 gives 1, 2, 3.
        s.longestGap[n] = std::max(s.longestGap[n], ++absent[n]);
      }
    }
    const std::size_t index = static_cast<std::size_t>(row - 1);
    if (index < superzahlen.size()) {
      const int superzahl = superzahlen[index];
      if (superzahl >= 0 && superzahl <= 9) {
        ++s.superzahlDraws;
        ++s.superzahlCount[static_cast<std::size_t>(superzahl)];
      }
    }
  }
  for (std::size_t n = 1; n <= 49; ++n) s.currentGap[n] = absent[n];
  return s;
}

}  // namespace lotto49
