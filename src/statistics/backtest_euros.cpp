#include "statistics/backtest_euros.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <thread>

#include "tickets/stake.h"
#include "tickets/ticket_report.h"

namespace lotto49 {

namespace {

double choose(int n, int k) {
  double value = 1;
  for (int i = 1; i <= k; ++i) value = value * (n - k + i) / i;
  return value;
}

// The chance of h of the six winning numbers in a random game.
double hitChance(int h) { return choose(6, h) * choose(43, 6 - h) / choose(49, 6); }

// The class of h hits with the Superzahl matching or not (0: none).
int classOf(int hits, bool matched) {
  if (hits >= 3) return (6 - hits) * 2 + (matched ? 1 : 2);
  return hits == 2 && matched ? 9 : 0;
}

struct EuroStep {
  int games = 0;
  // payout[m][h]: what a game with h hits wins, m = 1 when the Superzahl
  // matched; 0 for a class of unknown payout.
  std::array<std::array<double, 7>, 2> payout{};
};

// The distribution function of Binomial(n, p): entry k is P(X <= k), up to
// where it reaches 1 within rounding.
std::vector<double> binomialTable(int n, double p) {
  std::vector<double> cdf;
  if (p >= 1) {
    cdf.assign(static_cast<std::size_t>(n) + 1, 0);
    cdf.back() = 1;
    return cdf;
  }
  // Computed in logarithms: q^n underflows for no n and p of a draw here,
  // but the terms are kept stable all the same.
  const double logQ = std::log1p(-p);
  double logTerm = n * logQ;
  double cumulative = std::exp(logTerm);
  cdf.push_back(cumulative);
  for (int k = 0; k < n && cumulative < 1 - 1e-12; ++k) {
    logTerm += std::log(static_cast<double>(n - k) / (k + 1)) + std::log(p) - logQ;
    cumulative += std::exp(logTerm);
    cdf.push_back(cumulative);
  }
  cdf.back() = std::max(cdf.back(), 1.0);
  return cdf;
}

}  // namespace

const DrawPayouts* payoutsOfStep(const StepOutcome& step, const DrawDateList& dates,
                                 const PayoutTable& payouts) {
  if (step.scheme != ClassScheme::superzahl) return nullptr;
  const auto index = static_cast<std::size_t>(step.drawRow - 1);
  if (index >= dates.size() || !dates[index]) return nullptr;
  return payouts.find(*dates[index]);
}

BacktestEuros backtestEuros(const std::vector<StepOutcome>& steps, const DrawDateList& dates,
                            const PayoutTable& payouts, int simulations, std::uint64_t seed) {
  BacktestEuros euros;
  std::vector<EuroStep> known;
  double variance = 0;
  for (const StepOutcome& step : steps) {
    const DrawPayouts* draw = payoutsOfStep(step, dates, payouts);
    if (draw == nullptr) continue;
    ++euros.steps;
    euros.games += step.games;
    euros.staked += step.games * stakePerField(draw->date);
    for (int c = 1; c <= kPayoutClassCount; ++c) {
      const Cents payout = draw->perClass[static_cast<std::size_t>(c - 1)];
      const int count = step.superzahlClasses[static_cast<std::size_t>(c)];
      if (payout > 0) {
        euros.won += count * payout;
      } else {
        euros.unknownHits += count;
      }
    }
    EuroStep e;
    e.games = step.games;
    std::array<double, 2> mean{};
    std::array<double, 2> square{};
    for (int m = 0; m < 2; ++m) {
      for (int h = 0; h <= 6; ++h) {
        const int c = classOf(h, m == 1);
        const double x = c == 0 ? 0 : static_cast<double>(draw->perClass[static_cast<std::size_t>(c - 1)]);
        e.payout[static_cast<std::size_t>(m)][static_cast<std::size_t>(h)] = x;
        mean[static_cast<std::size_t>(m)] += hitChance(h) * x;
        square[static_cast<std::size_t>(m)] += hitChance(h) * x * x;
      }
    }
    const double g = step.games;
    const double m0 = mean[0] * g;
    const double m1 = mean[1] * g;
    euros.expected += 0.9 * m0 + 0.1 * m1;
    // Var = E[Var | match] + Var(E | match).
    const double v0 = g * (square[0] - mean[0] * mean[0]);
    const double v1 = g * (square[1] - mean[1] * mean[1]);
    variance += 0.9 * v0 + 0.1 * v1 + 0.09 * (m1 - m0) * (m1 - m0);
    known.push_back(e);
  }
  euros.deviation = std::sqrt(variance);
  if (known.empty() || simulations <= 0) return euros;

  // The games with 3, 4, 5, 6 and 2 hits are drawn in this order, each out
  // of the games left with its chance among what is left: a chain of
  // binomial laws that together give the multinomial law of the games. Each
  // law is tabled (its distribution function) the first time its number of
  // games occurs.
  constexpr std::array<int, 5> kOrder{3, 4, 5, 6, 2};
  std::array<double, 5> conditional{};
  double rest = 1;
  for (std::size_t i = 0; i < kOrder.size(); ++i) {
    conditional[i] = std::min(hitChance(kOrder[i]) / rest, 1.0);
    rest -= hitChance(kOrder[i]);
  }
  int mostGames = 0;
  for (const EuroStep& e : known) mostGames = std::max(mostGames, e.games);
  std::vector<double> totals(static_cast<std::size_t>(simulations));
  // The simulations run in fixed chunks, each with its own seeded stream, so
  // that the band is the same for any number of threads.
  constexpr int kChunk = 100;
  const int chunks = (simulations + kChunk - 1) / kChunk;
  const auto runChunks = [&](int firstChunk, int stride) {
    std::array<std::vector<std::vector<double>>, 5> tables;
    for (auto& table : tables) table.resize(static_cast<std::size_t>(mostGames) + 1);
    for (int chunk = firstChunk; chunk < chunks; chunk += stride) {
      std::mt19937_64 random(seed + 0x9e3779b97f4a7c15ULL * static_cast<std::uint64_t>(chunk + 1));
      // Uniform in [0, 1) from the top 53 bits, without the library's
      // distributions, which take a logarithm for every number.
      const auto uniform = [&random] { return static_cast<double>(random() >> 11) * 0x1.0p-53; };
      const auto sample = [&](std::size_t i, int n) {
        std::vector<double>& cdf = tables[i][static_cast<std::size_t>(n)];
        if (cdf.empty()) cdf = binomialTable(n, conditional[i]);
        return static_cast<int>(std::lower_bound(cdf.begin(), cdf.end(), uniform()) - cdf.begin());
      };
      const int end = std::min(simulations, (chunk + 1) * kChunk);
      for (int k = chunk * kChunk; k < end; ++k) {
        double total = 0;
        for (const EuroStep& e : known) {
          const std::size_t m = uniform() < 0.1 ? 1 : 0;
          int left = e.games;
          // 2 hits win only with the Superzahl.
          const std::size_t laws = m == 1 ? kOrder.size() : kOrder.size() - 1;
          for (std::size_t i = 0; i < laws && left > 0; ++i) {
            const int n = std::min(sample(i, left), left);
            total += n * e.payout[m][static_cast<std::size_t>(kOrder[i])];
            left -= n;
          }
        }
        totals[static_cast<std::size_t>(k)] = total;
      }
    }
  };
  const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, chunks);
  std::vector<std::thread> workers;
  for (int t = 1; t < threads; ++t) workers.emplace_back(runChunks, t, threads);
  runChunks(0, threads);
  for (std::thread& worker : workers) worker.join();
  euros.simulatedMean = std::accumulate(totals.begin(), totals.end(), 0.0) / simulations;
  std::sort(totals.begin(), totals.end());
  const auto at = [&](double q) {
    const auto i = static_cast<std::size_t>(std::clamp(q * (simulations - 1), 0.0, simulations - 1.0));
    return static_cast<Cents>(std::llround(totals[i]));
  };
  euros.low = at(0.025);
  euros.high = at(0.975);
  euros.simulations = simulations;
  return euros;
}

StatisticsPage backtestEuroPage(const BacktestEuros& e) {
  StatisticsPage page;
  page.title = cp437(u8"   RÜCKBLICK IN EURO      ");
  const auto line = [&](const Bytes& text) { page.lines.push_back({text}); };
  line(cp437(u8" DIE SPIELE DER METHODE IN EURO, FÜR DIE ZIEHUNGEN MIT BEKANNTEN QUOTEN"));
  line("");
  if (e.steps == 0) {
    line(cp437(u8" Keine Ziehung des Rückblicks hat ein bekanntes Datum und Quoten"));
    line(cp437(u8" (Datumsdatei fsa49.zd, quoten.dat: lotto49-import --quoten)."));
    return page;
  }
  line(" Ziehungen mit Quoten: " + std::to_string(e.steps) + ", Spiele: " + std::to_string(e.games));
  line(" Einsatz ............: " + euroText(e.staked));
  line(" Gewinn .............: " + euroText(e.won));
  line(" Saldo ..............: " + euroText(e.won - e.staked));
  if (e.unknownHits > 0) {
    line(" Gewinne in unbesetzten Klassen (Quote unbekannt): " + std::to_string(e.unknownHits));
  }
  line("");
  line(cp437(u8" Ebenso viele Zufallsspiele gewännen im Mittel ") +
       euroText(static_cast<Cents>(std::llround(e.expected))));
  line(cp437(u8" 95 %-Band des Zufalls: ") + euroText(e.low) + " bis " + euroText(e.high));
  line(cp437(u8"   (aus ") + std::to_string(e.simulations) +
       cp437(u8" Simulationen mit festem Startwert; Mittel und Streuung exakt)"));
  char z[32];
  std::snprintf(z, sizeof z, "%+.2f", e.zScore());
  Bytes zText(z);
  std::replace(zText.begin(), zText.end(), '.', ',');
  line(" z-Wert des Gewinns .: " + zText);
  return page;
}

std::string backtestEuroHtml(const BacktestEuros& euros) {
  return preformattedPageHtml(backtestEuroPage(euros), "rueckblick-euro", "Rückblick in Euro");
}

}  // namespace lotto49
