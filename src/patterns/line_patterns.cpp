/*
 * Reduces a line of numbers to single integers, each found in one pass and with no state kept
 * between calls. patternValue chooses among the measures by pattern, and patternCounts first cuts
 * each stored draw down with winningNumbers.
 */
#include "patterns/line_patterns.h"

#include <algorithm>

namespace lotto49 {

int oddCount(const Game& line) {
  return static_cast<int>(std::count_if(line.begin(), line.end(), [](std::int16_t n) { return n % 2 == 1; }));
}

int lowCount(const Game& line) {
  return static_cast<int>(
      std::count_if(line.begin(), line.end(), [](std::int16_t n) { return n < kFirstHighNumber; }));
}

int numberSum(const Game& line) {
  int sum = 0;
  for (const std::int16_t n : line) sum += n;
  return sum;
}

int decadeCount(const Game& line) {
  unsigned seen = 0;
  // One bit per decade, so numbers sharing a decade count once: 3 4 5 19 40 47 sets bits 0, 1 and
  // 4 and gives 3.
  for (const std::int16_t n : line) seen |= 1U << static_cast<unsigned>(n / 10);
  return __builtin_popcount(seen);
}

int longestRun(const Game& line) {
  int longest = 1;
  int run = 1;
  for (std::size_t i = 1; i < line.size(); ++i) {
    // A gap restarts the run at 1, the number itself: 3 4 5 19 runs 2, 3, then 1.
    run = line[i] == line[i - 1] + 1 ? run + 1 : 1;
    longest = std::max(longest, run);
  }
  return longest;
}

int lastDigitCount(const Game& line) {
  unsigned seen = 0;
  for (const std::int16_t n : line) seen |= 1U << static_cast<unsigned>(n % 10);
  return __builtin_popcount(seen);
}

int repeatCount(const Game& line, const Game& previous) {
  int repeats = 0;
  for (const std::int16_t n : line)
    repeats += std::find(previous.begin(), previous.end(), n) != previous.end() ? 1 : 0;
  return repeats;
}

Game winningNumbers(const Draw& draw) {
  Game line{};
  std::copy_n(draw.begin(), line.size(), line.begin());
  return line;
}

}  // namespace lotto49
