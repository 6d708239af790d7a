#pragma once
// The fit of the popularity weights to the real payouts. A class's payout is
// its pool divided by its winners, so a draw whose numbers many players hold
// pays little: the log payout of a draw, regressed on the popularity
// features of its six numbers, gives their weights. The stakes, the rules
// and the pool shares change over the years; the mean log payout of the
// class over the 26 draws before (half a year) follows them, and the day of
// the draw stands for the volume of the week.
//
// The archives are read here by a small reader of their own (the German
// CSV shape of the download: "Datum;Tag;Zahl 1;...;Superzahl" and
// "Datum;Klasse 1 (6 + SZ);...;Klasse 9 (2 + SZ)" with decimal commas).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/result_rows.h"
#include "patterns/popularity_features.h"

namespace lotto49 {

struct PayoutDraw {
  int year = 0;
  int month = 0;
  int day = 0;
  bool saturday = false;
  Game numbers{};
  std::array<double, 9> payout{};  // classes 1..9 at index 0..8, euro; 0 where nobody won
};

// The draws of both archives, matched by date, oldest first; the reason when
// the bytes are not what the archives hold (named with the line).
struct PayoutArchive {
  std::vector<PayoutDraw> draws;
  std::string error;
};
PayoutArchive readPayoutArchive(std::string_view drawsCsv, std::string_view payoutsCsv);

// The draws before that make the level of a draw.
inline constexpr int kLevelDraws = 26;

// log payout = intercept + weights . features + level * (mean log payout of
// the draws before) + saturday * (a Saturday draw).
struct PayoutModel {
  double intercept = 0;
  PopularityVector weights{};
  double level = 0;
  double saturday = 0;
};

// A draw as the regression sees it.
struct PayoutRow {
  int year = 0;
  double logPayout = 0;
  PopularityVector features{};
  double level = 0;
  bool saturday = false;
};
// One row per draw with a draw before it and a payout in the class (1..9).
std::vector<PayoutRow> payoutRows(const std::vector<PayoutDraw>& draws, int winningClass);

// Least squares over the rows of the years firstYear..lastYear, the feature
// weights held back by a small ridge (on standardised features) so that a
// feature that hardly varies gets no weight of chance.
PayoutModel fitPayoutModel(const std::vector<PayoutRow>& rows, int firstYear, int lastYear);
double predictLogPayout(const PayoutModel& model, const PayoutRow& row);

// 1 - SSE / SST of the model over the rows of firstYear..lastYear (SST
// around their own mean); nullopt without two such rows.
std::optional<double> rSquared(const PayoutModel& model, const std::vector<PayoutRow>& rows, int firstYear,
                               int lastYear);

}  // namespace lotto49
