/*
 * Turns one line into the vector of features that the payout model weighs. The line becomes a bit
 * mask, so most features are a mask intersection and a bit count; the slip rows, slip columns,
 * touching pairs and the sum are gathered in one loop over the numbers. Every value is then stored
 * at the index of its enum entry, which the names and the fitted weights share.
 */
#include "patterns/popularity_features.h"

#include <algorithm>
#include <bit>

#include "patterns/popularity_masks.h"

namespace lotto49 {

namespace {

using namespace popularityMasks;

double count(Mask m) { return static_cast<double>(std::popcount(m)); }

// The most numbers of the line in one arithmetic sequence (at least 3 to count).
int longestSequence(const Game& line, Mask numbers) {
  int longest = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    for (std::size_t j = i + 1; j < line.size(); ++j) {
      // Positive because the line is ascending; a repeated number would give step 0 and the loop
      // below would never end.
      const int step = line[j] - line[i];
      int length = 2;
      // Extends the pair upwards while the next term is in the line. 5 10 15 20 reaches 4 from the
      // pair 5 10, while 5 15 stops at 2 if 25 is missing.
      for (int next = line[j] + step; next <= 49 && (numbers & bit(next)) != 0; next += step) ++length;
      longest = std::max(longest, length);
    }
  }
  // Any two numbers form a sequence of 2, which says nothing about the line, so it counts as 0.
  return longest >= 3 ? longest : 0;
}

}  // namespace

std::string_view popularityFeatureName(PopularityFeature feature) {
  // Must stay in the order of the enum, as the feature's value is the index.
  static constexpr std::array<std::string_view, kPopularityFeatures> kNames = {
      "birthdays",  "months",         "high",     "inRuns",   "slipRow", "slipColumn", "slipDiagonals",
      "slipBorder", "slipNeighbours", "sequence", "lastDraw", "famous",  "lowSum",     "sevens"};
  return kNames[static_cast<std::size_t>(feature)];
}

PopularityVector popularityFeatures(const Game& line, const Game& lastDraw) {
  Mask numbers = 0;
  for (const std::int16_t n : line) numbers |= bit(n);
  Mask last = 0;
  // The zeros of an unknown draw set no bit, so the lastDraw feature comes out as 0.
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
  // The best match with a single famous line, not the total over all of them.
  for (const Mask f : kFamous) famous = std::max(famous, std::popcount(f & numbers));

  // For inRuns the mask is shifted one place each way, which keeps numbers with a direct
  // neighbour: 3 4 5 19 gives 3. lowSum is 0 from a sum of 120 up; 118 gives 0.2 and 21 gives 9.9.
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
