#include "patterns/line_filter.h"

#include <algorithm>
#include <bit>
#include <cmath>

#if defined(__x86_64__)
#include <immintrin.h>
#define LOTTO49_WIDE "avx512f,avx512dq,avx512bw,avx512vl"
// The wide copy's functions in one: clang by always_inline (its flatten
// reaches only the calls of the function itself), GCC by flatten (its
// always_inline also checks the template's own copy, which has no target).
#if defined(__clang__)
#define LOTTO49_INLINE_WIDE [[gnu::always_inline]]
#define LOTTO49_FLATTEN_WIDE
#else
#define LOTTO49_INLINE_WIDE
#define LOTTO49_FLATTEN_WIDE [[gnu::flatten]]
#endif
#endif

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

namespace pm = popularityMasks;

// How far from the limit a sum of the weighed features must fall for the
// bounds to decide. Both that sum and the score's own sum add at most some
// 25 terms below 1 in size, each rounded by less than 2^-53 of its size: they
// differ from the exact sum by less than 1e-14, far below this margin.
constexpr double kMargin = 1e-9;

constexpr std::array<std::uint64_t, 7> slipLines(bool rows) {
  std::array<std::uint64_t, 7> masks{};
  for (int n = 1; n <= 49; ++n)
    masks[static_cast<std::size_t>(rows ? pm::slipRow(n) : pm::slipColumn(n))] |= bit(n);
  return masks;
}
constexpr std::array<std::uint64_t, 7> kRowMasks = slipLines(true);
constexpr std::array<std::uint64_t, 7> kColumnMasks = slipLines(false);

[[gnu::always_inline]] inline int inRuns(std::uint64_t numbers) {
  return std::popcount(numbers & ((numbers << 1U) | (numbers >> 1U)));
}

// The numbers below `numbers` that begin an arithmetic sequence of three or
// more with two of them: 2a - b for a < b of them.
std::uint64_t sequenceStarts(std::uint64_t numbers) {
  std::uint64_t starts = 0;
  for (std::uint64_t a = numbers; a != 0; a &= a - 1) {
    const int first = std::countr_zero(a);
    for (std::uint64_t b = a & (a - 1); b != 0; b &= b - 1) {
      const int start = 2 * first - std::countr_zero(b);
      if (start < 1) break;
      starts |= bit(start);
    }
  }
  return starts;
}

}  // namespace

LineFilter::LineFilter(const LineFilters& filters, const Game& previousDraw, const PopularityWeights& weights)
    : filters_(filters), previous_(previousDraw), popularity_(weights) {
  for (const std::int16_t n : previousDraw) previousMask_ |= n >= 1 && n <= 49 ? bit(n) : 0;
  const LineFilters& f = filters_;
  othersOn_ = f.sumOn() || f.oddOn() || f.lowOn() || f.runOn() || f.decadesOn() || f.repeatsOn();
  if (f.popularityOn()) preparePopularity();
#if defined(__x86_64__)
  wide_ = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
          __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
#endif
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
  PopularPart popular;
  for (std::size_t i = line.size() - 1; i >= 1; --i) {
    part = withSmaller(part, line[i]);
    if (popular_) popular = withSmaller(popular, part, line[i]);
  }
  return passingSmallest(part, popular, bit(line[0])) != 0;
}

std::uint64_t LineFilter::passingSmallest(const std::array<int, 5>& larger, std::uint64_t candidates) const {
  LinePart part;
  PopularPart popular;
  for (std::size_t i = larger.size(); i-- > 0;) {
    part = withSmaller(part, larger[i]);
    if (popular_) popular = withSmaller(popular, part, larger[i]);
  }
  return passingSmallest(part, popular, candidates);
}

void LineFilter::preparePopularity() {
  using F = PopularityFeature;
  popular_ = true;
  offset_ = -popularity_.logMean - std::log(filters_.mostPopularity / 100.0);
  const std::pair<F, std::uint64_t> perNumber[] = {
      {F::birthdays, pm::kBirthdays}, {F::months, pm::kMonths},
      {F::high, pm::kHigh},           {F::slipDiagonals, pm::kDiagonals},
      {F::slipBorder, pm::kBorder},   {F::lastDraw, previousMask_},
      {F::sevens, pm::kSevens}};
  for (int n = 1; n <= 49; ++n) {
    const auto i = static_cast<std::size_t>(n);
    for (const auto& [feature, mask] : perNumber) weighed_[i] += (mask & bit(n)) != 0 ? term(feature) : 0;
    rowMasks_[i] = kRowMasks[static_cast<std::size_t>(pm::slipRow(n))];
    columnMasks_[i] = kColumnMasks[static_cast<std::size_t>(pm::slipColumn(n))];
    for (std::size_t f = 0; f < pm::kFamous.size(); ++f)
      famousUnits_[i] += (pm::kFamous[f] & bit(n)) != 0 ? 1U << (4 * f) : 0;
    mostWeighedTo_[i] = n == 1 ? weighed_[i] : std::max(mostWeighedTo_[i - 1], weighed_[i]);
  }
  for (std::size_t sum = 0; sum < lowSumTerm_.size(); ++sum)
    lowSumTerm_[sum] = term(F::lowSum) * (std::max(0, 120 - static_cast<int>(sum)) / 10.0);
  // The smallest number's weighed features and its share of the sum bounded
  // together, whatever the signs of their weights.
  mostSmallestTo_.assign(kFiveSums * 50, 0);
  leastSmallestTo_.assign(kFiveSums * 50, 0);
  for (std::size_t sum = 0; sum < kFiveSums; ++sum) {
    double most = -HUGE_VAL;
    double least = HUGE_VAL;
    for (std::size_t n = 1; n <= 49; ++n) {
      most = std::max(most, weighed_[n] + lowSumTerm_[sum + n]);
      least = std::min(least, weighed_[n] + lowSumTerm_[sum + n]);
      mostSmallestTo_[sum * 50 + n] = most;
      leastSmallestTo_[sum * 50 + n] = least;
    }
  }
  // What the smallest number adds to the terms of the five above it: one more
  // in the fullest row, column or famous line, up to four touching pairs (the
  // numbers above it that touch it are n + 1, n + 6, n + 7 and n + 8), itself
  // and its neighbour n + 1 in a run. The sequence term is the line's own.
  const std::pair<F, int> added[] = {
      {F::slipRow, 1}, {F::slipColumn, 1}, {F::slipNeighbours, 4}, {F::famous, 1}, {F::inRuns, 2}};
  for (const auto& [feature, most] : added) {
    bumpHigh_ += std::max(0.0, term(feature) * most);
    bumpLow_ += std::min(0.0, term(feature) * most);
  }
  for (std::size_t k = 1; k < bumpsHigh_.size(); ++k) {
    for (const auto& [feature, most] : added)
      bumpsHigh_[k] += std::max(0.0, term(feature) * most * static_cast<double>(k));
  }
  for (std::size_t n = 1; n <= 49; ++n) {
    std::array<double, 50> below{};
    std::copy(weighed_.begin() + 1, weighed_.begin() + static_cast<std::ptrdiff_t>(n) + 1, below.begin());
    std::sort(below.begin(), below.begin() + static_cast<std::ptrdiff_t>(n), std::greater<>());
    for (std::size_t k = 1; k < mostWeighedSum_.size() && k <= n; ++k)
      mostWeighedSum_[k][n] = mostWeighedSum_[k - 1][n] + below[k - 1];
  }
  // x2 adds to the four above it what the smallest number adds to five.
  for (const auto& [feature, most] : added) x2Bumps_ += std::max(0.0, term(feature) * most);
  for (int x2 = 2; x2 <= 49; ++x2) {
    const auto i = static_cast<std::size_t>(x2);
    byPairHigh_[i - 2] = {weighed_[i] + mostWeighedTo_[i - 1], x2};
  }
  std::sort(byPairHigh_.begin(), byPairHigh_.end(), std::greater<>());
  for (std::size_t k = 0; k < byPairHigh_.size(); ++k)
    pairHighMasks_[k] = (k == 0 ? 0 : pairHighMasks_[k - 1]) | bit(byPairHigh_[k].second);
  for (std::size_t longest = 0; longest < sequenceUpTo_.size(); ++longest) {
    for (std::size_t l = 0; l <= longest; ++l)
      sequenceUpTo_[longest] =
          std::max(sequenceUpTo_[longest], term(F::sequence) * static_cast<double>(l >= 3 ? l : 0));
  }
  // What the smallest number adds beyond its weighed features, its share of
  // the sum and its touching pairs with the four largest: one more in the
  // fullest row, column and famous line, touching x2, a run of two with it,
  // and a sequence of up to six.
  for (const double added : {term(F::slipRow), term(F::slipColumn), term(F::famous), term(F::slipNeighbours),
                             2 * term(F::inRuns), 6 * term(F::sequence)}) {
    smallestBumpHigh_ += std::max(0.0, added);
    smallestBumpLow_ += std::min(0.0, added);
  }
  longerTerms_ = {term(F::sequence) * 3, term(F::sequence), term(F::sequence), term(F::sequence)};
  for (int n = 1; n <= 49; ++n) {
    const auto i = static_cast<std::size_t>(n);
    rowShifts_[i] = 4U * static_cast<unsigned>(pm::slipRow(n));
    columnShifts_[i] = 4U * static_cast<unsigned>(pm::slipColumn(n));
    famousUnitsWide_[i] = famousUnits_[i];
  }
  sequenceHigh_ = std::max(0.0, term(F::sequence) * 6);
  sequenceLow_ = std::min(0.0, term(F::sequence) * 6);
  bumpHigh_ += sequenceHigh_;
  bumpLow_ += sequenceLow_;
}

// The terms of the score's exponent that the numbers of `p` fix, less the
// log of the limit.
inline double LineFilter::fixedTerms(const LinePart& p, const PopularPart& q) const {
  using F = PopularityFeature;
  return q.weighed + term(F::slipRow) * q.mostInRow + term(F::slipColumn) * q.mostInColumn +
         term(F::slipNeighbours) * q.touching + term(F::famous) * q.mostFamous +
         term(F::inRuns) * inRuns(p.numbers) + offset_;
}

// As withoutPopular's first bound, for k smaller numbers still to come:
// together they add at most the k largest of weighed_ below the part, to
// the sum from 1 + 2 + ... + k to the k numbers just below the part (the
// sum's term is monotone, at its most at one end), and at most k numbers to
// the longest sequence (being smaller than the part, they can only begin it).
bool LineFilter::allBelowLimit(const LinePart& p, const PopularPart& q) const {
  const auto k = static_cast<std::size_t>(6 - std::popcount(p.numbers));
  const auto below = static_cast<std::size_t>(p.smallest - 1);
  const auto sum = static_cast<std::size_t>(p.sum);
  const std::size_t least = k * (k + 1) / 2;
  const std::size_t most = below >= k ? k * below - k * (k - 1) / 2 : least;
  const double high = fixedTerms(p, q) + mostWeighedSum_[k][below] +
                      std::max(lowSumTerm_[sum + least], lowSumTerm_[sum + most]) + bumpsHigh_[k] +
                      sequenceUpTo_[std::min<std::size_t>(6, static_cast<std::size_t>(q.sequence) + k)];
  return high < -kMargin;
}

// What x2 adds to the four numbers of `larger`, one x2 at a time: the
// most in a row, column and famous line and the fullest of them, its
// touching pairs and run, and the sequences that it or the smallest number
// begins (x2, q, 2q - x2, ... for each q of the four; the smallest number
// 2 x2 - q begins one a number longer).
void LineFilter::secondTermsNarrow(const LinePart& larger, const PopularPart& popular, std::uint64_t seconds,
                                   SecondTerms& terms) const {
  using F = PopularityFeature;
  const std::uint64_t m = larger.numbers;
  const QuadSequences quad = quadSequences(m);
  const double fixed4 = popular.weighed + offset_ + term(F::slipNeighbours) * popular.touching;
  terms.ownHigh = -HUGE_VAL;
  terms.ownLow = HUGE_VAL;
  for (int x1 = 1; x1 < larger.smallest; ++x1) {
    const auto i = static_cast<std::size_t>(x1);
    const double own = weighed_[i] + term(F::slipNeighbours) * std::popcount(pm::kNeighbours[i] & m);
    terms.ownHigh = std::max(terms.ownHigh, own);
    terms.ownLow = std::min(terms.ownLow, own);
  }
  for (; seconds != 0; seconds &= seconds - 1) {
    const int x2 = std::countr_zero(seconds);
    const auto i = static_cast<std::size_t>(x2);
    const int inRow =
        static_cast<int>((popular.rows >> (4U * static_cast<unsigned>(pm::slipRow(x2)))) & 15U) + 1;
    const int inColumn =
        static_cast<int>((popular.columns >> (4U * static_cast<unsigned>(pm::slipColumn(x2)))) & 15U) + 1;
    terms.fullRows[i] = fullestWith(inRow, popular.mostInRow, rowMasks_[i], popular.fullRows);
    terms.fullColumns[i] = fullestWith(inColumn, popular.mostInColumn, columnMasks_[i], popular.fullColumns);
    const std::uint32_t famous = popular.famous + famousUnits_[i];
    int mostFamous = 0;
    for (std::size_t f = 0; f < pm::kFamous.size(); ++f)
      mostFamous = std::max(mostFamous, static_cast<int>((famous >> (4 * f)) & 15U));
    std::uint64_t fullFamous = 0;
    for (std::size_t f = 0; f < pm::kFamous.size(); ++f)
      fullFamous |= static_cast<int>((famous >> (4 * f)) & 15U) == mostFamous ? pm::kFamous[f] : 0;
    terms.fullFamous[i] = fullFamous;
    std::array<std::uint64_t, 4> longer = quad.starts;
    int longest5 = popular.sequence;
    for (std::uint64_t rest = m; rest != 0; rest &= rest - 1) {
      const int q = std::countr_zero(rest);
      const int start = 2 * x2 - q;
      int chain = 2;  // x2, q, and those of the four that follow
      for (int next = 2 * q - x2; next <= 49 && (m & bit(next)) != 0; next += q - x2) ++chain;
      longest5 = std::max(longest5, chain);
      for (int k = 0; start >= 1 && k < chain - 1 && k < 4; ++k)
        longer[static_cast<std::size_t>(k)] |= bit(start);
    }
    const int counted = longest5 >= 3 ? longest5 : 0;
    for (std::size_t k = 0; k < longer.size(); ++k)
      terms.longer[k][i] = static_cast<int>(k) + 3 > counted ? longer[k] : 0;
    terms.base[i] = fixed4 + weighed_[i] + term(F::slipRow) * std::max(inRow, popular.mostInRow) +
                    term(F::slipColumn) * std::max(inColumn, popular.mostInColumn) +
                    term(F::famous) * mostFamous +
                    term(F::slipNeighbours) * std::popcount(pm::kNeighbours[i] & m) +
                    term(F::inRuns) * inRuns(m | bit(x2)) + term(F::sequence) * counted;
  }
}

template <bool kWide>
inline void LineFilter::notPopularBelowAs(const LinePart& larger, const PopularPart& popular,
                                          std::uint64_t numbers,
                                          std::array<std::uint64_t, 50>& notPopular) const {
  // The x2 that coarse bounds decide whole; for the rest what each x2 adds
  // to the four larger numbers (all at once), then per x2 a bound for its
  // smallest numbers together, and each of them exactly, eight at once (or
  // one by one).
  using F = PopularityFeature;
  const int x3 = larger.smallest;
  // The x2 whose lines are all within on the coarser bound that every term
  // of x2 but its weighed features adds at most x2Bumps_, and the smallest
  // number at most bumpHigh_ (when no sum is below 120, all at once from the
  // x2 sorted by their weighed bound).
  std::uint64_t surelyWithin = popular.notPopular ? ~std::uint64_t{0} : 0;
  if (!popular.notPopular && larger.sum + 3 >= 120) {
    const double most = -kMargin - fixedTerms(larger, popular) - bumpHigh_ - x2Bumps_;
    std::size_t above = 0;
    while (above < byPairHigh_.size() && byPairHigh_[above].first >= most) ++above;
    surelyWithin = ~(above == 0 ? 0 : pairHighMasks_[above - 1]);
  }
  // The other filters first, as in the generation (without them, no step
  // of x2 to build); `open`: the x2 whose smallest numbers are left to score.
  std::uint64_t open = 0;
  for (int x2 = 2; x2 < x3; ++x2) {
    const auto i = static_cast<std::size_t>(x2);
    const std::uint64_t below = numbers & (bit(x2) - 2);
    const std::uint64_t pass = (numbers & bit(x2)) == 0 || below == 0 ? 0
                               : othersOn_ ? passingSmallestButPopular(withSmaller(larger, x2), below)
                                           : below;
    notPopular[i] = pass;
    open |= pass != 0 ? bit(x2) : 0;
  }
  open &= ~surelyWithin;
  if (open == 0) return;
  if (othersOn_) {
    // With the other filters many x2 have few smallest numbers left: the
    // bounds with x2's own terms exact and the smallest number's bounded
    // decide them before the terms of all x2 are built.
    const double fixed = fixedTerms(larger, popular);
    const std::uint64_t m = larger.numbers;
    const int runs = inRuns(m);
    const auto q4Sequence = static_cast<std::size_t>(std::min(6, popular.sequence + 2));
    for (std::uint64_t rest = open; rest != 0; rest &= rest - 1) {
      const int x2 = std::countr_zero(rest);
      const auto i = static_cast<std::size_t>(x2);
      const std::uint64_t pass = notPopular[i];
      const double x2Terms = fixed + weighed_[i] +
                             ((popular.fullRows & bit(x2)) != 0 ? term(F::slipRow) : 0) +
                             ((popular.fullColumns & bit(x2)) != 0 ? term(F::slipColumn) : 0) +
                             ((popular.fullFamous & bit(x2)) != 0 ? term(F::famous) : 0) +
                             term(F::slipNeighbours) * std::popcount(pm::kNeighbours[i] & m) +
                             term(F::inRuns) * (inRuns(m | bit(x2)) - runs);
      const auto hi = static_cast<std::size_t>(63 - std::countl_zero(pass));
      const auto at = static_cast<std::size_t>(larger.sum + x2) * 50 + hi;
      if (x2Terms + bumpHigh_ - sequenceHigh_ + sequenceUpTo_[q4Sequence] + mostSmallestTo_[at] < -kMargin) {
        open &= ~bit(x2);
      } else if (x2Terms + bumpLow_ + leastSmallestTo_[at] > kMargin) {
        notPopular[i] = 0;
        open &= ~bit(x2);
      }
    }
    if (open == 0) return;
  }
  SecondTerms terms;
  if constexpr (kWide)
    secondTermsWide(larger, popular, open, terms);
  else
    secondTermsNarrow(larger, popular, open, terms);
  // The smallest number x2 - 1 joins x2 in a run, and x2 too unless x3 = x2 + 1.
  const double runOfOne = term(F::inRuns);
  const double runOfTwo = 2 * term(F::inRuns);
  for (; open != 0; open &= open - 1) {
    const int x2 = std::countr_zero(open);
    const auto i = static_cast<std::size_t>(x2);
    const std::uint64_t pass = notPopular[i];
    // Whole x2 at once when what the smallest number adds, bounded, leaves
    // every line on one side of the limit.
    const int sum = larger.sum + x2;
    const auto first = static_cast<std::size_t>(std::countr_zero(pass));
    const auto last = static_cast<std::size_t>(63 - std::countl_zero(pass));
    const double lowSumFirst = lowSumTerm_[static_cast<std::size_t>(sum) + first];
    const double lowSumLast = lowSumTerm_[static_cast<std::size_t>(sum) + last];
    if (terms.base[i] + terms.ownHigh + std::max(lowSumFirst, lowSumLast) + smallestBumpHigh_ < -kMargin)
      continue;
    if (terms.base[i] + terms.ownLow + std::min(lowSumFirst, lowSumLast) + smallestBumpLow_ > kMargin) {
      notPopular[i] = 0;
      continue;
    }
    FiveTerms five;
    five.base = terms.base[i];
    five.numbers = larger.numbers | bit(x2);
    five.sum = sum;
    five.fullRows = terms.fullRows[i];
    five.fullColumns = terms.fullColumns[i];
    five.fullFamous = terms.fullFamous[i];
    five.next = x2 - 1;
    five.runTerm = x2 + 1 == x3 ? runOfOne : runOfTwo;
    five.touchingX2 = pm::kNeighbours[i];
    five.own = terms.own.data();
    for (std::size_t k = 0; k < five.longer.size(); ++k) five.longer[k] = terms.longer[k][i];
    if constexpr (kWide)
      notPopular[i] = withinLimitWide(five, larger, pass);
    else
      notPopular[i] = withinLimitNarrow(five, larger, pass);
  }
}

bool LineFilter::tooPopular(const LinePart& larger, int smallest) const {
  Game line{};
  line[0] = static_cast<std::int16_t>(smallest);
  std::uint64_t rest = larger.numbers;
  for (std::size_t i = 1; i < line.size(); ++i, rest &= rest - 1)
    line[i] = static_cast<std::int16_t>(std::countr_zero(rest));
  return popularityScore(popularity_, line, previous_) * 100 > filters_.mostPopularity;
}

LineFilter::QuadSequences LineFilter::quadSequences(std::uint64_t m) {
  // A smallest number 2a - b begins a, b, 2b - a, ... of the four, one
  // longer: without branches, whether 2b - a and 3b - 2a are of the four.
  std::array<int, 4> n{};
  for (int& x : n) {
    x = std::countr_zero(m);
    m &= m - 1;
  }
  const std::uint64_t four = bit(n[0]) | bit(n[1]) | bit(n[2]) | bit(n[3]);
  const auto has = [four](int x) { return (four >> std::min(x, 63)) & 1U; };
  QuadSequences quad;
  std::size_t pair = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = i + 1; j < 4; ++j) {
      const int a = n[i];
      const int b = n[j];
      const int start = 2 * a - b;
      const std::uint64_t startBit = std::uint64_t{start >= 1} << std::max(start, 0);
      const std::uint64_t third = has(2 * b - a);
      const std::uint64_t fourth = third & has(3 * b - 2 * a);
      quad.starts[0] |= startBit;
      quad.starts[1] |= startBit & (0 - third);
      quad.starts[2] |= startBit & (0 - fourth);
      // As x2, 2a - b begins a sequence of chain + 1; 2 x2 - a = 3a - 2b one of chain + 2.
      QuadSequences::Pair& p = quad.pairs[pair++];
      p.start = start;
      p.chain = static_cast<int>(2 + third + fourth);
      const int before = 3 * a - 2 * b;
      const std::uint64_t beforeBit = std::uint64_t{before >= 1} << std::max(before, 0);
      p.before = {beforeBit, beforeBit, beforeBit & (0 - third), beforeBit & (0 - fourth)};
    }
  }
  return quad;
}

// The smallest numbers of `pass` whose lines with the five numbers of
// `part` keep within the limit: every term exact, only a line within the
// margin of the limit scored literally.
inline std::uint64_t LineFilter::withinLimitNarrow(const FiveTerms& five, const LinePart& larger,
                                                   std::uint64_t pass) const {
  using F = PopularityFeature;
  std::uint64_t kept = pass;
  for (std::uint64_t x = pass; x != 0; x &= x - 1) {
    const int n = std::countr_zero(x);
    const auto i = static_cast<std::size_t>(n);
    double e = five.base + weighed_[i] + lowSumTerm_[static_cast<std::size_t>(five.sum) + i] +
               ((five.fullRows & bit(n)) != 0 ? term(F::slipRow) : 0) +
               ((five.fullColumns & bit(n)) != 0 ? term(F::slipColumn) : 0) +
               ((five.fullFamous & bit(n)) != 0 ? term(F::famous) : 0) +
               term(F::slipNeighbours) * std::popcount(pm::kNeighbours[i] & five.numbers) +
               (n == five.next ? five.runTerm : 0);
    for (std::size_t k = 0; k < five.longer.size(); ++k)
      e += (five.longer[k] & bit(n)) != 0 ? longerTerms_[k] : 0;
    if (e > kMargin || (e >= -kMargin && tooPopular(withSmaller(larger, five.next + 1), n))) kept &= ~bit(n);
  }
  return kept;
}

// The score's exponent less the log of the limit, summed term by term from
// what the walk kept of the five larger numbers: first bounded for all
// smallest numbers at once, then for each but its sequence term, and only a
// line whose bounds straddle the limit (by kMargin) is scored literally. A
// bound above the margin is a line the literal test refuses, one below it a
// line it keeps, so the answer is always the literal one.

template <bool kWide>
inline std::uint64_t LineFilter::withoutPopularAs(const LinePart& p, const PopularPart& q, std::uint64_t pass,
                                                  std::uint64_t starts4) const {
  using F = PopularityFeature;
  const std::uint64_t m = p.numbers;
  const double base = fixedTerms(p, q);
  const auto hi = static_cast<std::size_t>(63 - std::countl_zero(pass));
  const auto sum = static_cast<std::size_t>(p.sum);
  if (base + mostSmallestTo_[sum * 50 + hi] + bumpHigh_ < -kMargin) return pass;
  if (base + leastSmallestTo_[sum * 50 + hi] + bumpLow_ > kMargin) return 0;

  // The sequence term: a smallest number n can lengthen no sequence of the
  // five, and begins one of three or more only as 2a - b for two of them a <
  // b (then a and b follow it). For every other n the term is that of the
  // five alone. So too the smallest of the five for the four above it.
  const int x2 = p.smallest;
  const int longest5 =
      (starts4 & bit(x2)) != 0 ? std::max(q.sequence, longestSequenceFrom(x2, m)) : q.sequence;
  SequenceTerm sequence{term(F::sequence) * (longest5 >= 3 ? longest5 : 0), starts4};
  for (std::uint64_t b = m & ~(bit(x2 + 1) - 1); b != 0; b &= b - 1) {
    const int start = 2 * x2 - std::countr_zero(b);
    if (start < 1) break;
    sequence.starts |= bit(start);
  }
  std::array<double, 50> exponents;  // per smallest number, all terms but the sequence
  // Per line, without branches: refused for sure, or too close to the limit
  // to decide without the exact sequence term (or without the literal score).
  std::uint64_t refused = 0;
  std::uint64_t unsure = 0;
  if constexpr (kWide)
    exponentsWide(p, q, base, sequence, pass, exponents, refused, unsure);
  else
    exponentsNarrow(p, q, base, sequence, pass, exponents, refused, unsure);
  pass &= ~refused;
  for (; unsure != 0; unsure &= unsure - 1) {
    const int n = std::countr_zero(unsure);
    const int longest = std::max(longest5, longestSequenceFrom(n, m | bit(n)));
    const double exact =
        exponents[static_cast<std::size_t>(n)] + term(F::sequence) * (longest >= 3 ? longest : 0);
    if (exact > kMargin || (exact >= -kMargin && tooPopular(p, n))) pass &= ~bit(n);
  }
  return pass;
}

void LineFilter::exponentsNarrow(const LinePart& p, const PopularPart& q, double base,
                                 const SequenceTerm& sequence, std::uint64_t pass,
                                 std::array<double, 50>& exponents, std::uint64_t& refused,
                                 std::uint64_t& unsure) const {
  using F = PopularityFeature;
  const std::uint64_t m = p.numbers;
  const int runs = inRuns(m);
  const auto sum = static_cast<std::size_t>(p.sum);
  for (std::uint64_t x = pass; x != 0; x &= x - 1) {
    const int n = std::countr_zero(x);
    const auto i = static_cast<std::size_t>(n);
    const double e =
        base + weighed_[i] + lowSumTerm_[sum + i] + ((q.fullRows & bit(n)) != 0 ? term(F::slipRow) : 0) +
        ((q.fullColumns & bit(n)) != 0 ? term(F::slipColumn) : 0) +
        term(F::slipNeighbours) * std::popcount(pm::kNeighbours[i] & m) +
        ((q.fullFamous & bit(n)) != 0 ? term(F::famous) : 0) + term(F::inRuns) * (inRuns(m | bit(n)) - runs);
    const bool begins = (sequence.starts & bit(n)) != 0;
    const bool surelyRefused = e + (begins ? sequenceLow_ : sequence.known) > kMargin;
    refused |= static_cast<std::uint64_t>(surelyRefused) << i;
    unsure |= static_cast<std::uint64_t>(!surelyRefused &&
                                         e + (begins ? sequenceHigh_ : sequence.known) >= -kMargin)
              << i;
    exponents[i] = e;
  }
}

#if defined(__x86_64__)
// GCC's own headers leave the value of an unused lane undefined on purpose
// (_mm512_undefined_pd), which its flow analysis then reports.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace {

constexpr std::uint64_t columnMask(bool last) {
  std::uint64_t mask = 0;
  for (int n = 1; n <= 49; ++n) mask |= pm::slipColumn(n) != (last ? 6 : 0) ? bit(n) : 0;
  return mask;
}
constexpr std::uint64_t kNotLastColumn = columnMask(true);
constexpr std::uint64_t kNotFirstColumn = columnMask(false);
// The same pairs as kNeighbours.
constexpr bool touchingAsNeighbours() {
  for (int x = 1; x <= 49; ++x) {
    const std::uint64_t above = ((kNotLastColumn & bit(x)) != 0 ? bit(x + 1) | bit(x + 8) : 0) |
                                ((kNotFirstColumn & bit(x)) != 0 ? bit(x + 6) : 0) | bit(x + 7);
    if ((above & pm::maskRange(1, 49)) != (pm::kNeighbours[static_cast<std::size_t>(x)] & ~(bit(x + 1) - 1)))
      return false;
  }
  return true;
}
static_assert(touchingAsNeighbours());

// `e` plus `amount` in the lanes whose numbers x0 .. x0 + 7 are in `numbers`.
[[gnu::always_inline, gnu::target(LOTTO49_WIDE)]] inline __m512d plusWhere(__m512d e, std::uint64_t numbers,
                                                                           int x0, double amount) {
  return _mm512_mask_add_pd(e, static_cast<__mmask8>(numbers >> x0), e, _mm512_set1_pd(amount));
}

// `amount` in the lanes whose numbers x0 .. x0 + 7 are in `numbers`, 0 in the others.
[[gnu::always_inline, gnu::target(LOTTO49_WIDE)]] inline __m512d onlyWhere(std::uint64_t numbers, int x0,
                                                                           double amount) {
  return _mm512_maskz_mov_pd(static_cast<__mmask8>(numbers >> x0), _mm512_set1_pd(amount));
}

// fullestWith in each lane: the numbers of the fullest lines of the slip
// when x2's line holds `count` (its numbers `lines`) and the others at most
// `most` (those of `fullest`); returns the most in one line.
[[gnu::always_inline, gnu::target(LOTTO49_WIDE)]] inline __m512i fullestWide(__m512i count, __m512i most,
                                                                             __m512i lines,
                                                                             std::uint64_t fullest,
                                                                             __m512i& fullestOut) {
  const __m512i before = _mm512_set1_epi64(static_cast<long long>(fullest));
  const __m512i same = _mm512_mask_or_epi64(before, _mm512_cmpeq_epi64_mask(count, most), before, lines);
  fullestOut = _mm512_mask_mov_epi64(same, _mm512_cmpgt_epi64_mask(count, most), lines);
  return _mm512_max_epi64(count, most);
}

}  // namespace

// The same sums as exponentsNarrow, eight smallest numbers at once in the
// lanes of AVX-512, each term added where it applies (a touching pair once
// for each of the five larger numbers that the smallest touches). The order
// of the additions differs, by far less than kMargin.
LOTTO49_INLINE_WIDE [[gnu::target(LOTTO49_WIDE)]] inline void LineFilter::exponentsWide(
    const LinePart& p, const PopularPart& q, double base, const SequenceTerm& sequence, std::uint64_t pass,
    std::array<double, 50>& exponents, std::uint64_t& refused, std::uint64_t& unsure) const {
  using F = PopularityFeature;
  const std::uint64_t m = p.numbers;
  const auto sum = static_cast<std::size_t>(p.sum);
  // Only the number just below the smallest of the five can join a run.
  const int next = p.smallest - 1;
  const double runTerm = term(F::inRuns) * (inRuns(m | bit(next)) - inRuns(m));
  // The larger numbers that touch a smaller x on the slip are x + 1 and
  // x + 8 (unless x ends its row), x + 6 (unless x begins it) and x + 7.
  const std::array<std::uint64_t, 4> touching = {(m >> 1) & kNotLastColumn, (m >> 6) & kNotFirstColumn,
                                                 m >> 7, (m >> 8) & kNotLastColumn};
  const __m512d low = _mm512_set1_pd(sequenceLow_);
  const __m512d high = _mm512_set1_pd(sequenceHigh_);
  const __m512d known = _mm512_set1_pd(sequence.known);
  const __m512d above = _mm512_set1_pd(kMargin);
  const __m512d below = _mm512_set1_pd(-kMargin);
  const int hi = 63 - std::countl_zero(pass);
  for (int x0 = std::countr_zero(pass); x0 <= hi; x0 += 8) {
    const auto lanes = static_cast<__mmask8>(pass >> x0);
    if (lanes == 0) continue;
    __m512d e = _mm512_add_pd(_mm512_set1_pd(base),
                              _mm512_maskz_loadu_pd(lanes, weighed_.data() + static_cast<std::size_t>(x0)));
    e = _mm512_add_pd(e,
                      _mm512_maskz_loadu_pd(lanes, lowSumTerm_.data() + sum + static_cast<std::size_t>(x0)));
    e = plusWhere(e, q.fullRows, x0, term(F::slipRow));
    e = plusWhere(e, q.fullColumns, x0, term(F::slipColumn));
    e = plusWhere(e, q.fullFamous, x0, term(F::famous));
    for (const std::uint64_t touches : touching) e = plusWhere(e, touches, x0, term(F::slipNeighbours));
    e = plusWhere(e, bit(next), x0, runTerm);
    const auto begins = static_cast<__mmask8>(sequence.starts >> x0);
    const __mmask8 refusedLanes = _mm512_mask_cmp_pd_mask(
        lanes, _mm512_add_pd(e, _mm512_mask_blend_pd(begins, known, low)), above, _CMP_GT_OQ);
    const __mmask8 unsureLanes = _mm512_mask_cmp_pd_mask(
        static_cast<__mmask8>(lanes & ~refusedLanes),
        _mm512_add_pd(e, _mm512_mask_blend_pd(begins, known, high)), below, _CMP_GE_OQ);
    _mm512_mask_storeu_pd(exponents.data() + x0, unsureLanes, e);
    refused |= static_cast<std::uint64_t>(refusedLanes) << x0;
    unsure |= static_cast<std::uint64_t>(unsureLanes) << x0;
  }
}
// secondTermsNarrow for eight x2 at once.
LOTTO49_INLINE_WIDE [[gnu::target(LOTTO49_WIDE)]] inline void LineFilter::secondTermsWide(
    const LinePart& larger, const PopularPart& popular, std::uint64_t seconds, SecondTerms& terms) const {
  using F = PopularityFeature;
  const std::uint64_t m = larger.numbers;
  const QuadSequences quad = quadSequences(m);
  const __m512i one = _mm512_set1_epi64(1);
  const __m512i fifteen = _mm512_set1_epi64(15);
  const double fixed4 =
      popular.weighed + offset_ + term(F::slipNeighbours) * popular.touching + term(F::inRuns) * inRuns(m);
  // x2 touches the numbers x2 + 1, x2 + 6, x2 + 7, x2 + 8 of the four (as in withinLimitWide).
  const std::array<std::uint64_t, 4> touching = {(m >> 1) & kNotLastColumn, (m >> 6) & kNotFirstColumn,
                                                 m >> 7, (m >> 8) & kNotLastColumn};
  // Only x3 - 1 joins a run with x3: itself, and x3 too unless x3 + 1 is of the four.
  const int x3 = larger.smallest;
  const double runBump = term(F::inRuns) * ((m & bit(x3 + 1)) != 0 ? 1 : 2);
  const __m512i rowsOfFour = _mm512_set1_epi64(popular.rows);
  const __m512i columnsOfFour = _mm512_set1_epi64(popular.columns);
  const __m512i famousOfFour = _mm512_set1_epi64(popular.famous);
  const __m512i mostInRow = _mm512_set1_epi64(popular.mostInRow);
  const __m512i mostInColumn = _mm512_set1_epi64(popular.mostInColumn);
  const __m512i longestOfFour = _mm512_set1_epi64(popular.sequence);
  std::uint64_t mirrored = 0;  // bit 63 - q for each q of the four
  for (std::uint64_t rest = m; rest != 0; rest &= rest - 1) mirrored |= bit(63 - std::countr_zero(rest));
  const __m512i mirror = _mm512_set1_epi64(static_cast<long long>(mirrored));
  const int hi = 63 - std::countl_zero(seconds);
  for (int x0 = std::countr_zero(seconds); x0 <= hi; x0 += 8) {
    const auto lanes = static_cast<__mmask8>(seconds >> x0);
    const auto at = static_cast<std::size_t>(x0);
    const __m512i x2 = _mm512_add_epi64(_mm512_set1_epi64(x0), _mm512_set_epi64(7, 6, 5, 4, 3, 2, 1, 0));
    // Rows and columns.
    const __m512i inRow = _mm512_add_epi64(
        _mm512_and_si512(
            _mm512_srlv_epi64(rowsOfFour, _mm512_maskz_loadu_epi64(lanes, rowShifts_.data() + at)), fifteen),
        one);
    const __m512i inColumn = _mm512_add_epi64(
        _mm512_and_si512(
            _mm512_srlv_epi64(columnsOfFour, _mm512_maskz_loadu_epi64(lanes, columnShifts_.data() + at)),
            fifteen),
        one);
    __m512i fullRows;
    __m512i fullColumns;
    const __m512i mostRow = fullestWide(
        inRow, mostInRow, _mm512_maskz_loadu_epi64(lanes, rowMasks_.data() + at), popular.fullRows, fullRows);
    const __m512i mostColumn =
        fullestWide(inColumn, mostInColumn, _mm512_maskz_loadu_epi64(lanes, columnMasks_.data() + at),
                    popular.fullColumns, fullColumns);
    // Famous lines.
    const __m512i famous =
        _mm512_add_epi64(famousOfFour, _mm512_maskz_loadu_epi64(lanes, famousUnitsWide_.data() + at));
    __m512i inFamous[4];  // a plain array: GCC drops the vector's attributes in a template's argument
    for (std::size_t f = 0; f < 4; ++f)
      inFamous[f] = _mm512_and_si512(_mm512_srli_epi64(famous, static_cast<unsigned>(4 * f)), fifteen);
    const __m512i mostFamous = _mm512_max_epi64(_mm512_max_epi64(inFamous[0], inFamous[1]),
                                                _mm512_max_epi64(inFamous[2], inFamous[3]));
    __m512i fullFamous = _mm512_setzero_si512();
    for (std::size_t f = 0; f < 4; ++f)
      fullFamous =
          _mm512_mask_or_epi64(fullFamous, _mm512_cmpeq_epi64_mask(inFamous[f], mostFamous), fullFamous,
                               _mm512_set1_epi64(static_cast<long long>(pm::kFamous[f])));
    // Sequences: the smallest number 2 x2 - q begins x1, x2, q for every q
    // of the four (x2 the mirror of the four); an x2 = 2a - b of two of them
    // begins x2, a, b, ... and 2 x2 - a one a number longer.
    __m512i longer[4];
    const __m512i x2Twice = _mm512_add_epi64(x2, x2);
    longer[0] = _mm512_or_si512(
        _mm512_set1_epi64(static_cast<long long>(quad.starts[0])),
        _mm512_or_si512(_mm512_srlv_epi64(mirror, _mm512_sub_epi64(_mm512_set1_epi64(63), x2Twice)),
                        _mm512_sllv_epi64(mirror, _mm512_sub_epi64(x2Twice, _mm512_set1_epi64(63)))));
    for (std::size_t k = 1; k < 4; ++k) longer[k] = _mm512_set1_epi64(static_cast<long long>(quad.starts[k]));
    __m512i longest = longestOfFour;
    for (std::size_t pair = 0; pair < quad.pairs.size(); ++pair) {
      const QuadSequences::Pair& p = quad.pairs[pair];
      const __mmask8 at2 = _mm512_cmpeq_epi64_mask(x2, _mm512_set1_epi64(p.start));
      longest = _mm512_mask_max_epi64(longest, at2, longest, _mm512_set1_epi64(p.chain + 1));
      for (std::size_t k = 1; k < 4; ++k)
        longer[k] = _mm512_mask_or_epi64(longer[k], at2, longer[k],
                                         _mm512_set1_epi64(static_cast<long long>(p.before[k])));
    }
    const __m512i counted =
        _mm512_maskz_mov_epi64(_mm512_cmpge_epi64_mask(longest, _mm512_set1_epi64(3)), longest);
    for (std::size_t k = 0; k < 4; ++k)
      _mm512_mask_storeu_epi64(
          terms.longer[k].data() + at, lanes,
          _mm512_maskz_mov_epi64(
              _mm512_cmpgt_epi64_mask(_mm512_set1_epi64(static_cast<long long>(k) + 3), counted), longer[k]));
    _mm512_mask_storeu_epi64(terms.fullRows.data() + at, lanes, fullRows);
    _mm512_mask_storeu_epi64(terms.fullColumns.data() + at, lanes, fullColumns);
    _mm512_mask_storeu_epi64(terms.fullFamous.data() + at, lanes, fullFamous);
    // The base: the terms of the four, and x2's own.
    const __m512d touches = _mm512_add_pd(_mm512_add_pd(onlyWhere(touching[0], x0, term(F::slipNeighbours)),
                                                        onlyWhere(touching[1], x0, term(F::slipNeighbours))),
                                          _mm512_add_pd(onlyWhere(touching[2], x0, term(F::slipNeighbours)),
                                                        onlyWhere(touching[3], x0, term(F::slipNeighbours))));
    const __m512d counts = _mm512_add_pd(
        _mm512_add_pd(_mm512_mul_pd(_mm512_cvtepi64_pd(mostRow), _mm512_set1_pd(term(F::slipRow))),
                      _mm512_mul_pd(_mm512_cvtepi64_pd(mostColumn), _mm512_set1_pd(term(F::slipColumn)))),
        _mm512_add_pd(_mm512_mul_pd(_mm512_cvtepi64_pd(mostFamous), _mm512_set1_pd(term(F::famous))),
                      _mm512_mul_pd(_mm512_cvtepi64_pd(counted), _mm512_set1_pd(term(F::sequence)))));
    const __m512d own = _mm512_add_pd(_mm512_maskz_loadu_pd(lanes, weighed_.data() + at),
                                      _mm512_add_pd(touches, onlyWhere(bit(x3 - 1), x0, runBump)));
    _mm512_mask_storeu_pd(terms.base.data() + at, lanes,
                          _mm512_add_pd(_mm512_add_pd(_mm512_set1_pd(fixed4), own), counts));
  }
  // The smallest numbers' weighed features and touching pairs with the four.
  const std::uint64_t smallest = bit(x3) - 2;
  __m512d ownHigh = _mm512_set1_pd(-HUGE_VAL);
  __m512d ownLow = _mm512_set1_pd(HUGE_VAL);
  for (int x0 = 1; x0 < x3; x0 += 8) {
    const auto lanes = static_cast<__mmask8>(smallest >> x0);
    __m512d own = _mm512_maskz_loadu_pd(lanes, weighed_.data() + static_cast<std::size_t>(x0));
    for (const std::uint64_t touches : touching) own = plusWhere(own, touches, x0, term(F::slipNeighbours));
    _mm512_mask_storeu_pd(terms.own.data() + x0, lanes, own);
    ownHigh = _mm512_mask_max_pd(ownHigh, lanes, ownHigh, own);
    ownLow = _mm512_mask_min_pd(ownLow, lanes, ownLow, own);
  }
  terms.ownHigh = _mm512_reduce_max_pd(ownHigh);
  terms.ownLow = _mm512_reduce_min_pd(ownLow);
}

// withinLimitNarrow eight smallest numbers at once.
LOTTO49_INLINE_WIDE [[gnu::target(LOTTO49_WIDE)]] inline std::uint64_t LineFilter::withinLimitWide(
    const FiveTerms& five, const LinePart& larger, std::uint64_t pass) const {
  using F = PopularityFeature;
  const auto sum = static_cast<std::size_t>(five.sum);
  const __m512d above = _mm512_set1_pd(kMargin);
  const __m512d below = _mm512_set1_pd(-kMargin);
  std::uint64_t refused = 0;
  std::uint64_t unsure = 0;
  const int hi = 63 - std::countl_zero(pass);
  for (int x0 = std::countr_zero(pass); x0 <= hi; x0 += 8) {
    const auto lanes = static_cast<__mmask8>(pass >> x0);
    // Three sums apart, each a short chain of additions, then added up.
    __m512d fixed = _mm512_add_pd(_mm512_set1_pd(five.base),
                                  _mm512_maskz_loadu_pd(lanes, five.own + static_cast<std::size_t>(x0)));
    fixed = plusWhere(fixed, five.fullRows, x0, term(F::slipRow));
    fixed = plusWhere(fixed, five.fullColumns, x0, term(F::slipColumn));
    fixed = plusWhere(fixed, five.fullFamous, x0, term(F::famous));
    __m512d withX2 = _mm512_maskz_loadu_pd(lanes, lowSumTerm_.data() + sum + static_cast<std::size_t>(x0));
    withX2 = plusWhere(withX2, five.touchingX2, x0, term(F::slipNeighbours));
    withX2 = plusWhere(withX2, bit(five.next), x0, five.runTerm);
    __m512d sequence = onlyWhere(five.longer[0], x0, longerTerms_[0]);
    for (std::size_t k = 1; k < five.longer.size(); ++k)
      sequence = plusWhere(sequence, five.longer[k], x0, longerTerms_[k]);
    const __m512d e = _mm512_add_pd(fixed, _mm512_add_pd(withX2, sequence));
    const __mmask8 refusedLanes = _mm512_mask_cmp_pd_mask(lanes, e, above, _CMP_GT_OQ);
    const __mmask8 unsureLanes =
        _mm512_mask_cmp_pd_mask(static_cast<__mmask8>(lanes & ~refusedLanes), e, below, _CMP_GE_OQ);
    refused |= static_cast<std::uint64_t>(refusedLanes) << x0;
    unsure |= static_cast<std::uint64_t>(unsureLanes) << x0;
  }
  pass &= ~refused;
  for (; unsure != 0; unsure &= unsure - 1) {
    const int n = std::countr_zero(unsure);
    if (tooPopular(withSmaller(larger, five.next + 1), n)) pass &= ~bit(n);
  }
  return pass;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif

// The copies chosen: with AVX-512 the walk's whole step of the second
// smallest number in one function for that processor (its popcount an
// instruction too), otherwise one for every processor.
std::uint64_t LineFilter::withoutPopular(const LinePart& p, const PopularPart& q, std::uint64_t pass) const {
#if defined(__x86_64__)
  if (wide_) return withoutPopularWide(p, q, pass);
#endif
  return withoutPopularAs<false>(p, q, pass, sequenceStarts(p.numbers & ~bit(p.smallest)));
}

void LineFilter::notPopularBelow(const LinePart& larger, const PopularPart& popular, std::uint64_t numbers,
                                 std::array<std::uint64_t, 50>& notPopular) const {
#if defined(__x86_64__)
  if (wide_) {
    notPopularBelowWide(larger, popular, numbers, notPopular);
    return;
  }
#endif
  notPopularBelowAs<false>(larger, popular, numbers, notPopular);
}

#if defined(__x86_64__)
LOTTO49_FLATTEN_WIDE [[gnu::target(LOTTO49_WIDE ",popcnt")]] std::uint64_t LineFilter::withoutPopularWide(
    const LinePart& p, const PopularPart& q, std::uint64_t pass) const {
  return withoutPopularAs<true>(p, q, pass, sequenceStarts(p.numbers & ~bit(p.smallest)));
}

LOTTO49_FLATTEN_WIDE [[gnu::target(LOTTO49_WIDE ",popcnt")]] void LineFilter::notPopularBelowWide(
    const LinePart& larger, const PopularPart& popular, std::uint64_t numbers,
    std::array<std::uint64_t, 50>& notPopular) const {
  notPopularBelowAs<true>(larger, popular, numbers, notPopular);
}
#endif

}  // namespace lotto49
