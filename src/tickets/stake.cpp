#include "tickets/stake.h"

namespace lotto49 {

Cents stakePerField(const CalendarDate& date) {
  if (date < CalendarDate{2013, 5, 4}) return 75;
  if (date < CalendarDate{2020, 9, 23}) return 100;
  return 120;
}

namespace {

double binomial(int n, int k) {
  if (k < 0 || k > n) return 0;
  double value = 1;
  for (int i = 1; i <= k; ++i) value = value * (n - k + i) / i;
  return value;
}

std::array<double, 9> computeChances() {
  // h of the six winning numbers among the field's six; the Superzahl
  // equals the ticket's digit with chance 1/10.
  const auto hits = [](int h) { return binomial(6, h) * binomial(43, 6 - h) / binomial(49, 6); };
  std::array<double, 9> chances{};
  for (int h = 6, c = 0; h >= 3; --h, c += 2) {
    chances[static_cast<std::size_t>(c)] = hits(h) * 0.1;
    chances[static_cast<std::size_t>(c) + 1] = hits(h) * 0.9;
  }
  chances[8] = hits(2) * 0.1;
  return chances;
}

}  // namespace

const std::array<double, 9>& superzahlClassChances() {
  static const std::array<double, 9> chances = computeChances();
  return chances;
}

}  // namespace lotto49
