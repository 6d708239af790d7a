#pragma once
// How the numbers came in the newest draws of the history: per number how
// often it was one of the six winning numbers, how many draws ago it came
// last and its longest absence; and how often each Superzahl was drawn.
// A 99 (no supplementary number, or no Superzahl known) is never counted.
#include <array>

#include "formats/draw_history.h"
#include "formats/superzahl_file.h"

namespace lotto49 {

struct NumberStatistics {
  // The draws looked at: rows firstRow .. lastRow of the history.
  int firstRow = 1;
  int lastRow = 0;
  int draws() const { return lastRow - firstRow + 1; }

  // Index 1..49. How many draws of the range hold the number among their six
  // winning numbers (the supplementary number is not counted).
  std::array<int, 50> count{};
  // Draws of the range since it came last (0: in the newest draw); a number
  // that never came in the range has the whole range as its current gap.
  std::array<int, 50> currentGap{};
  // The longest run of draws of the range without it, the runs before its
  // first and after its last draw included.
  std::array<int, 50> longestGap{};

  // Draws of the range whose Superzahl is known, and how often each 0..9 came.
  int superzahlDraws = 0;
  std::array<int, 10> superzahlCount{};
};

// The newest `range` draws; a range outside 1..drawCount means all of them.
// `superzahlen` is the Superzahl file as read: entry i belongs to row i, a
// shorter list leaves the later draws unknown, a longer one is cut.
NumberStatistics numberStatistics(const DrawHistory& history, const SuperzahlList& superzahlen, int range);

}  // namespace lotto49
