/*
 * Explains the payouts of a winning class by how popular the drawn line is. readPayoutArchive
 * joins the two CSV texts by date, payoutRows turns the draws into features and a running payout
 * level, and fitPayoutModel solves a ridge regression on the rows of a span of years.
 * predictLogPayout applies the model, and rSquared measures it on any span, which need not be the
 * fitted one. Everything after the reading works on natural logarithms of payouts.
 */
#include "patterns/popularity_fit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <tuple>

namespace lotto49 {

namespace {

// The views point into `text`, which must outlive them. Blank lines are dropped, and a last line
// without a line break is kept.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Empty fields are kept so that positions stay fixed: "a;;b" gives three fields, and an empty line
// gives one.
std::vector<std::string_view> splitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t end = line.find(';');
    fields.push_back(line.substr(0, end));
    if (end == std::string_view::npos) return fields;
    line.remove_prefix(end + 1);
  }
}

bool parseInt(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "12a" and an empty field both fail.
  return error == std::errc{} && end == text.data() + text.size();
}

// "1234,50" (a decimal comma, no grouping).
bool parseEuro(std::string_view text, double& value) {
  const std::size_t comma = text.find(',');
  int whole = 0;
  int cents = 0;
  // The distance of 3 means the comma and exactly two characters after it: "1234,50" passes and
  // "1234,5" does not.
  if (comma == std::string_view::npos || text.size() - comma != 3) return false;
  if (!parseInt(text.substr(0, comma), whole) || !parseInt(text.substr(comma + 1), cents) || whole < 0 ||
      cents < 0) {
    return false;
  }
  value = whole + cents / 100.0;
  return true;
}

// "dd.mm.yyyy" as (year, month, day).
bool parseDate(std::string_view text, std::tuple<int, int, int>& date) {
  if (text.size() != 10 || text[2] != '.' || text[5] != '.') return false;
  int d = 0;
  int m = 0;
  int y = 0;
  if (!parseInt(text.substr(0, 2), d) || !parseInt(text.substr(3, 2), m) || !parseInt(text.substr(6), y))
    return false;
  // Year first, so that the tuples compare in calendar order.
  date = {y, m, d};
  return m >= 1 && m <= 12 && d >= 1 && d <= 31;
}

std::string lineError(const char* file, std::size_t line) {
  return std::string(file) + ", Zeile " + std::to_string(line + 1);
}

}  // namespace

// The first non-blank line of each text is skipped as the header. The first bad line ends the
// reading with `error` set; a bad payout line leaves the draws joined before it in the archive, so
// look at `error` before using them.
PayoutArchive readPayoutArchive(std::string_view drawsCsv, std::string_view payoutsCsv) {
  PayoutArchive archive;
  std::map<std::tuple<int, int, int>, PayoutDraw> byDate;
  const std::vector<std::string_view> drawLines = splitLines(drawsCsv);
  for (std::size_t i = 1; i < drawLines.size(); ++i) {
    const std::vector<std::string_view> f = splitFields(drawLines[i]);
    std::tuple<int, int, int> date;
    PayoutDraw d;
    // Fields are the date, the weekday and six numbers; further fields are ignored.
    bool ok = f.size() >= 8 && parseDate(f[0], date);
    for (std::size_t k = 0; ok && k < 6; ++k) {
      int n = 0;
      // Each number must exceed the one before, which rules out duplicates and gives the ascending
      // line that popularityFeatures requires.
      ok = parseInt(f[k + 2], n) && n >= 1 && n <= 49 && (k == 0 || n > d.numbers[k - 1]);
      d.numbers[k] = static_cast<std::int16_t>(n);
    }
    if (!ok) {
      archive.error = lineError("Ziehungen", i);
      return archive;
    }
    std::tie(d.year, d.month, d.day) = date;
    d.saturday = f[1] == "Sa";
    // A later line with the same date replaces the earlier one.
    byDate[date] = d;
  }
  const std::vector<std::string_view> payoutLines = splitLines(payoutsCsv);
  for (std::size_t i = 1; i < payoutLines.size(); ++i) {
    const std::vector<std::string_view> f = splitFields(payoutLines[i]);
    std::tuple<int, int, int> date;
    bool ok = f.size() == 10 && parseDate(f[0], date);
    std::array<double, 9> payout{};
    for (std::size_t k = 0; ok && k < 9; ++k) ok = parseEuro(f[k + 1], payout[k]);
    if (!ok) {
      archive.error = lineError("Quoten", i);
      return archive;
    }
    const auto draw = byDate.find(date);
    if (draw == byDate.end()) continue;  // a payout without its draw says nothing here
    draw->second.payout = payout;
    // The archive keeps the order of the payout lines, and payoutRows takes that order as the
    // order in time.
    archive.draws.push_back(draw->second);
  }
  return archive;
}

// winningClass counts from 1, up to the nine payouts of a draw. The first draw with a payout
// yields no row, having no level to compare with.
std::vector<PayoutRow> payoutRows(const std::vector<PayoutDraw>& draws, int winningClass) {
  const auto c = static_cast<std::size_t>(winningClass - 1);
  std::vector<PayoutRow> rows;
  std::vector<double> history;  // log payouts of the draws so far
  for (std::size_t i = 0; i < draws.size(); ++i) {
    const double payout = draws[i].payout[c];
    if (i > 0 && payout > 0 && !history.empty()) {
      // The level is the mean log payout over at most the last kLevelDraws paid draws, fewer near
      // the start.
      const std::size_t from = history.size() > kLevelDraws ? history.size() - kLevelDraws : 0;
      double level = 0;
      for (std::size_t k = from; k < history.size(); ++k) level += history[k];
      level /= static_cast<double>(history.size() - from);
      rows.push_back({draws[i].year, std::log(payout),
                      popularityFeatures(draws[i].numbers, draws[i - 1].numbers), level, draws[i].saturday});
    }
    // Added only after the row is built, so a draw's own payout never enters its level. A payout
    // of 0 has no finite logarithm and is left out, though its numbers still serve as the draw
    // before.
    if (payout > 0) history.push_back(std::log(payout));
  }
  return rows;
}

double predictLogPayout(const PayoutModel& m, const PayoutRow& row) {
  double y = m.intercept + m.level * row.level + (row.saturday ? m.saturday : 0);
  for (std::size_t k = 0; k < kPopularityFeatures; ++k) y += m.weights[k] * row.features[k];
  return y;
}

// Both years are inclusive. The features are standardised for solving, and the weights are scaled
// back at the end so that predictLogPayout can use raw features.
PayoutModel fitPayoutModel(const std::vector<PayoutRow>& rows, int firstYear, int lastYear) {
  // Columns: 1, the features, level, saturday.
  constexpr std::size_t kColumns = kPopularityFeatures + 3;
  constexpr double kRidge = 2.0;  // in units of one draw's weight, on standardised features
  std::vector<std::array<double, kColumns>> x;
  std::vector<double> y;
  for (const PayoutRow& r : rows) {
    if (r.year < firstYear || r.year > lastYear) continue;
    std::array<double, kColumns> row{};
    row[0] = 1;
    for (std::size_t k = 0; k < kPopularityFeatures; ++k) row[k + 1] = r.features[k];
    row[kColumns - 2] = 0;  // the level enters with the weight 1: the payout is fitted as a ratio to it
    row[kColumns - 1] = r.saturday ? 1 : 0;
    x.push_back(row);
    // The target is the log of the payout relative to its recent level: 200 against a level of log
    // 100 gives log 2, about 0.69.
    y.push_back(r.logPayout - r.level);
  }
  PayoutModel model;
  // With fewer rows than the 17 columns the model is returned as constructed, without a fit.
  if (x.size() < kColumns) return model;
  const auto n = static_cast<double>(x.size());
  // Centre and scale every column but the constant, so that the ridge treats them alike.
  std::array<double, kColumns> mean{};
  std::array<double, kColumns> scale{};
  for (std::size_t j = 1; j < kColumns; ++j) {
    for (const auto& row : x) mean[j] += row[j] / n;
    for (const auto& row : x) scale[j] += (row[j] - mean[j]) * (row[j] - mean[j]) / n;
    // A column that hardly varies gets scale 0, which marks it: its standardised values and its
    // weight become 0 instead of dividing by almost nothing.
    scale[j] = scale[j] > 1e-12 ? std::sqrt(scale[j]) : 0;
  }
  double meanY = 0;
  for (const double v : y) meanY += v / n;
  // Normal equations of the standardised columns (the constant drops out).
  constexpr std::size_t kP = kColumns - 1;
  // Sums of products over the rows, with the right-hand side in the last column. Both sides are
  // centred, so no equation for the intercept is needed.
  std::array<std::array<double, kP + 1>, kP> a{};  // [A | b]
  for (std::size_t r = 0; r < x.size(); ++r) {
    std::array<double, kP> z{};
    for (std::size_t j = 0; j < kP; ++j)
      z[j] = scale[j + 1] > 0 ? (x[r][j + 1] - mean[j + 1]) / scale[j + 1] : 0;
    for (std::size_t i = 0; i < kP; ++i) {
      for (std::size_t j = 0; j < kP; ++j) a[i][j] += z[i] * z[j];
      a[i][kP] += z[i] * (y[r] - meanY);
    }
  }
  // The ridge on the features; the controls (level, day) stay free.
  for (std::size_t i = 0; i < kP; ++i) a[i][i] += i < kPopularityFeatures ? kRidge : 1e-9;
  // Gaussian elimination with partial pivoting.
  for (std::size_t col = 0; col < kP; ++col) {
    std::size_t pivot = col;
    for (std::size_t r = col + 1; r < kP; ++r) {
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    }
    // Swapping whole rows carries the right-hand side along, so the unknowns keep their order.
    std::swap(a[col], a[pivot]);
    // The all-zero level column still passes, as the 1e-9 added to its diagonal exceeds this
    // limit; it solves to 0.
    if (std::fabs(a[col][col]) < 1e-12) continue;
    // Clears the column above the pivot as well as below, which leaves a diagonal matrix and makes
    // back substitution unnecessary.
    for (std::size_t r = 0; r < kP; ++r) {
      if (r == col) continue;
      const double f = a[r][col] / a[col][col];
      for (std::size_t j = col; j <= kP; ++j) a[r][j] -= f * a[col][j];
    }
  }
  std::array<double, kColumns> beta{};
  for (std::size_t j = 0; j < kP; ++j) {
    const double standardised = std::fabs(a[j][j]) < 1e-12 ? 0 : a[j][kP] / a[j][j];
    // Back to the feature's own units: a standardised weight of 0.1 at scale 0.5 becomes 0.2 per
    // unit.
    beta[j + 1] = scale[j + 1] > 0 ? standardised / scale[j + 1] : 0;
  }
  // Undoes the centring: at the mean of every column the model gives exactly meanY.
  model.intercept = meanY;
  for (std::size_t j = 1; j < kColumns; ++j) model.intercept -= beta[j] * mean[j];
  for (std::size_t k = 0; k < kPopularityFeatures; ++k) model.weights[k] = beta[k + 1];
  // Fixed, not fitted: the level was subtracted from the target, so the prediction has to add it
  // back whole.
  model.level = 1;
  model.saturday = beta[kColumns - 1];
  return model;
}

// Compares the squared errors of the model with those of the plain mean over the same years.
// Errors of 3 against 4 give 0.25, and a model worse than the mean gives a negative value.
std::optional<double> rSquared(const PayoutModel& model, const std::vector<PayoutRow>& rows, int firstYear,
                               int lastYear) {
  double sum = 0;
  int n = 0;
  for (const PayoutRow& r : rows) {
    if (r.year >= firstYear && r.year <= lastYear) {
      sum += r.logPayout;
      ++n;
    }
  }
  if (n < 2) return std::nullopt;
  const double mean = sum / n;
  double sse = 0;
  double sst = 0;
  for (const PayoutRow& r : rows) {
    if (r.year < firstYear || r.year > lastYear) continue;
    const double e = r.logPayout - predictLogPayout(model, r);
    sse += e * e;
    sst += (r.logPayout - mean) * (r.logPayout - mean);
  }
  // Equal payouts leave no spread to explain and would mean dividing by zero.
  if (sst <= 0) return std::nullopt;
  return 1 - sse / sst;
}

}  // namespace lotto49
