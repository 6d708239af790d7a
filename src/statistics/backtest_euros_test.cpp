/*
 * Checks the euro evaluation of a backtest on four hand-made steps, from the sums through to the
 * text. The fixture's steps, dates and payouts go through backtestEuros, and its result is
 * compared with hand-worked amounts, with the exact mean and deviation, and with the lines of the
 * page and of the HTML section. Amounts are in cents until the text is made.
 */
#include "statistics/backtest_euros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "statistics/html_report.h"
#include "tickets/stake.h"

namespace lotto49 {
namespace {

// Two steps with dates and payouts (one on each side of the price change),
// one without payouts and one of an old draw.
struct Fixture {
  std::vector<StepOutcome> steps;
  // Entry i dates row i + 1. Row 3 has a date but no payouts, and row 4 drops out by its scheme
  // before its date is looked at, so rows 1 and 2 alone count.
  DrawDateList dates{CalendarDate{2020, 9, 19}, CalendarDate{2020, 9, 23}, CalendarDate{2020, 9, 26},
                     CalendarDate{2001, 6, 2}};
  PayoutTable payouts;
  Fixture() {
    payouts.draws = {{{2020, 9, 19}, {0, 92660140, 2260000, 513820, 28310, 5780, 2760, 1260, 500}},
                     {{2020, 9, 23}, {0, 90014360, 1114460, 278900, 19670, 3520, 2420, 950, 600}}};
    for (int row = 1; row <= 4; ++row) {
      StepOutcome step;
      step.drawRow = row;
      step.scheme = row == 4 ? ClassScheme::supplementary : ClassScheme::superzahl;
      step.games = 100;
      steps.push_back(step);
    }
    steps[0].superzahlClasses[8] = 2;  // 2 x 3 right
    steps[1].superzahlClasses[9] = 1;  // 1 x 2 + SZ
    // Payouts are stored from index 0, so class 1 reads perClass[0]. The 0 there means unknown:
    // the hit goes to unknownHits and adds nothing to the winnings.
    steps[1].superzahlClasses[1] = 1;  // a jackpot class: unknown payout
  }
};

TEST(BacktestEuros, StakesAndWinsOnlyTheStepsWithKnownPayouts) {
  const Fixture f;
  const BacktestEuros e = backtestEuros(f.steps, f.dates, f.payouts);
  EXPECT_EQ(e.steps, 2);
  EXPECT_EQ(e.games, 200);
  // 100 games at 100 cents and 100 at 120 cents give 22000 cents, the 220,00 EUR of the page
  // tests.
  EXPECT_EQ(e.staked, 100 * 100 + 100 * 120);
  EXPECT_EQ(e.won, 2 * 1260 + 600);
  EXPECT_EQ(e.unknownHits, 1);
  // The mean of as many random games: the class chances times the payouts.
  const std::array<double, 9>& chances = superzahlClassChances();
  double expected = 0;
  for (const DrawPayouts& draw : f.payouts.draws) {
    for (std::size_t c = 0; c < 9; ++c) expected += 100 * chances[c] * static_cast<double>(draw.perClass[c]);
  }
  EXPECT_NEAR(e.expected, expected, 1e-6 * expected);
  EXPECT_EQ(e.simulations, kEuroSimulations);
  EXPECT_LT(e.low, static_cast<Cents>(e.expected));
  EXPECT_GT(e.high, static_cast<Cents>(e.expected));
  EXPECT_NEAR(e.zScore(), (static_cast<double>(e.won) - e.expected) / e.deviation, 1e-12);
}

TEST(BacktestEuros, TheSimulatedBandMatchesTheExactMoments) {
  Fixture f;
  // Without the rare classes 1..4 the winnings of 200 games are close to
  // normal, so the band of the simulations is close to mean +- 1.96 sd.
  for (DrawPayouts& draw : f.payouts.draws) std::fill(draw.perClass.begin(), draw.perClass.begin() + 4, 0);
  const BacktestEuros e = backtestEuros(f.steps, f.dates, f.payouts, 20000, 7);
  ASSERT_GT(e.deviation, 0);
  // The band runs from the 2.5 % to the 97.5 % point, which is 2 x 1.96 = 3.92 deviations for a
  // normal law. The quarter of slack allows for winnings that are only roughly normal.
  EXPECT_NEAR(static_cast<double>(e.high - e.low), 3.92 * e.deviation, 0.25 * 3.92 * e.deviation);
  // Four standard errors of a mean over 20000 simulations.
  EXPECT_NEAR(e.simulatedMean, e.expected, 4 * e.deviation / std::sqrt(20000.0));
  const BacktestEuros again = backtestEuros(f.steps, f.dates, f.payouts, 20000, 7);
  EXPECT_EQ(again.low, e.low) << "seeded";
  EXPECT_EQ(again.high, e.high);
}

TEST(BacktestEuros, ThePageSaysHowTheBandWasFound) {
  const Fixture f;
  const StatisticsPage page = backtestEuroPage(backtestEuros(f.steps, f.dates, f.payouts));
  const std::vector<Bytes> text = pageText(page);
  const Bytes all = std::accumulate(text.begin(), text.end(), Bytes(),
                                    [](Bytes a, const Bytes& b) { return a + b + "\n"; });
  EXPECT_NE(all.find("Einsatz ............: 220,00 EUR"), Bytes::npos) << all;
  EXPECT_NE(all.find("Gewinn .............: 31,20 EUR"), Bytes::npos) << all;
  EXPECT_NE(all.find("10000 Simulationen"), Bytes::npos) << all;
  EXPECT_NE(all.find("z-Wert"), Bytes::npos) << all;
  // Without an entry for its row a step has no payouts, even though the table holds them.
  EXPECT_EQ(backtestEuros(f.steps, {}, f.payouts).steps, 0) << "no dates, no euro figures";
}

TEST(BacktestEuros, TheStatisticsPageCarriesThem) {
  const Fixture f;
  const BacktestEuros euros = backtestEuros(f.steps, f.dates, f.payouts);
  const BacktestHeader header;
  const BacktestSummary summary;
  HtmlReport report;
  report.backtestHeader = &header;
  report.backtest = &summary;
  EXPECT_EQ(htmlReport(report).find("Rückblick in Euro"), std::string::npos);
  // The section depends on this pointer alone; the report refers to euros, which must live until
  // htmlReport has run.
  report.euros = &euros;
  const std::string page = htmlReport(report);
  EXPECT_NE(page.find("<h3>Rückblick in Euro</h3>"), std::string::npos);
  EXPECT_NE(page.find("Einsatz ............: 220,00 EUR"), std::string::npos);
  EXPECT_NE(page.find("10000 Simulationen"), std::string::npos);
}

}  // namespace
}  // namespace lotto49
