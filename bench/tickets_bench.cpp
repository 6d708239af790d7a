// The player's tickets at the size of a large collection: 100 tickets of 12
// fields and one Vollsystem 14 (3003 fields), all open-ended, against 1742
// draws with a Superzahl and payouts for every draw. Checking must take at
// most 20 ms, the cumulative balance at most 5 ms, the euro part of the
// largest backtest at most 1.4 s of processor time; the program exits with 1
// when one is missed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <random>
#include <string>

#include "statistics/backtest_euros.h"
#include "tickets/money_balance.h"
#include "tickets/ticket_check.h"

namespace lotto49 {
namespace {

constexpr int kDraws = 1742;
constexpr double kCheckBudgetMs = 20;
constexpr double kBalanceBudgetMs = 5;

bool missedBudget = false;

struct Collection {
  DatedHistory history;
  PayoutTable payouts;
  TicketBook book;

  Collection() {
    std::mt19937 random(1742);
    std::vector<std::int8_t> numbers(49);
    std::iota(numbers.begin(), numbers.end(), 1);
    const int firstDay = dayNumber({1992, 1, 4});
    for (int i = 0; i < kDraws; ++i) {
      std::shuffle(numbers.begin(), numbers.end(), random);
      DatedDraw draw;
      draw.row = i + 1;
      draw.date = dateOfDayNumber(firstDay + 7 * i);
      for (std::size_t k = 0; k < 6; ++k) draw.draw[k] = numbers[k];
      std::sort(draw.draw.begin(), draw.draw.begin() + 6);
      draw.draw[6] = kGap;
      draw.superzahl = static_cast<int>(random() % 10);
      history.draws.push_back(draw);
      payouts.draws.push_back({draw.date, {0, 50000000, 1000000, 300000, 20000, 5000, 2000, 1000, 600}});
    }
    for (int t = 0; t < 100; ++t) {
      Ticket ticket;
      ticket.name = "Schein";
      ticket.firstDraw = {1992, 1, 4};
      ticket.losnummer = "000000" + std::to_string(t % 10);
      for (int f = 0; f < 12; ++f) {
        std::shuffle(numbers.begin(), numbers.end(), random);
        TicketField field{};
        std::copy(numbers.begin(), numbers.begin() + 6, field.begin());
        ticket.fields.push_back(field);
      }
      book.tickets.push_back(ticket);
    }
    Ticket system;
    system.name = "System 14";
    system.firstDraw = {1992, 1, 4};
    system.kind = TicketKind::system;
    system.systemNumbers = {2, 5, 9, 13, 17, 21, 26, 30, 33, 37, 40, 44, 46, 49};
    book.tickets.push_back(system);
  }
};

const Collection& collection() {
  static const Collection c;
  return c;
}

void checkBudget(benchmark::State& state, double totalSeconds, double budgetMs) {
  const double ms =
      totalSeconds * 1000 / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["ms"] = ms;
  state.counters["budget_ms"] = budgetMs;
  if (ms > budgetMs) {
    missedBudget = true;
    state.SkipWithError(("slower than its budget: " + std::to_string(ms) + " ms").c_str());
  }
}

void BM_CheckTickets(benchmark::State& state) {
  const Collection& c = collection();
  double seconds = 0;
  std::int64_t fields = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    BookCheck check = checkTickets(c.book, c.history, c.payouts);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fields = check.total.fields;
    benchmark::DoNotOptimize(check);
  }
  state.counters["fields_checked"] = static_cast<double>(fields);
  checkBudget(state, seconds, kCheckBudgetMs);
}
BENCHMARK(BM_CheckTickets)->Unit(benchmark::kMillisecond);

void BM_Balance(benchmark::State& state) {
  const Collection& c = collection();
  const BookCheck check = checkTickets(c.book, c.history, c.payouts);
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<BalancePoint> points = cumulativeBalance(check, c.history);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(points);
  }
  checkBudget(state, seconds, kBalanceBudgetMs);
}
BENCHMARK(BM_Balance)->Unit(benchmark::kMillisecond);

// The euro part of the largest backtest: 999 steps of 999 games, of which
// the newest 661 have dates and payouts (every Saturday of the payout
// archive, May 2013 to 2025), 10 000 simulations. The backtest of these
// steps takes about 0.96 s on 15 threads, some 14 s of processor time
// (bench/backtest_bench.cpp); the euro part may add a tenth to it. It is
// measured in processor time of all its threads, which other load on the
// machine does not change.
constexpr double kEuroBudgetMs = 1400;

void BM_BacktestEuros(benchmark::State& state) {
  const Collection& c = collection();
  std::vector<StepOutcome> steps;
  DrawDateList dates;
  for (int i = 0; i < 999; ++i) {
    StepOutcome step;
    step.drawRow = i + 1;
    step.scheme = ClassScheme::superzahl;
    step.games = 999;
    step.superzahlClasses[8] = 17;
    steps.push_back(step);
    // The older steps have no payouts: their dates are before the archive.
    if (i >= 999 - 661) {
      dates.emplace_back(c.history.draws[static_cast<std::size_t>(i)].date);
    } else {
      dates.emplace_back(std::nullopt);
    }
  }
  double seconds = 0;
  for (auto _ : state) {
    const std::clock_t start = std::clock();
    BacktestEuros euros = backtestEuros(steps, dates, c.payouts);
    seconds += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    benchmark::DoNotOptimize(euros);
  }
  checkBudget(state, seconds, kEuroBudgetMs);
}
BENCHMARK(BM_BacktestEuros)->Unit(benchmark::kMillisecond)->UseRealTime();  // ms counter: processor time

}  // namespace
}  // namespace lotto49

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (lotto49::missedBudget) std::fputs("tickets_bench: a budget was missed\n", stderr);
  return lotto49::missedBudget ? 1 : 0;
}
