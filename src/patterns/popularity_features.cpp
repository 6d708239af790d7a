#include "patterns/popularity_features.h"

#include <algorithm>
#include <bit>

namespace lotto49 {

namespace {

using Mask = std::uint64_t;

constexpr Mask bit(int n) { return Mask{1} << static_cast<unsigned>(n); }

constexpr Mask maskOf(std::initializer_list<int> numbers) {
  Mask m = 0;
  for (const int n : numbers) m |= bit(n);
  return m;
}

// The slip: 1..7 in its first row, 43..49 in its last.
constexpr int slipRow(int n) { return (n - 1) / 7; }
constexpr int slipColumn(int n) { return (n - 1) % 7; }

constexpr Mask kDiagonals = maskOf({1, 9, 17, 25, 33, 41, 49, 7, 13, 19, 31, 37, 43});

constexpr Mask borderMask() {
  Mask m = 0;
  for (int n = 1; n <= 49; ++n) {
    if (slipRow(n) == 0 || slipRow(n) == 6 || slipColumn(n) == 0 || slipColumn(n) == 6) m |= bit(n);
  }
  return m;
}
constexpr Mask kBorder = borderMask();

constexpr Mask maskRange(int first, int last) {
  Mask m = 0;
  for (int n = first; n <= last; ++n) m |= bit(n);
  return m;
}
constexpr Mask kBirthdays = maskRange(1, 31);
constexpr Mask kMonths = maskRange(1, 12);
constexpr Mask kHigh = maskRange(41, 49);
constexpr Mask kSevens = maskOf({7, 17, 27, 37, 47});

// Lines many players are known to have played: the first six numbers, a row
// of the slip that won in 1988 with 222 winners, and the two diagonals.
constexpr std::array<Mask, 4> kFamous = {maskOf({1, 2, 3, 4, 5, 6}), maskOf({24, 25, 26, 30, 31, 32}),
                                         maskOf({1, 9, 17, 25, 33, 41}), maskOf({7, 13, 19, 25, 31, 37})};

// Per number the numbers that touch it on the slip, diagonally too.
constexpr std::array<Mask, 50> neighbourMasks() {
  std::array<Mask, 50> masks{};
  for (int n = 1; n <= 49; ++n) {
    for (int m = 1; m <= 49; ++m) {
      const int dr = slipRow(n) - slipRow(m);
      const int dc = slipColumn(n) - slipColumn(m);
      if (m != n && dr >= -1 && dr <= 1 && dc >= -1 && dc <= 1) masks[static_cast<std::size_t>(n)] |= bit(m);
    }
  }
  return masks;
}
constexpr std::array<Mask, 50> kNeighbours = neighbourMasks();

double count(Mask m) { return static_cast<double>(std::popcount(m)); }

// The most numbers of the line in one arithmetic sequence (at least 3 to count).
int longestSequence(const Game& line, Mask numbers) {
  int longest = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    for (std::size_t j = i + 1; j < line.size(); ++j) {
      const int step = line[j] - line[i];
      int length = 2;
      for (int next = line[j] + step; next <= 49 && (numbers & bit(next)) != 0; next += step) ++length;
      longest = std::max(longest, length);
    }
  }
  return longest >= 3 ? longest : 0;
}

}  // namespace

std::string_view popularityFeatureName(PopularityFeature feature) {
  static constexpr std::array<std::string_view, kPopularityFeatures> kNames = {
      "birthdays",  "months",         "high",     "inRuns",   "slipRow", "slipColumn", "slipDiagonals",
      "slipBorder", "slipNeighbours", "sequence", "lastDraw", "famous",  "lowSum",     "sevens"};
  return kNames[static_cast<std::size_t>(feature)];
}

PopularityVector popularityFeatures(const Game& line, const Game& lastDraw) {
  Mask numbers = 0;
  for (const std::int16_t n : line) numbers |= bit(n);
  Mask last = 0;
  for (const std::int16_t n : lastDraw) last |= n >= 1 && n <= 49 ? bit(n) : 0;

  std::array<int, 7> rows{};
  std::array<int, 7> columns{};
  int neighbours = 0;
  int sum = 0;
  for (const std::int16_t n : line) {
    ++rows[static_cast<std::size_t>(slipRow(n))];
    ++columns[static_cast<std::size_t>(slipColumn(n))];
    neighbours += std::popcount(kNeighbours[static_cast<std::size_t>(n)] & numbers);
    sum += n;
  }
  int famous = 0;
  for (const Mask f : kFamous) famous = std::max(famous, std::popcount(f & numbers));

  PopularityVector v{};
  const auto set = [&v](PopularityFeature f, double value) { v[static_cast<std::size_t>(f)] = value; };
  set(PopularityFeature::birthdays, count(numbers & kBirthdays));
  set(PopularityFeature::months, count(numbers & kMonths));
  set(PopularityFeature::high, count(numbers & kHigh));
  set(PopularityFeature::inRuns, count(numbers & ((numbers << 1U) | (numbers >> 1U))));
  set(PopularityFeature::slipRow, *std::max_element(rows.begin(), rows.end()));
  set(PopularityFeature::slipColumn, *std::max_element(columns.begin(), columns.end()));
  set(PopularityFeature::slipDiagonals, count(numbers & kDiagonals));
  set(PopularityFeature::slipBorder, count(numbers & kBorder));
  set(PopularityFeature::slipNeighbours, neighbours / 2.0);  // each pair counted from both ends
  set(PopularityFeature::sequence, longestSequence(line, numbers));
  set(PopularityFeature::lastDraw, count(numbers & last));
  set(PopularityFeature::famous, famous);
  set(PopularityFeature::lowSum, std::max(0, 120 - sum) / 10.0);
  set(PopularityFeature::sevens, count(numbers & kSevens));
  return v;
}

}  // namespace lotto49
