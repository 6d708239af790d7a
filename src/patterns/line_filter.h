#pragma once
// The filters of the generation applied to lines: whether a line passes,
// and, for the walk over all lines, which smallest numbers pass with five
// given larger ones. Both answer alike for every line (the popularity score
// is computed by the same function in both).
#include <array>
#include <cstdint>

#include "formats/line_filters.h"
#include "formats/result_rows.h"

namespace lotto49 {

// The larger numbers of a line, added from the largest down, with what the
// filters need of them.
namespace lineFilterBits {
constexpr std::uint64_t bit(int n) { return std::uint64_t{1} << static_cast<unsigned>(n); }
// Bits low .. high (empty when low > high), within 1..49.
constexpr std::uint64_t bitRange(int low, int high) {
  low = low < 1 ? 1 : low;
  high = high > 49 ? 49 : high;
  if (low > high) return 0;
  return (bit(high) - 1 + bit(high)) & ~(bit(low) - 1);
}
}  // namespace lineFilterBits

struct LinePart {
  std::uint64_t numbers = 0;  // bit n for each number n
  int smallest = 50;
  int sum = 0;
  int odd = 0;
  int low = 0;
  int repeats = 0;          // numbers of the previous draw
  unsigned decades = 0;     // bit d for each decade d = n / 10
  int runFromSmallest = 0;  // the run of consecutive numbers that begins at the smallest
  int longestRun = 0;
};

class LineFilter {
 public:
  // `previousDraw`: the newest draw of the history, the one before the draw
  // the games are for (zeros when there is none).
  LineFilter(const LineFilters& filters, const Game& previousDraw);

  // REQUIRES: the line ascending.
  bool passes(const Game& line) const;

  // `part` with n added. REQUIRES: n below every number of `part`.
  // (Inline: the walk over all lines calls it for every five numbers.)
  LinePart withSmaller(const LinePart& part, int n) const {
    using lineFilterBits::bit;
    LinePart p = part;
    p.numbers |= bit(n);
    p.sum += n;
    p.odd += n % 2;
    p.low += n < 25 ? 1 : 0;
    p.repeats += (previousMask_ & bit(n)) != 0 ? 1 : 0;
    p.decades |= 1U << static_cast<unsigned>(n / 10);
    p.runFromSmallest = n + 1 == part.smallest ? part.runFromSmallest + 1 : 1;
    p.longestRun = p.runFromSmallest > part.longestRun ? p.runFromSmallest : part.longestRun;
    p.smallest = n;
    return p;
  }

  // For the lines x1 < larger[0] < ... < larger[4]: bit x1 of the result is
  // set when x1 is set in `candidates` (only bits 1 .. larger[0] - 1 count)
  // and the line passes.
  std::uint64_t passingSmallest(const LinePart& larger, std::uint64_t candidates) const {
    using lineFilterBits::bit;
    const LineFilters& f = filters_;
    std::uint64_t pass = candidates & (bit(larger.smallest) - 2);
    if (f.sumOn()) pass &= lineFilterBits::bitRange(f.sumFrom - larger.sum, f.sumTo - larger.sum);
    if (f.oddOn()) pass &= oddPass_[static_cast<std::size_t>(larger.odd)];
    if (f.lowOn()) pass &= lowPass_[static_cast<std::size_t>(larger.low)];
    if (f.runOn()) {
      if (larger.longestRun > f.longestRun) return 0;
      if (larger.runFromSmallest + 1 > f.longestRun) pass &= ~bit(larger.smallest - 1);
    }
    if (f.decadesOn()) pass &= decadePass_[larger.decades];
    if (f.repeatsOn()) pass &= repeatPass_[static_cast<std::size_t>(larger.repeats)];
    if (f.popularityOn() && pass != 0) pass = withoutPopular(larger, pass);
    return pass;
  }
  std::uint64_t passingSmallest(const std::array<int, 5>& larger, std::uint64_t candidates) const;

 private:
  // `pass` without the smallest numbers that make the line too popular.
  std::uint64_t withoutPopular(const LinePart& larger, std::uint64_t pass) const;

  LineFilters filters_;
  Game previous_;
  std::uint64_t previousMask_ = 0;
  double logLimit_ = 0;  // log(mostPopularity / 100)
  // Per count (or set of decades) of the larger numbers, the smallest numbers that keep the line within.
  std::array<std::uint64_t, 7> oddPass_{};
  std::array<std::uint64_t, 7> lowPass_{};
  std::array<std::uint64_t, 7> repeatPass_{};
  std::array<std::uint64_t, 32> decadePass_{};
};

}  // namespace lotto49
