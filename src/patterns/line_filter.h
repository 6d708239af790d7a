#pragma once
// The filters of the generation applied to lines: whether a line passes,
// and, for the walk over all lines, which smallest numbers pass with five
// given larger ones. Both answer alike for every line, and as the literal
// test popularityScore(line) * 100 > limit (see withoutPopular).
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "formats/line_filters.h"
#include "formats/result_rows.h"
#include "patterns/popularity_masks.h"
#include "patterns/popularity_score.h"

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

// What the popularity score needs of the same numbers, kept apart so that
// the walk without that filter copies no more than it did.
// The most numbers of `numbers` in one arithmetic sequence that begins at
// `first`, the smallest of them (1 when it is alone).
inline int longestSequenceFrom(int first, std::uint64_t numbers) {
  int longest = 1;
  for (std::uint64_t rest = numbers & ~((std::uint64_t{2} << first) - 1); rest != 0; rest &= rest - 1) {
    const int second = std::countr_zero(rest);
    const int step = second - first;
    int length = 2;
    for (int next = second + step; next <= 49 && ((numbers >> next) & 1) != 0; next += step) ++length;
    longest = std::max(longest, length);
  }
  return longest;
}

struct PopularPart {
  double weighed = 0;         // the share of the features that add up number by number
  std::uint32_t rows = 0;     // numbers per row of the slip, 4 bits each
  std::uint32_t columns = 0;  // numbers per column, 4 bits each
  std::uint32_t famous = 0;   // numbers in common with each famous line, 4 bits each
  int mostInRow = 0;          // the most numbers in one row, column, famous line
  int mostInColumn = 0;
  int mostFamous = 0;
  // The numbers of the rows, columns, famous lines that hold the most: a
  // smaller number among them adds one to the most.
  std::uint64_t fullRows = popularityMasks::maskRange(1, 49);
  std::uint64_t fullColumns = popularityMasks::maskRange(1, 49);
  std::uint64_t fullFamous = popularityMasks::kFamous[0] | popularityMasks::kFamous[1] |
                             popularityMasks::kFamous[2] | popularityMasks::kFamous[3];
  int touching = 0;         // pairs that touch on the slip
  int sequence = 0;         // the longest arithmetic sequence (kept up to four numbers; see withoutPopular)
  bool notPopular = false;  // no line below these numbers is too popular: the rest need not be kept
};

class LineFilter {
 public:
  // `previousDraw`: the newest draw of the history, the one before the draw
  // the games are for (zeros when there is none). `weights`: those of the
  // score "no popular lines" limits (the backtest's own fit of its years).
  LineFilter(const LineFilters& filters, const Game& previousDraw,
             const PopularityWeights& weights = shippedPopularityWeights());

  // REQUIRES: the line ascending.
  bool passes(const Game& line) const;
  // The score's exponents one line at a time even where the processor could
  // take eight at once (to compare both ways; both give the same answers).
  void scoreOneLineAtATime() { wide_ = false; }
  // Whether "no popular lines" is on: the walk then keeps a PopularPart too.
  bool popularityOn() const { return popular_; }

  // `part` with n added. REQUIRES: n below every number of `part`.
  // (Inline: the walk over all lines calls it for every five numbers.)
  LinePart withSmaller(const LinePart& part, int n) const {
    using lineFilterBits::bit;
    // Field by field, not a copy changed: the copy's stores stall the loads that follow.
    const int run = n + 1 == part.smallest ? part.runFromSmallest + 1 : 1;
    return LinePart{part.numbers | bit(n),
                    n,
                    part.sum + n,
                    part.odd + n % 2,
                    part.low + (n < 25 ? 1 : 0),
                    part.repeats + ((previousMask_ & bit(n)) != 0 ? 1 : 0),
                    part.decades | 1U << static_cast<unsigned>(n / 10),
                    run,
                    run > part.longestRun ? run : part.longestRun};
  }

  // `part` for `with`, the numbers of `part` with n added. Only with "no
  // popular lines" on.
  [[gnu::always_inline]] PopularPart withSmaller(const PopularPart& part, const LinePart& with, int n) const {
    namespace pm = popularityMasks;
    if (part.notPopular) return part;
    PopularPart p = part;
    const auto i = static_cast<std::size_t>(n);
    p.weighed += weighed_[i];
    const auto rowShift = 4U * static_cast<unsigned>(pm::slipRow(n));
    const auto columnShift = 4U * static_cast<unsigned>(pm::slipColumn(n));
    p.rows += 1U << rowShift;
    p.columns += 1U << columnShift;
    noteFullest(static_cast<int>((p.rows >> rowShift) & 15U), rowMasks_[i], p.mostInRow, p.fullRows);
    noteFullest(static_cast<int>((p.columns >> columnShift) & 15U), columnMasks_[i], p.mostInColumn,
                p.fullColumns);
    if (famousUnits_[i] != 0) {
      p.famous += famousUnits_[i];
      for (std::size_t f = 0; f < pm::kFamous.size(); ++f) {
        if ((famousUnits_[i] >> (4 * f) & 15U) != 0)
          noteFullest(static_cast<int>((p.famous >> (4 * f)) & 15U), pm::kFamous[f], p.mostFamous,
                      p.fullFamous);
      }
    }
    p.touching += std::popcount(pm::kNeighbours[i] & with.numbers);  // n's own bit is not among them
    // With two or more numbers still to come the bounds over all of them are
    // worth their time; with one, withoutPopular bounds them for the candidates.
    if (std::popcount(with.numbers) <= 4) {
      p.sequence = std::max(part.sequence, longestSequenceFrom(n, with.numbers));
      p.notPopular = allBelowLimit(with, p);
    }
    return p;
  }

  // For the lines x1 < larger[0] < ... < larger[4]: bit x1 of the result is
  // set when x1 is set in `candidates` (only bits 1 .. larger[0] - 1 count)
  // and the line passes. `popular`: of the same numbers (ignored without "no
  // popular lines").
  std::uint64_t passingSmallest(const LinePart& larger, const PopularPart& popular,
                                std::uint64_t candidates) const {
    std::uint64_t pass = passingSmallestButPopular(larger, candidates);
    if (popular_ && pass != 0 && !popular.notPopular) pass = withoutPopular(larger, popular, pass);
    return pass;
  }
  // The same for every filter but "no popular lines".
  [[gnu::always_inline]] std::uint64_t passingSmallestButPopular(const LinePart& larger,
                                                                 std::uint64_t candidates) const {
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
    return pass;
  }
  // For the walk over all lines with "no popular lines" on, four numbers
  // `larger` fixed: per second smallest number x2 (in `numbers`, below
  // them), the smallest numbers x1 < x2 (in `numbers`) that keep the line
  // within the popularity limit, in notPopular[x2].
  void notPopularBelow(const LinePart& larger, const PopularPart& popular, std::uint64_t numbers,
                       std::array<std::uint64_t, 50>& notPopular) const;
  std::uint64_t passingSmallest(const std::array<int, 5>& larger, std::uint64_t candidates) const;

 private:
  // A line of the slip (`numbers`) now holds `count`: `most` and the numbers
  // of the lines that hold it, `fullest`, follow.
  static void noteFullest(int count, std::uint64_t numbers, int& most, std::uint64_t& fullest) {
    if (count > most) {
      most = count;
      fullest = numbers;
    } else if (count == most) {
      fullest |= numbers;
    }
  }
  // The sequence term of the smallest numbers: `known` for all but those of
  // `starts`, which may begin a sequence of their own (bounded then).
  struct SequenceTerm {
    double known = 0;
    std::uint64_t starts = 0;
  };
  // For the smallest numbers of `pass` below the five of `p`: the score's
  // exponent but its sequence term (in `exponents`, at least where unsure),
  // the lines refused for sure and those left unsure. Wide: eight at once
  // with AVX-512, chosen when the processor has it.
  void exponentsNarrow(const LinePart& p, const PopularPart& q, double base, const SequenceTerm& sequence,
                       std::uint64_t pass, std::array<double, 50>& exponents, std::uint64_t& refused,
                       std::uint64_t& unsure) const;
  void exponentsWide(const LinePart& p, const PopularPart& q, double base, const SequenceTerm& sequence,
                     std::uint64_t pass, std::array<double, 50>& exponents, std::uint64_t& refused,
                     std::uint64_t& unsure) const;
  // `pass` without the smallest numbers that make the line too popular.
  std::uint64_t withoutPopular(const LinePart& larger, const PopularPart& popular, std::uint64_t pass) const;
  // The same with the exponents wide or narrow (starts4: the numbers that
  // begin a sequence of three or more with two of the four above the
  // smallest of `larger`), and notPopularBelow so; the wide copies are
  // compiled for AVX-512.
  template <bool kWide>
  [[gnu::always_inline]] std::uint64_t withoutPopularAs(const LinePart& larger, const PopularPart& popular,
                                                        std::uint64_t pass, std::uint64_t starts4) const;
  template <bool kWide>
  [[gnu::always_inline]] void notPopularBelowAs(const LinePart& larger, const PopularPart& popular,
                                                std::uint64_t numbers,
                                                std::array<std::uint64_t, 50>& notPopular) const;
  // What the five numbers x2 .. x6 fix of the exponent of the lines below
  // them, and what the smallest number adds to it (notPopularBelow).
  struct FiveTerms {
    double base = 0;  // every term of the five, less the log of the limit
    std::uint64_t numbers = 0;
    int sum = 0;
    std::uint64_t fullRows = 0;  // a smallest number here adds one to the most in a row
    std::uint64_t fullColumns = 0;
    std::uint64_t fullFamous = 0;
    int next = 0;  // x2 - 1, which joins a run with x2
    double runTerm = 0;
    std::uint64_t touchingX2 = 0;  // the numbers that touch x2
    // Wide: per smallest number its weighed features and touching pairs with the four.
    const double* own = nullptr;
    // [k]: the smallest numbers that begin a sequence of k + 3 numbers or
    // more when the five hold none as long (each adds longerTerms_[k]).
    std::array<std::uint64_t, 4> longer{};
  };
  // Per second smallest number x2 below four larger numbers: its FiveTerms
  // but those of the smallest number's own sum, touching pairs and run.
  struct SecondTerms {
    std::array<double, 50> base;
    std::array<std::uint64_t, 50> fullRows;
    std::array<std::uint64_t, 50> fullColumns;
    std::array<std::uint64_t, 50> fullFamous;
    std::array<std::array<std::uint64_t, 50>, 4> longer;
    std::array<double, 50> own;  // see FiveTerms (wide only)
    double ownHigh = 0;          // the most and the least of `own` below the four
    double ownLow = 0;
  };
  // For the x2 of `seconds` (all below the four of `larger`).
  void secondTermsNarrow(const LinePart& larger, const PopularPart& popular, std::uint64_t seconds,
                         SecondTerms& terms) const;
  void secondTermsWide(const LinePart& larger, const PopularPart& popular, std::uint64_t seconds,
                       SecondTerms& terms) const;
  // Of four numbers: [k] the smaller numbers 2a - b that begin a sequence of
  // k + 3 or more with two of them a < b.
  // And per pair a < b of them: x2 = 2a - b (when above 0) begins x2, a, b,
  // ... of chain + 1 numbers, and the smallest number 2 x2 - a (`before`,
  // [k] when that sequence has k + 3 or more) one of chain + 2.
  struct QuadSequences {
    std::array<std::uint64_t, 4> starts{};
    struct Pair {
      int start = 0;
      int chain = 0;  // a, b and those of the four that follow
      std::array<std::uint64_t, 4> before{};
    };
    std::array<Pair, 6> pairs{};
  };
  static QuadSequences quadSequences(std::uint64_t numbers);
  static std::uint64_t fullestWith(int count, int most, std::uint64_t numbers, std::uint64_t fullest) {
    return count > most ? numbers : count == most ? fullest | numbers : fullest;
  }
  // `larger`: the four numbers above x2 = five.next + 1.
  std::uint64_t withinLimitNarrow(const FiveTerms& five, const LinePart& larger, std::uint64_t pass) const;
  std::uint64_t withinLimitWide(const FiveTerms& five, const LinePart& larger, std::uint64_t pass) const;
  std::uint64_t withoutPopularWide(const LinePart& larger, const PopularPart& popular,
                                   std::uint64_t pass) const;
  void notPopularBelowWide(const LinePart& larger, const PopularPart& popular, std::uint64_t numbers,
                           std::array<std::uint64_t, 50>& notPopular) const;
  void preparePopularity();
  // Whether every line that `part` is the larger numbers of scores below the
  // limit (by bounds, so a false answer says nothing).
  bool allBelowLimit(const LinePart& part, const PopularPart& popular) const;
  [[gnu::always_inline]] double fixedTerms(const LinePart& part, const PopularPart& popular) const;
  // The literal test, for the lines too close to the limit to decide on bounds.
  bool tooPopular(const LinePart& larger, int smallest) const;

  // The weighed feature f: minus its weight (the score is exp(-weights . features)).
  double term(PopularityFeature f) const { return -popularity_.weights[static_cast<std::size_t>(f)]; }

  LineFilters filters_;
  Game previous_;
  PopularityWeights popularity_;
  std::uint64_t previousMask_ = 0;
  // The popularity score's exponent, less log(mostPopularity / 100), is
  // summed from these (see withoutPopular).
  bool popular_ = false;
  bool othersOn_ = false;                   // a filter but "no popular lines" is on
  bool wide_ = false;                       // the exponents eight lines at once (AVX-512)
  double offset_ = 0;                       // -popularity_.logMean - log(mostPopularity / 100)
  std::array<double, 50> weighed_{};        // per number its weighed features that add up
  std::array<double, 50> mostWeighedTo_{};  // the most of weighed_[1 .. n]
  std::array<std::array<double, 50>, 6> mostWeighedSum_{};  // [k][n]: the k largest of weighed_[1 .. n]
  std::array<double, 300> lowSumTerm_{};                    // per sum the weighed lowSum feature
  // [sum * 50 + n]: the most and the least of weighed_[x] + lowSumTerm_[sum + x]
  // for x = 1 .. n, per sum of five numbers.
  static constexpr std::size_t kFiveSums = 250;
  std::vector<double> mostSmallestTo_;
  std::vector<double> leastSmallestTo_;
  std::array<std::uint32_t, 50> famousUnits_{};
  // The same per number as 64 bits, with the shifts to its row's and column's
  // count, for eight numbers at once.
  std::array<std::uint64_t, 50> famousUnitsWide_{};
  std::array<std::uint64_t, 50> rowShifts_{};
  std::array<std::uint64_t, 50> columnShifts_{};
  // What a smallest number that begins a sequence of 3, 4, 5, 6 numbers
  // adds to the sequence term of a line whose five hold a shorter one.
  std::array<double, 4> longerTerms_{};
  double smallestBumpHigh_ = 0;  // see preparePopularity
  double smallestBumpLow_ = 0;
  std::array<std::uint64_t, 50> rowMasks_{};  // per number the numbers of its row
  std::array<std::uint64_t, 50>
      columnMasks_{};    // and of its column  // per number 1 in the 4 bits of each famous line holding it
  double bumpHigh_ = 0;  // the most and the least that the smallest number adds to the
  double bumpLow_ = 0;   // row, column, touching, famous and run terms and the sequence
  std::array<double, 6> bumpsHigh_{};  // [k]: the most that k smaller numbers add so, but the sequence
  // Per second smallest number x2 (2..49), weighed_[x2] + mostWeighedTo_[x2 - 1]
  // and x2, the largest first; the masks of the first 1, 2, ... of them.
  std::array<std::pair<double, int>, 48> byPairHigh_{};
  std::array<std::uint64_t, 48> pairHighMasks_{};
  double x2Bumps_ = 0;  // the most the row, column, touching, famous and run terms of x2 add
  std::array<double, 7> sequenceUpTo_{};  // [l]: the most of the sequence term with at most l numbers in it
  double sequenceHigh_ = 0;               // the most and the least of the sequence term
  double sequenceLow_ = 0;
  // Per count (or set of decades) of the larger numbers, the smallest numbers that keep the line within.
  std::array<std::uint64_t, 7> oddPass_{};
  std::array<std::uint64_t, 7> lowPass_{};
  std::array<std::uint64_t, 7> repeatPass_{};
  std::array<std::uint64_t, 32> decadePass_{};
};

}  // namespace lotto49
