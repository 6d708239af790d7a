#pragma once
// How the patterns came in the newest draws of a history: per pattern how
// many draws had each value, and per pair and triple of numbers how many
// draws held it among their six winning numbers.
#include <array>
#include <cstdint>
#include <vector>

#include "formats/draw_history.h"
#include "patterns/pattern_laws.h"

namespace lotto49 {

struct PatternCounts {
  // The draws looked at: rows firstRow .. lastRow of the history.
  int firstRow = 1;
  int lastRow = 0;
  int draws() const { return lastRow - firstRow + 1; }
  // Per pattern (index: the Pattern) values[v - law.first] draws with value v,
  // on the value range of patternLaw(pattern).
  std::array<std::vector<int>, kPatterns.size()> values{};
  // Draws with a draw before them in the history (every draw of the range
  // but the history's first): what Pattern::repeats counts over.
  int drawsWithPrevious = 0;
  const std::vector<int>& of(Pattern p) const { return values[static_cast<std::size_t>(p)]; }
};

// The newest `range` draws; a range outside 1..drawCount means all of them.
PatternCounts patternCounts(const DrawHistory& history, int range);

// A group of numbers (ascending) and how many draws held all of them.
struct NumberGroupCount {
  std::array<std::int16_t, 3> numbers{};  // a pair leaves the third 0
  int draws = 0;
  friend bool operator==(const NumberGroupCount&, const NumberGroupCount&) = default;
};

// Every pair (size 2, 1,176 of them) or triple (size 3, 18,424) of numbers
// with its count over the newest `range` draws, in the order of the numbers
// (1 2, 1 3, ..., 48 49).
std::vector<NumberGroupCount> groupCounts(const DrawHistory& history, int range, int size);

// The `count` groups counted most often (most first) and least often (least
// first); ties go to the group that comes first in the order of the numbers.
struct GroupExtremes {
  std::vector<NumberGroupCount> most;
  std::vector<NumberGroupCount> least;
};
GroupExtremes groupExtremes(const std::vector<NumberGroupCount>& counts, std::size_t count);

}  // namespace lotto49
