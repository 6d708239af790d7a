#include "statistics/chance.h"

#include <algorithm>
#include <cmath>

namespace lotto49 {

namespace {

constexpr double kLowTail = 0.025;
constexpr double kHighTail = 0.975;
// Terms of a binomial law below this share of its largest term are left out:
// they cannot move a quantile.
constexpr double kNegligible = 1e-18;

}  // namespace

std::int64_t binomialCoefficient(int n, int k) {
  if (k < 0 || n < 0 || k > n) return 0;
  k = std::min(k, n - k);
  std::int64_t c = 1;
  // Each partial product is itself a binomial coefficient, so the division is exact.
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

std::int64_t linesWithHits(int hits) {
  return binomialCoefficient(6, hits) * binomialCoefficient(43, 6 - hits);
}

double hitProbability(int hits) {
  return static_cast<double>(linesWithHits(hits)) / static_cast<double>(kLineCount);
}

std::int64_t linesInClass(GameClass gameClass, bool threeSupplementaryClass) {
  // Of the 43 numbers that are no winning number, one is the supplementary number.
  const auto withSupplementary = [](int hits) {
    return binomialCoefficient(6, hits) * binomialCoefficient(42, 5 - hits);
  };
  const auto withoutSupplementary = [](int hits) {
    return binomialCoefficient(6, hits) * binomialCoefficient(42, 6 - hits);
  };
  switch (gameClass) {
    case GameClass::sixHits:
      return linesWithHits(6);
    case GameClass::fiveHitsSupplementary:
      return withSupplementary(5);
    case GameClass::fiveHits:
      return withoutSupplementary(5);
    case GameClass::fourHits:
      return linesWithHits(4);
    case GameClass::threeHitsSupplementary:
      return threeSupplementaryClass ? withSupplementary(3) : 0;
    case GameClass::threeHits:
      return threeSupplementaryClass ? withoutSupplementary(3) : linesWithHits(3);
    case GameClass::none:
      break;
  }
  return linesWithHits(0) + linesWithHits(1) + linesWithHits(2);
}

double ChanceCount::zScore(std::int64_t observed) const {
  if (deviation <= 0) return 0;
  return (static_cast<double>(observed) - mean) / deviation;
}

ChanceCount chanceOfLaw(const std::vector<double>& law, std::int64_t offset) {
  ChanceCount c;
  double total = 0;
  double sum = 0;
  double squares = 0;
  for (std::size_t j = 0; j < law.size(); ++j) {
    const double x = static_cast<double>(offset) + static_cast<double>(j);
    total += law[j];
    sum += law[j] * x;
    squares += law[j] * x * x;
  }
  if (total <= 0) return c;
  c.mean = sum / total;
  c.deviation = std::sqrt(std::max(squares / total - c.mean * c.mean, 0.0));
  double below = 0;
  bool lowFound = false;
  c.low = c.high = offset + static_cast<std::int64_t>(law.size()) - 1;
  for (std::size_t j = 0; j < law.size(); ++j) {
    below += law[j] / total;
    const std::int64_t x = offset + static_cast<std::int64_t>(j);
    if (!lowFound && below >= kLowTail) {
      c.low = x;
      lowFound = true;
    }
    if (below >= kHighTail) {
      c.high = x;
      break;
    }
  }
  double inside = 0;
  for (std::int64_t x = c.low; x <= c.high; ++x) inside += law[static_cast<std::size_t>(x - offset)] / total;
  c.outside = std::max(1.0 - inside, 0.0);
  return c;
}

ChanceCount binomialCount(std::int64_t trials, double p) {
  if (trials <= 0 || p <= 0) return {};
  const auto n = static_cast<double>(trials);
  if (p >= 1) return ChanceCount{.mean = n, .deviation = 0, .low = trials, .high = trials};
  // From the most likely count outwards, term by term, as far as the terms matter.
  const auto mode = std::min<std::int64_t>(static_cast<std::int64_t>(std::floor((n + 1) * p)), trials);
  const auto m = static_cast<double>(mode);
  const double logMode = std::lgamma(n + 1) - std::lgamma(m + 1) - std::lgamma(n - m + 1) + m * std::log(p) +
                         (n - m) * std::log1p(-p);
  const double odds = p / (1 - p);
  std::vector<double> down{1.0};  // relative to the mode's term: mode, mode - 1, ...
  for (std::int64_t x = mode; x > 0 && down.back() > kNegligible; --x) {
    down.push_back(down.back() * static_cast<double>(x) / (static_cast<double>(trials - x + 1) * odds));
  }
  std::vector<double> up;  // mode + 1, mode + 2, ...
  double term = 1.0;
  for (std::int64_t x = mode; x < trials && term > kNegligible; ++x) {
    term *= static_cast<double>(trials - x) / static_cast<double>(x + 1) * odds;
    up.push_back(term);
  }
  std::vector<double> law(down.rbegin(), down.rend());
  law.insert(law.end(), up.begin(), up.end());
  const double scale = std::exp(logMode);
  for (double& v : law) v *= scale;
  const std::int64_t first = mode - static_cast<std::int64_t>(down.size()) + 1;
  ChanceCount c = chanceOfLaw(law, first);
  // The exact moments, rather than those of the truncated terms.
  c.mean = n * p;
  c.deviation = std::sqrt(n * p * (1 - p));
  return c;
}

std::vector<double> hypergeometricLaw(int setSize, int drawn) {
  std::vector<double> law(static_cast<std::size_t>(std::max(drawn, 0)) + 1, 0.0);
  const auto all = static_cast<double>(binomialCoefficient(49, drawn));
  for (int j = 0; j <= drawn; ++j) {
    law[static_cast<std::size_t>(j)] =
        static_cast<double>(binomialCoefficient(setSize, j) * binomialCoefficient(49 - setSize, drawn - j)) /
        all;
  }
  return law;
}

void CountSum::add(const std::vector<double>& law) {
  if (law.empty()) return;
  std::vector<double> sum(law_.size() + law.size() - 1, 0.0);
  for (std::size_t i = 0; i < law_.size(); ++i) {
    if (law_[i] == 0) continue;
    for (std::size_t j = 0; j < law.size(); ++j) sum[i + j] += law_[i] * law[j];
  }
  // Counts that cannot occur at the top end are dropped, so the law stays as
  // long as the sum can reach.
  while (sum.size() > 1 && sum.back() == 0) sum.pop_back();
  law_ = std::move(sum);
}

ChanceCount CountSum::chance() const { return chanceOfLaw(law_); }

}  // namespace lotto49
