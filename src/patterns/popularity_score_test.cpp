// The shipped weights against a fresh fit to the archives, the score's
// normalisation, and the features of lines whose patterns are known.
#include "patterns/popularity_score.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "patterns/popularity_fit.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

// The mean of exp(exponent) over every 97th line in the order of the numbers, as a log.
double logMeanOverLines(const PopularityVector& weights) {
  // Walks the lines itself instead of calling popularityLogMean, so that the constant and that
  // function are each checked against a second computation. The step of 97 and the start at rank 0
  // must match the ones there, or the sample differs.
  double sum = 0;
  long counted = 0;
  long rank = 0;
  for (int a = 1; a <= 44; ++a)
    for (int b = a + 1; b <= 45; ++b)
      for (int c = b + 1; c <= 46; ++c)
        for (int d = c + 1; d <= 47; ++d)
          for (int e = d + 1; e <= 48; ++e)
            for (int f = e + 1; f <= 49; ++f) {
              if (rank++ % 97 != 0) continue;
              const Game line{static_cast<std::int16_t>(a), static_cast<std::int16_t>(b),
                              static_cast<std::int16_t>(c), static_cast<std::int16_t>(d),
                              static_cast<std::int16_t>(e), static_cast<std::int16_t>(f)};
              sum += std::exp(popularityExponent(weights, line, Game{}));
              ++counted;
            }
  return std::log(sum / static_cast<double>(counted));
}

// Ties the constants in the source to the data: a change to a feature, to the regression or to the
// archives shows up here until the weights and the log mean are fitted again. Without the archives
// the test is skipped, not failed.
TEST(PopularityScore, ShippedWeightsAreTheFitToTheArchives) {
  const auto draws = lotto49::testing::readSharedData("lotto-6aus49-2013-2025.csv");
  const auto payouts = lotto49::testing::readSharedData("lotto-6aus49-quoten-2013-2025.csv");
  if (!draws || !payouts) GTEST_SKIP() << "the draw and payout archives are not in LOTTO49_SHARED_DATA";
  const PayoutArchive archive = readPayoutArchive(*draws, *payouts);
  ASSERT_EQ(archive.error, "");
  ASSERT_EQ(archive.draws.size(), 1322U);
  const PayoutModel model =
      fitPayoutModel(payoutRows(archive.draws, kPopularityClass), kPopularityFirstYear, kPopularityLastYear);
  // Only the feature weights are compared; the intercept, level and Saturday terms of the model
  // play no part in the score.
  for (std::size_t k = 0; k < kPopularityFeatures; ++k) {
    EXPECT_NEAR(model.weights[k], kPopularityWeights[k], 1e-9)
        << popularityFeatureName(static_cast<PopularityFeature>(k));
  }
  EXPECT_NEAR(logMeanOverLines(kPopularityWeights), kPopularityLogMean, 1e-9);
  EXPECT_NEAR(popularityLogMean(kPopularityWeights), kPopularityLogMean, 1e-9);
}

TEST(PopularityScore, BirthdayLinesScoreAboveHighLines) {
  const Game birthdays{1, 3, 7, 9, 11, 12};
  const Game high{38, 40, 43, 44, 46, 48};
  // The bounds are relative to the average line at 1.0. For the first line the birthday and month
  // weights alone add 6 * (0.0203 + 0.0784), about 0.59, to the exponent, and the border weight
  // takes part of that back.
  EXPECT_GT(popularityScore(birthdays, Game{}), 1.2);
  EXPECT_LT(popularityScore(high, Game{}), 1.0);
  // Last week's numbers played again are more popular, not less.
  EXPECT_GE(popularityScore(birthdays, birthdays), popularityScore(birthdays, Game{}));
}

TEST(PopularityFeatures, FeaturesOfKnownLines) {
  // The line is the first six numbers of a slip diagonal, in steps of 8; it shares 1 and 9 with
  // the draw before.
  const PopularityVector f = popularityFeatures(Game{1, 9, 17, 25, 33, 41}, Game{1, 2, 3, 4, 5, 9});
  const auto at = [&f](PopularityFeature x) { return f[static_cast<std::size_t>(x)]; };
  EXPECT_EQ(at(PopularityFeature::birthdays), 4);
  EXPECT_EQ(at(PopularityFeature::months), 2);
  EXPECT_EQ(at(PopularityFeature::high), 1);
  EXPECT_EQ(at(PopularityFeature::inRuns), 0);
  // Each of the six numbers stands in a row and a column of its own, so the fullest row and the
  // fullest column hold one.
  EXPECT_EQ(at(PopularityFeature::slipRow), 1);
  EXPECT_EQ(at(PopularityFeature::slipColumn), 1);
  EXPECT_EQ(at(PopularityFeature::slipDiagonals), 6);
  EXPECT_EQ(at(PopularityFeature::slipBorder), 1);      // 1 (41 stands in the sixth row and column)
  EXPECT_EQ(at(PopularityFeature::slipNeighbours), 5);  // each step of the diagonal touches the next
  EXPECT_EQ(at(PopularityFeature::sequence), 6);        // step 8
  EXPECT_EQ(at(PopularityFeature::lastDraw), 2);
  // All six numbers match one of the famous lines.
  EXPECT_EQ(at(PopularityFeature::famous), 6);
  EXPECT_EQ(at(PopularityFeature::lowSum), 0);  // sum 126
  EXPECT_EQ(at(PopularityFeature::sevens), 1);  // 17

  // Here 1, 2, 3 and 4 form both the run and the sequence of step 1, while 7 joins them in the
  // first row of the slip and makes five there.
  const PopularityVector g = popularityFeatures(Game{1, 2, 3, 4, 7, 17}, Game{});
  EXPECT_EQ(g[static_cast<std::size_t>(PopularityFeature::inRuns)], 4);
  EXPECT_EQ(g[static_cast<std::size_t>(PopularityFeature::slipRow)], 5);
  EXPECT_EQ(g[static_cast<std::size_t>(PopularityFeature::sequence)], 4);
  // The shortfall of the sum below 120 counts in tens, so 86 gives 8.6; a sum above 120, as in the
  // line before, gives 0 and not a negative value.
  EXPECT_DOUBLE_EQ(g[static_cast<std::size_t>(PopularityFeature::lowSum)], 8.6);  // 120 - 34
  EXPECT_EQ(g[static_cast<std::size_t>(PopularityFeature::sevens)], 2);
}

// The draw of 04.05. has no payout line and is left out without an error, so one draw remains.
// Index 7 holds class 8, whose 9,50 is read with its decimal comma.
TEST(PayoutArchive, BadLinesAreNamedAndPayoutsMatchedByDate) {
  const std::string draws =
      "Datum;Tag;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;Superzahl\r\n"
      "04.05.2013;Sa;5;7;11;21;22;48;8\r\n08.05.2013;Mi;4;6;11;22;30;42;7\r\n";
  const std::string payouts =
      "Datum;K1;K2;K3;K4;K5;K6;K7;K8;K9\r\n"
      "08.05.2013;0,00;0,00;7482,40;2724,80;147,30;37,20;16,10;9,50;5,00\r\n";
  const PayoutArchive a = readPayoutArchive(draws, payouts);
  ASSERT_EQ(a.error, "");
  ASSERT_EQ(a.draws.size(), 1U);
  EXPECT_FALSE(a.draws[0].saturday);
  EXPECT_DOUBLE_EQ(a.draws[0].payout[7], 9.5);
  EXPECT_EQ(a.draws[0].numbers, (Game{4, 6, 11, 22, 30, 42}));

  EXPECT_EQ(readPayoutArchive(draws + "11.05.2013;Sa;5;5;11;21;22;48;8\r\n", payouts).error,
            "Ziehungen, Zeile 4");
  // The added line has two payouts instead of nine, and it is reported although no draw bears its
  // date.
  EXPECT_EQ(readPayoutArchive(draws, payouts + "11.05.2013;0,00;1\r\n").error, "Quoten, Zeile 3");
}

}  // namespace
}  // namespace lotto49
