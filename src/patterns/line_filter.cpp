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

template <bool kWide>
inline void LineFilter::notPopularBelowAs(const LinePart& larger, const PopularPart& popular,
                                          std::uint64_t numbers,
                                          std::array<std::uint64_t, 50>& notPopular) const {
  // As allBelowLimit, with the second smallest number x2 known: its terms
  // exactly, what the smallest one adds bounded as in withoutPopular.
  using F = PopularityFeature;
  const double fixed = popular.notPopular ? 0 : fixedTerms(larger, popular);
  const double high = fixed + bumpHigh_;
  const std::uint64_t m = larger.numbers;
  const int runs = inRuns(m);
  const std::uint64_t starts4 = popular.notPopular ? 0 : sequenceStarts(m);
  // The sequence of a line holds at most two numbers more than that of the
  // four larger ones.
  const auto q4Sequence = static_cast<std::size_t>(std::min(6, popular.sequence + 2));
  // The x2 whose lines are all within on the coarser bound that every term
  // of x2 but its weighed features adds at most x2Bumps_ (when no sum is
  // below 120, all at once from the x2 sorted by their weighed bound).
  std::uint64_t surelyWithin = 0;
  if (!popular.notPopular && larger.sum + 3 >= 120) {
    const double most = -kMargin - high - x2Bumps_;
    std::size_t above = 0;
    while (above < byPairHigh_.size() && byPairHigh_[above].first >= most) ++above;
    surelyWithin = ~(above == 0 ? 0 : pairHighMasks_[above - 1]);
  }
  for (int x2 = 2; x2 < larger.smallest; ++x2) {
    const auto i = static_cast<std::size_t>(x2);
    const std::uint64_t below = numbers & (bit(x2) - 2);
    if ((numbers & bit(x2)) == 0 || below == 0) {
      notPopular[i] = 0;
      continue;
    }
    const LinePart part = withSmaller(larger, x2);
    const std::uint64_t pass = passingSmallestButPopular(part, below);
    if (pass == 0 || popular.notPopular || (surelyWithin & bit(x2)) != 0) {
      notPopular[i] = pass;
      continue;
    }
    // withoutPopular's bounds for all smallest numbers at once, before the
    // part of the five is built.
    const double x2Terms = fixed + weighed_[i] + ((popular.fullRows & bit(x2)) != 0 ? term(F::slipRow) : 0) +
                           ((popular.fullColumns & bit(x2)) != 0 ? term(F::slipColumn) : 0) +
                           ((popular.fullFamous & bit(x2)) != 0 ? term(F::famous) : 0) +
                           term(F::slipNeighbours) * std::popcount(pm::kNeighbours[i] & m) +
                           term(F::inRuns) * (inRuns(m | bit(x2)) - runs);
    const auto hi = static_cast<std::size_t>(63 - std::countl_zero(pass));
    const auto sum = static_cast<std::size_t>(part.sum);
    if (x2Terms + bumpHigh_ - sequenceHigh_ + sequenceUpTo_[q4Sequence] + mostSmallestTo_[sum * 50 + hi] <
        -kMargin) {
      notPopular[i] = pass;
      continue;
    }
    if (x2Terms + bumpLow_ + leastSmallestTo_[sum * 50 + hi] > kMargin) {
      notPopular[i] = 0;
      continue;
    }
    notPopular[i] = withoutPopularAs<kWide>(part, withSmaller(popular, part, x2), pass, starts4);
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
