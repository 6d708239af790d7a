#include "patterns/pattern_laws.h"

#include <algorithm>

#include "patterns/line_patterns.h"

namespace lotto49 {

namespace {

constexpr int kPicks = 6;
constexpr int kNumbers = 49;

std::int64_t choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  std::int64_t c = 1;
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

// Drops the zero counts at both ends, so that a law covers exactly the values that occur.
PatternLaw trimmed(int first, std::vector<std::int64_t> lines) {
  const auto begin = std::find_if(lines.begin(), lines.end(), [](std::int64_t c) { return c != 0; });
  const auto end = std::find_if(lines.rbegin(), lines.rend(), [](std::int64_t c) { return c != 0; }).base();
  return PatternLaw{first + static_cast<int>(begin - lines.begin()), std::vector<std::int64_t>(begin, end)};
}

// j of the six from a set of `setSize` numbers, the rest from the others.
PatternLaw splitLaw(int setSize) {
  std::vector<std::int64_t> lines;
  for (int j = 0; j <= kPicks; ++j)
    lines.push_back(choose(setSize, j) * choose(kNumbers - setSize, kPicks - j));
  return trimmed(0, lines);
}

PatternLaw sumLaw() {
  constexpr int kMaxSum = 49 + 48 + 47 + 46 + 45 + 44;
  // ways[k][s]: lines of k numbers so far with the sum s.
  std::vector<std::array<std::int64_t, kPicks + 1>> ways(kMaxSum + 1);
  ways[0][0] = 1;
  for (int n = 1; n <= kNumbers; ++n) {
    for (int s = kMaxSum; s >= n; --s) {
      for (int k = kPicks; k >= 1; --k)
        ways[static_cast<std::size_t>(s)][k] += ways[static_cast<std::size_t>(s - n)][k - 1];
    }
  }
  std::vector<std::int64_t> lines(ways.size());
  for (std::size_t s = 0; s < ways.size(); ++s) lines[s] = ways[s][kPicks];
  return trimmed(0, lines);
}

// The numbers fall into groups (the decades, the last digits): the lines by
// how many groups they touch.
PatternLaw groupLaw(const std::vector<int>& groupSizes) {
  // ways[k][g]: k numbers chosen from the groups so far, touching g of them.
  std::vector<std::vector<std::int64_t>> ways(kPicks + 1, std::vector<std::int64_t>(groupSizes.size() + 1));
  ways[0][0] = 1;
  for (const int size : groupSizes) {
    auto next = ways;
    for (auto& row : next) std::fill(row.begin(), row.end(), 0);
    for (int k = 0; k <= kPicks; ++k) {
      for (std::size_t g = 0; g < groupSizes.size(); ++g) {
        const std::int64_t w = ways[static_cast<std::size_t>(k)][g];
        if (w == 0) continue;
        for (int c = 0; k + c <= kPicks; ++c) {
          next[static_cast<std::size_t>(k) + static_cast<std::size_t>(c)][g + (c > 0 ? 1 : 0)] +=
              w * choose(size, c);
        }
      }
    }
    ways = std::move(next);
  }
  return trimmed(0, ways[kPicks]);
}

PatternLaw longestRunLaw() {
  // ways[k][run][longest]: k numbers chosen from 1..n, the current run ending at n, the longest so far.
  using Table = std::array<std::array<std::array<std::int64_t, kPicks + 1>, kPicks + 1>, kPicks + 1>;
  Table ways{};
  ways[0][0][0] = 1;
  for (int n = 1; n <= kNumbers; ++n) {
    Table next{};
    for (int k = 0; k <= kPicks; ++k) {
      for (int run = 0; run <= kPicks; ++run) {
        for (int longest = 0; longest <= kPicks; ++longest) {
          const std::int64_t w = ways[k][run][longest];
          if (w == 0) continue;
          next[k][0][longest] += w;  // n left out ends the run
          if (k < kPicks) next[k + 1][run + 1][std::max(longest, run + 1)] += w;
        }
      }
    }
    ways = next;
  }
  std::vector<std::int64_t> lines(kPicks + 1);
  for (int run = 0; run <= kPicks; ++run) {
    for (int longest = 0; longest <= kPicks; ++longest)
      lines[static_cast<std::size_t>(longest)] += ways[kPicks][run][longest];
  }
  return trimmed(0, lines);
}

}  // namespace

PatternLaw computePatternLaw(Pattern pattern) {
  switch (pattern) {
    case Pattern::odd:
      return splitLaw(25);
    case Pattern::low:
      return splitLaw(kFirstHighNumber - 1);
    case Pattern::sum:
      return sumLaw();
    case Pattern::decades:
      return groupLaw({9, 10, 10, 10, 10});
    case Pattern::longestRun:
      return longestRunLaw();
    case Pattern::lastDigits:
      return groupLaw({4, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    case Pattern::repeats:
      return splitLaw(kPicks);
  }
  return {};
}

const PatternLaw& patternLaw(Pattern pattern) {
  static const std::array<PatternLaw, kPatterns.size()> laws = [] {
    std::array<PatternLaw, kPatterns.size()> all;
    for (const Pattern p : kPatterns) all[static_cast<std::size_t>(p)] = computePatternLaw(p);
    return all;
  }();
  return laws[static_cast<std::size_t>(pattern)];
}

int patternValue(Pattern pattern, const Game& line, const Game& previous) {
  switch (pattern) {
    case Pattern::odd:
      return oddCount(line);
    case Pattern::low:
      return lowCount(line);
    case Pattern::sum:
      return numberSum(line);
    case Pattern::decades:
      return decadeCount(line);
    case Pattern::longestRun:
      return longestRun(line);
    case Pattern::lastDigits:
      return lastDigitCount(line);
    case Pattern::repeats:
      return repeatCount(line, previous);
  }
  return 0;
}

}  // namespace lotto49
