// The backtest with "no popular lines" against the same without it: the
// weights of each year fitted on the years before only, and the sums of both
// sides against a count of their own.
#include "statistics/backtest_popular.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "formats/calendar_date.h"
#include "statistics/html_report.h"
#include "support/generated_history.h"
#include "tickets/stake.h"

namespace lotto49 {
namespace {

// Weekly Saturday draws from 4 May 2013 with invented payouts that fall
// with the numbers up to 12, as real ones do, and a Superzahl each.
struct Fixture {
  // Entry i of dates, superzahlen and payouts.draws belongs to row i + 1 of the history; the tests
  // index all of them by row - 1.
  DrawHistory history;
  DrawDateList dates;
  PayoutTable payouts;
  SuperzahlList superzahlen;
  // The generator has a fixed seed, so each run invents the same values. One stream feeds the
  // Superzahl and the payouts in turn, so an extra call to it changes all the values drawn after
  // it.
  explicit Fixture(int draws) : history(testing::generatedHistory(draws, 2749, 1)) {
    std::mt19937 rng(27);
    const int first = dayNumber(CalendarDate{2013, 5, 4});
    for (int i = 0; i < draws; ++i) {
      const CalendarDate date = dateOfDayNumber(first + 7 * i);
      dates.emplace_back(date);
      superzahlen.push_back(static_cast<std::int16_t>(rng() % 10));
      int months = 0;
      for (std::size_t k = 0; k < 6; ++k)
        months += history.rows[static_cast<std::size_t>(i)][k] <= 12 ? 1 : 0;
      DrawPayouts p{date, {}};
      // Index c holds class c + 1; class 1 at index 0 keeps the payout 0. For class 8, c is 7 and
      // the base is 100000000 / 2^14, about 6104 cents. Three numbers up to 12 lower it by the
      // factor 0.79 to about 4822, the noise multiplies that by 0.9 to 1.098, and the 100 cents
      // added keep the payout above zero.
      for (std::size_t c = 1; c < p.perClass.size(); ++c) {
        const double base = 100000000.0 / static_cast<double>(std::int64_t{1} << (2 * c));
        p.perClass[c] =
            static_cast<Cents>(base * (1.0 - 0.07 * months) * (0.9 + 0.2 * (rng() % 100) / 100.0)) + 100;
      }
      payouts.draws.push_back(p);
    }
  }
};

// Fits the weights for 2016 twice, the second time with the payouts from 2016 on tripled. Equal
// weights and an equal mean show that the fit did not read them, so the comparison is exact and
// not within a tolerance.
TEST(PopularComparison, AYearsWeightsReadNoPayoutOfItOrLater) {
  const Fixture f(200);  // May 2013 to February 2017
  const std::vector<PayoutDraw> draws = payoutDrawsOf(f.history, f.dates, f.payouts);
  ASSERT_EQ(draws.size(), 200U);
  EXPECT_TRUE(draws[0].saturday);
  EXPECT_FALSE(weightsBeforeYear(draws, 2013)) << "nothing before the first year";
  const std::optional<PopularityWeights> before = weightsBeforeYear(draws, 2016);
  ASSERT_TRUE(before);
  std::vector<PayoutDraw> changed = draws;
  for (PayoutDraw& d : changed) {
    if (d.year >= 2016) d.payout[kPopularityClass - 1] *= 3;  // this year's and later payouts
  }
  const std::optional<PopularityWeights> same = weightsBeforeYear(changed, 2016);
  ASSERT_TRUE(same);
  EXPECT_EQ(same->weights, before->weights);
  EXPECT_EQ(same->logMean, before->logMean);
  // A payout of the year before does count: the test sees a change at all.
  for (PayoutDraw& d : changed) {
    // Raises just the four Saturdays of June 2015. The payouts from 2016 on are still tripled
    // here, which the checks above showed to make no difference, so a change in the weights comes
    // from 2015.
    if (d.year == 2015 && d.month == 6) d.payout[kPopularityClass - 1] *= 3;
  }
  EXPECT_NE(weightsBeforeYear(changed, 2016)->weights, before->weights);
}

// What a game wins in the classes of the Superzahl: 0 for no class.
int classOf(const Game& game, const Draw& draw, bool matched) {
  // Only the first six entries of the draw are searched, so a supplementary number at index 6 is
  // not taken for a hit.
  int hits = 0;
  for (const std::int16_t n : game)
    hits += std::find(draw.begin(), draw.begin() + 6, n) != draw.begin() + 6 ? 1 : 0;
  // Six hits give class 1 with the Superzahl and 2 without, three hits give 7 and 8. Two hits win
  // only with the Superzahl, as class 9.
  if (hits >= 3) return (6 - hits) * 2 + (matched ? 1 : 2);
  return hits == 2 && matched ? 9 : 0;
}

// Makes the games of both sides afresh for each row, scores and classifies them here, and compares
// the sums with those of comparePopular. The count uses classOf and its own loop instead of
// sideWins, so an error in the summing there is not repeated here.
TEST(PopularComparison, BothSidesAreTheirGamesCountedAgain) {
  const Fixture f(150);  // to March 2016: the steps of 2015 and 2016
  const int steps = 50;
  ProgramParameters p{.reductionError = 1,
                      .reductionRange = 30,
                      .gameCount = 60,
                      .subsetRowCount = 98,
                      .smallestCombination = 3,
                      .exclusionRange = 40};
  p.exclusionFactors[3] = 2;
  // The first row is 150 - 50 + 1 = 101, drawn 700 days after 4 May 2013, on 4 April 2015. Draws
  // of 2013 and 2014 therefore lie before every step, and each step has weights to be scored with.
  const BacktestInput input{.history = &f.history,
                            .superzahlen = f.superzahlen,
                            .ticketDigit = 3,
                            .firstRow = f.history.drawCount() - steps + 1,
                            .parameters = std::vector<ProgramParameters>(steps, p)};
  const std::vector<StepOutcome> outcomes = runBacktest(input);
  // Hundredths of the score: 100 refuses games that score above 1.0.
  const int limit = 100;
  const PopularComparison c = comparePopular(
      input, outcomes, limit, f.dates, f.payouts, [](const BacktestInput& in) { return runBacktest(in); },
      200);
  EXPECT_EQ(c.firstYear, 2015);
  EXPECT_EQ(c.lastYear, 2016);
  EXPECT_EQ(c.mostPopularity, limit);

  const std::vector<PayoutDraw> draws = payoutDrawsOf(f.history, f.dates, f.payouts);
  LineFilters filters;
  filters.mostPopularity = limit;
  SideWins asIs;
  SideWins without;
  Cents stakedWithout = 0;
  int compared = 0;
  std::map<int, std::optional<PopularityWeights>> byYear;
  std::int64_t refused = 0;
  for (int row = input.firstRow; row <= f.history.drawCount(); ++row) {
    const CalendarDate date = *f.dates[static_cast<std::size_t>(row - 1)];
    if (date.year < 2015) continue;
    ++compared;
    // The weights depend on the year alone, so they are fitted at the first row of a year and
    // reused for its other rows. The reference writes the fit back into the map.
    std::optional<PopularityWeights>& w = byYear[date.year];
    if (!w) w = weightsBeforeYear(draws, date.year);
    ASSERT_TRUE(w);
    const DrawHistory before = historyBefore(f.history, row);
    const Draw& draw = f.history.rows[static_cast<std::size_t>(row - 1)];
    const bool matched = f.superzahlen[static_cast<std::size_t>(row - 1)] == 3;
    const DrawPayouts& paid = *f.payouts.find(date);
    // The score also takes the six winning numbers of the draw before. Row r is at index r - 1, so
    // that draw is at row - 2.
    Game previous{};
    std::copy_n(f.history.rows[static_cast<std::size_t>(row - 2)].begin(), 6, previous.begin());
    // Side 0 is made without filters, side 1 with the limit and the year's weights. Both start
    // from the same earlier rows and parameters, so the filter is the only difference between
    // them.
    for (int side = 0; side < 2; ++side) {
      const std::vector<Game> games = side == 0 ? choice1Games(before, p).generation.games
                                                : choice1Games(before, p, {}, filters, &*w).generation.games;
      SideWins& wins = side == 0 ? asIs : without;
      // The stake follows the games really made and the price at the draw's date, so it stays
      // right if the limit leaves a step with fewer games.
      if (side == 1) stakedWithout += static_cast<Cents>(games.size()) * stakePerField(date);
      for (const Game& g : games) {
        const double score = popularityScore(*w, g, previous) * 100;
        if (side == 1) {
          EXPECT_LE(score, limit);
        } else if (score > limit) {
          // Counts unfiltered games above the limit. Were there none, both sides could be equal
          // and the test would pass without the filter having done anything.
          ++refused;
        }
        const int k = classOf(g, draw, matched);
        if (k == 0) continue;
        ++wins.wins[static_cast<std::size_t>(k - 1)];
        wins.won[static_cast<std::size_t>(k - 1)] += paid.perClass[static_cast<std::size_t>(k - 1)];
      }
    }
  }
  EXPECT_EQ(c.steps, compared);
  EXPECT_GT(refused, 0) << "the limit changes some games";
  EXPECT_EQ(c.asIsWins.wins, asIs.wins);
  EXPECT_EQ(c.asIsWins.won, asIs.won);
  EXPECT_EQ(c.withoutWins.wins, without.wins);
  EXPECT_EQ(c.withoutWins.won, without.won);
  EXPECT_GT(without.totalWins(), 0);
  // The sum over the classes must equal the total that the euro account reaches by its own way. It
  // is also the numerator of the mean per win below, which needs at least one win as divisor.
  Cents wonWithout = 0;
  for (const Cents w : without.won) wonWithout += w;
  EXPECT_EQ(c.without.won, wonWithout);
  EXPECT_EQ(c.without.staked, stakedWithout);
  EXPECT_EQ(c.asIs.steps, compared);
  EXPECT_DOUBLE_EQ(c.withoutWins.perWin(),
                   static_cast<double>(wonWithout) / static_cast<double>(without.totalWins()));

  const std::vector<Bytes> text = pageText(popularComparisonPage(c));
  Bytes all;
  for (const Bytes& line : text) all += line + "\n";
  EXPECT_NE(all.find("Euro je Gewinn"), Bytes::npos) << all;
  EXPECT_NE(all.find("Ziehungen 2015-2016"), Bytes::npos) << all;
  EXPECT_NE(all.find("nicht gepaart"), Bytes::npos) << all;
  // The report holds pointers to the header, the summary and the comparison, so these must outlive
  // the calls of htmlReport. The section is absent while popular is not set and appears once it
  // is.
  HtmlReport report;
  const BacktestHeader header;
  const BacktestSummary summary;
  report.backtestHeader = &header;
  report.backtest = &summary;
  EXPECT_EQ(htmlReport(report).find("beliebte Reihen"), std::string::npos);
  report.popular = &c;
  EXPECT_NE(htmlReport(report).find("<h3>Rückblick: beliebte Reihen</h3>"), std::string::npos);
}

}  // namespace
}  // namespace lotto49
