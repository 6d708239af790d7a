// The laws against figures known in closed form; the count over all lines
// that checks every value of every law is in the benchmark (it takes seconds
// in a debug build).
#include "patterns/pattern_laws.h"

#include <gtest/gtest.h>

#include <numeric>

#include "patterns/line_patterns.h"

namespace lotto49 {
namespace {

constexpr std::int64_t kAllLines = 13983816;

TEST(PatternLaws, EveryLawCoversEveryLineOnce) {
  for (const Pattern p : kPatterns) {
    const PatternLaw& law = patternLaw(p);
    EXPECT_EQ(std::accumulate(law.lines.begin(), law.lines.end(), std::int64_t{0}), kAllLines)
        << static_cast<int>(p);
    EXPECT_NE(law.lines.front(), 0);
    EXPECT_NE(law.lines.back(), 0);
    EXPECT_EQ(law, computePatternLaw(p));
  }
}

TEST(PatternLaws, ValuesKnownInClosedForm) {
  struct Case {
    Pattern pattern;
    int value;
    std::int64_t lines;
  };
  const Case cases[] = {
      {Pattern::odd, 6, 177100},            // C(25, 6)
      {Pattern::odd, 0, 134596},            // C(24, 6)
      {Pattern::low, 6, 134596},            // C(24, 6): 1..24
      {Pattern::low, 3, 2024L * 2300L},     // C(24, 3) C(25, 3)
      {Pattern::sum, 21, 1},                // 1 2 3 4 5 6
      {Pattern::sum, 22, 1},                // 1 2 3 4 5 7
      {Pattern::sum, 23, 2},                // ... 5 8, ... 4 6 7
      {Pattern::sum, 279, 1},               // 44 .. 49
      {Pattern::decades, 1, 84 + 4 * 210},  // C(9, 6) + 4 C(10, 6)
      {Pattern::longestRun, 6, 44},
      {Pattern::longestRun, 1, 7059052},  // C(44, 6): no two neighbours
      {Pattern::repeats, 6, 1},
      {Pattern::repeats, 0, 6096454},  // C(43, 6)
  };
  for (const Case& c : cases) {
    EXPECT_EQ(patternLaw(c.pattern).linesWith(c.value), c.lines)
        << static_cast<int>(c.pattern) << " " << c.value;
  }
  // Five decades: one decade twice, the others once each.
  std::int64_t fiveDecades = 0;
  const int sizes[] = {9, 10, 10, 10, 10};
  for (int twice = 0; twice < 5; ++twice) {
    std::int64_t w = sizes[twice] * (sizes[twice] - 1) / 2;
    for (int d = 0; d < 5; ++d) w *= d == twice ? 1 : sizes[d];
    fiveDecades += w;
  }
  EXPECT_EQ(patternLaw(Pattern::decades).linesWith(5), fiveDecades);
  // Six different last digits: six of the ten digit groups (four tens, nine of five), one number from each.
  std::int64_t sixDigits = 0;
  sixDigits += 84 * 15625;      // C(9, 6) groups of five, 0 not among them
  sixDigits += 126 * 4 * 3125;  // 0 and C(9, 5) others
  EXPECT_EQ(patternLaw(Pattern::lastDigits).linesWith(6), sixDigits);
  EXPECT_EQ(patternLaw(Pattern::lastDigits).first, 2);
  EXPECT_EQ(patternLaw(Pattern::sum).first, 21);
}

TEST(LinePatterns, ValuesOfOneLine) {
  const Game line{3, 4, 5, 19, 40, 47};
  const Game previous{1, 4, 19, 20, 30, 47};
  EXPECT_EQ(oddCount(line), 4);
  EXPECT_EQ(lowCount(line), 4);
  EXPECT_EQ(numberSum(line), 118);
  EXPECT_EQ(decadeCount(line), 3);
  EXPECT_EQ(longestRun(line), 3);
  EXPECT_EQ(lastDigitCount(line), 6);
  EXPECT_EQ(lastDigitCount(Game{1, 11, 21, 31, 41, 2}), 2);
  EXPECT_EQ(repeatCount(line, previous), 3);
}

}  // namespace
}  // namespace lotto49
