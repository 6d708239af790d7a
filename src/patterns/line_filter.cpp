#include "patterns/line_filter.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "patterns/line_patterns.h"
#include "patterns/popularity_score.h"

namespace lotto49 {

namespace {

using lineFilterBits::bit;
using lineFilterBits::bitRange;

constexpr std::uint64_t maskWhere(bool (*keep)(int)) {
  std::uint64_t m = 0;
  for (int n = 1; n <= 49; ++n) m |= keep(n) ? bit(n) : 0;
  return m;
}
constexpr std::uint64_t kOdd = maskWhere([](int n) { return n % 2 == 1; });
constexpr std::uint64_t kAll = bitRange(1, 49);
constexpr std::uint64_t kLow = bitRange(1, kFirstHighNumber - 1);

bool within(int value, int from, int to) { return value >= from && value <= to; }

}  // namespace

LineFilter::LineFilter(const LineFilters& filters, const Game& previousDraw)
    : filters_(filters), previous_(previousDraw) {
  for (const std::int16_t n : previousDraw) previousMask_ |= n >= 1 && n <= 49 ? bit(n) : 0;
  const LineFilters& f = filters_;
  if (f.popularityOn()) logLimit_ = std::log(f.mostPopularity / 100.0);
  for (int c = 0; c <= 6; ++c) {
    const auto i = static_cast<std::size_t>(c);
    oddPass_[i] =
        (within(c, f.oddFrom, f.oddTo) ? kAll & ~kOdd : 0) | (within(c + 1, f.oddFrom, f.oddTo) ? kOdd : 0);
    lowPass_[i] =
        (within(c, f.lowFrom, f.lowTo) ? kAll & ~kLow : 0) | (within(c + 1, f.lowFrom, f.lowTo) ? kLow : 0);
    repeatPass_[i] =
        (c <= f.mostRepeats ? kAll & ~previousMask_ : 0) | (c + 1 <= f.mostRepeats ? previousMask_ : 0);
  }
  for (unsigned decades = 0; decades < 32; ++decades) {
    const int have = std::popcount(decades);
    std::uint64_t newDecade = 0;
    for (unsigned d = 0; d <= 4; ++d) {
      if ((decades & (1U << d)) == 0)
        newDecade |= bitRange(static_cast<int>(d) * 10, static_cast<int>(d) * 10 + 9);
    }
    decadePass_[decades] = (have >= f.leastDecades ? kAll : 0) | (have + 1 >= f.leastDecades ? newDecade : 0);
  }
}

bool LineFilter::passes(const Game& line) const {
  // The same steps as the walk over all lines, so that both always agree.
  LinePart part;
  for (std::size_t i = line.size() - 1; i >= 1; --i) part = withSmaller(part, line[i]);
  return passingSmallest(part, bit(line[0])) != 0;
}

std::uint64_t LineFilter::passingSmallest(const std::array<int, 5>& larger, std::uint64_t candidates) const {
  LinePart part;
  for (std::size_t i = larger.size(); i-- > 0;) part = withSmaller(part, larger[i]);
  return passingSmallest(part, candidates);
}

std::uint64_t LineFilter::withoutPopular(const LinePart& p, std::uint64_t pass) const {
  Game line{};
  std::uint64_t rest = p.numbers;
  for (std::size_t i = 1; i < line.size(); ++i, rest &= rest - 1)
    line[i] = static_cast<std::int16_t>(std::countr_zero(rest));
  for (std::uint64_t x = pass; x != 0; x &= x - 1) {
    line[0] = static_cast<std::int16_t>(std::countr_zero(x));
    // The score's exponent against the log of the limit: the same test as score * 100 > limit, without exp.
    if (popularityExponent(kPopularityWeights, line, previous_) - kPopularityLogMean > logLimit_)
      pass &= ~bit(line[0]);
  }
  return pass;
}

}  // namespace lotto49
