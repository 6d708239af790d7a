#pragma once
// The exact law of each pattern over all 13,983,816 lines of 6 out of 49:
// how many lines have each value. Counted by recurrences over the numbers
// (no walk over the lines), once, and kept; a benchmark checks every law
// against a count over all lines.
#include <array>
#include <cstdint>
#include <vector>

#include "formats/result_rows.h"

namespace lotto49 {

enum class Pattern { odd, low, sum, decades, longestRun, lastDigits, repeats };
inline constexpr std::array<Pattern, 7> kPatterns = {
    Pattern::odd,        Pattern::low,        Pattern::sum,    Pattern::decades,
    Pattern::longestRun, Pattern::lastDigits, Pattern::repeats};

// lines[v - first] lines have the value v, for v = first .. last().
struct PatternLaw {
  int first = 0;
  std::vector<std::int64_t> lines{};
  int last() const { return first + static_cast<int>(lines.size()) - 1; }
  std::int64_t linesWith(int value) const {
    return value < first || value > last() ? 0 : lines[static_cast<std::size_t>(value - first)];
  }
  friend bool operator==(const PatternLaw&, const PatternLaw&) = default;
};

// The law of one pattern, computed afresh. For Pattern::repeats it is the
// law for any one fixed previous draw (the same for every draw).
PatternLaw computePatternLaw(Pattern pattern);

// The laws of all patterns, computed on the first call and kept (safe to
// call from several threads).
const PatternLaw& patternLaw(Pattern pattern);

// The value of a pattern for a line; `previous` is the draw before (only
// Pattern::repeats reads it).
int patternValue(Pattern pattern, const Game& line, const Game& previous);

}  // namespace lotto49
