/*
 * Compares a backtest as it ran with a second run that leaves out popular lines, and lays the
 * result out as a page. comparePopular joins draws with their payouts, fits popularity weights for
 * each draw year from earlier years only, and hands the filtered input to the caller's run
 * function. Both outcomes then go through backtestEuros and sideWins over the same steps, so the
 * two columns of the page cover the same draws. The HTML form is made from that page.
 */
#include "statistics/backtest_popular.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "formats/calendar_date.h"
#include "patterns/popularity_score.h"
#include "tickets/ticket_report.h"

namespace lotto49 {

// Dates and history rows are matched by index, so both must run in the same order from the first
// draw. The shorter one sets the end, and a draw without a date or without payouts is dropped,
// which means that positions in the result are no longer row numbers.
std::vector<PayoutDraw> payoutDrawsOf(const DrawHistory& history, const DrawDateList& dates,
                                      const PayoutTable& payouts) {
  std::vector<PayoutDraw> draws;
  const std::size_t n = std::min(dates.size(), static_cast<std::size_t>(history.drawCount()));
  for (std::size_t i = 0; i < n; ++i) {
    if (!dates[i]) continue;
    const DrawPayouts* known = payouts.find(*dates[i]);
    if (known == nullptr) continue;
    PayoutDraw d;
    d.year = dates[i]->year;
    d.month = dates[i]->month;
    d.day = dates[i]->day;
    d.saturday = weekday(*dates[i]) == kSaturday;
    // Takes the leading values of the row, as many as the target holds, and sorts them, since a
    // row need not be in ascending order.
    std::copy_n(history.rows[i].begin(), d.numbers.size(), d.numbers.begin());
    std::sort(d.numbers.begin(), d.numbers.end());
    // Cents become euros here: 1050 turns into 10.50.
    for (std::size_t c = 0; c < d.payout.size(); ++c)
      d.payout[c] = static_cast<double>(known->perClass[c]) / 100.0;
    draws.push_back(d);
  }
  return draws;
}

// Keeps the comparison from looking ahead: the year asked for is itself excluded, so a draw of
// 2016 is weighed with payouts up to 2015. The first year of the model therefore has no weights,
// nor has one with fewer than two usable rows before it.
std::optional<PopularityWeights> weightsBeforeYear(const std::vector<PayoutDraw>& draws, int year) {
  std::vector<PayoutDraw> before;
  for (const PayoutDraw& d : draws)
    if (d.year >= kPopularityFirstYear && d.year < year) before.push_back(d);
  const std::vector<PayoutRow> rows = payoutRows(before, kPopularityClass);
  if (rows.size() < 2) return std::nullopt;
  const PayoutModel model = fitPayoutModel(rows, kPopularityFirstYear, year - 1);
  return PopularityWeights{model.weights, popularityLogMean(model.weights)};
}

std::int64_t SideWins::totalWins() const {
  std::int64_t total = 0;
  for (const std::int64_t w : wins) total += w;
  return total;
}

// The mean in cents over all classes, left unrounded; 0 without wins, which avoids the division.
double SideWins::perWin() const {
  Cents total = 0;
  for (const Cents c : won) total += c;
  const std::int64_t count = totalWins();
  return count > 0 ? static_cast<double>(total) / static_cast<double>(count) : 0;
}

SideWins sideWins(const std::vector<StepOutcome>& steps, const DrawDateList& dates,
                  const PayoutTable& payouts) {
  SideWins out;
  for (const StepOutcome& step : steps) {
    const DrawPayouts* draw = payoutsOfStep(step, dates, payouts);
    if (draw == nullptr) continue;
    for (std::size_t c = 0; c < out.wins.size(); ++c) {
      const Cents payout = draw->perClass[c];
      // A class without a payout adds neither wins nor money. Counting its wins would pull down
      // the mean per win.
      if (payout <= 0) continue;
      // The classes of a step are indexed by their number, those of the payouts from 0: c = 7
      // reads class 8. Three such wins at 1050 cents add 3 and 3150.
      const int count = step.superzahlClasses[c + 1];
      out.wins[c] += count;
      out.won[c] += count * payout;
    }
  }
  return out;
}

// `outcomes` must hold the results of `input` step by step, because it is cut by step index below.
// `run` is called once at most, and not at all when no step has weights.
PopularComparison comparePopular(const BacktestInput& input, const std::vector<StepOutcome>& outcomes,
                                 int mostPopularity, const DrawDateList& dates, const PayoutTable& payouts,
                                 const std::function<std::vector<StepOutcome>(const BacktestInput&)>& run,
                                 int simulations) {
  PopularComparison out;
  out.mostPopularity = mostPopularity;
  const std::vector<PayoutDraw> draws = payoutDrawsOf(*input.history, dates, payouts);
  std::map<int, std::optional<PopularityWeights>> byYear;
  // Fits each year once and remembers a year without weights as well. The returned reference stays
  // valid while further years are added, as a std::map does not move its entries; `current` below
  // relies on that.
  const auto weightsOf = [&](int year) -> const std::optional<PopularityWeights>& {
    auto found = byYear.find(year);
    if (found == byYear.end()) found = byYear.emplace(year, weightsBeforeYear(draws, year)).first;
    return found->second;
  };
  // The first step whose draw's year has weights; the steps after it keep
  // the weights of the last dated step before them.
  const int total = static_cast<int>(input.parameters.size());
  BacktestInput filtered = input;
  // Only the popularity limit applies in the second run; any other filter of the input is reset.
  // The parameters are collected anew, because leading steps may fall away.
  filtered.filters = LineFilters{};
  filtered.filters.mostPopularity = mostPopularity;
  filtered.parameters.clear();
  int first = -1;
  const PopularityWeights* current = nullptr;
  for (int step = 0; step < total; ++step) {
    // Rows count from 1 and dates from 0: with firstRow 101, step 0 reads index 100.
    const auto index = static_cast<std::size_t>(input.firstRow + step - 1);
    if (index < dates.size() && dates[index]) {
      const std::optional<PopularityWeights>& w = weightsOf(dates[index]->year);
      if (w) current = &*w;
      if (w && first < 0) {
        first = step;
        out.firstYear = dates[index]->year;
      }
      if (first >= 0) out.lastYear = dates[index]->year;
    }
    // Steps before the first weights are left out on both sides. From there on `current` is set,
    // so an undated step still gets weights and parameters and popularity grow together.
    if (first < 0) continue;
    filtered.parameters.push_back(input.parameters[static_cast<std::size_t>(step)]);
    filtered.popularity.push_back(*current);
  }
  if (first < 0) return out;
  // Moves the start by the steps left out, so each set of parameters still meets its own draw: 10
  // steps from row 101 with first = 3 become 7 steps from row 104.
  filtered.firstRow = input.firstRow + first;
  out.steps = total - first;
  const std::vector<StepOutcome> asIs(outcomes.begin() + first, outcomes.end());
  const std::vector<StepOutcome> without = run(filtered);
  out.asIs = backtestEuros(asIs, dates, payouts, simulations);
  out.without = backtestEuros(without, dates, payouts, simulations);
  out.asIsWins = sideWins(asIs, dates, payouts);
  out.withoutWins = sideWins(without, dates, payouts);
  return out;
}

namespace {

// For means and expectations, which are fractions of a cent until they are rounded here.
Bytes centsText(double cents) { return euroText(static_cast<Cents>(std::llround(cents))); }

// Counts bytes and never cuts, so text with umlauts has to be CP437 already.
Bytes padded(Bytes text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// The format must take exactly one double. The point becomes a decimal comma: 1.5 with "%.2f"
// gives "1,50".
Bytes decimalText(const char* format, double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, format, value);
  Bytes text(buffer);
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

}  // namespace

StatisticsPage popularComparisonPage(const PopularComparison& c) {
  StatisticsPage page;
  page.title = padded(cp437(u8"   RÜCKBLICK: BELIEBTE"), 26);
  const auto line = [&](const Bytes& text) { page.lines.push_back({text}); };
  line(cp437(u8" DIE METHODE OHNE FILTER UND MIT \"KEINE BELIEBTEN REIHEN\" (GRENZE ") +
       decimalText("%.2f", c.mostPopularity / 100.0) + ")");
  line(cp437(u8" Gleiche Ziehungen, Parameter und Startwerte; Gewichte je Ziehungsjahr nur"));
  line(cp437(u8" aus den Quoten der Jahre davor (ab 2013, Klasse 8), vorwärts gehend."));
  line("");
  // Two cases end here: no step had weights, or none of the compared steps had payouts. The table
  // would have no figures in either.
  if (c.steps == 0 || c.asIs.steps == 0) {
    line(cp437(u8" Keine Ziehung des Rückblicks hat Quoten aus den Jahren vor ihr"));
    line(cp437(u8" (Datumsdatei fsa49.zd, quoten.dat: lotto49-import --quoten)."));
    return page;
  }
  line(" Ziehungen " + std::to_string(c.firstYear) + "-" + std::to_string(c.lastYear) +
       ", mit Quoten: " + std::to_string(c.asIs.steps));
  const auto row = [&](const char8_t* label, const Bytes& left, const Bytes& right) {
    Bytes text = padded(cp437(label), 22);
    text += padded(left, 20) + right;
    line(text);
  };
  row(u8"", cp437(u8"OHNE FILTER"), cp437(u8"KEINE BELIEBTEN"));
  row(u8" Spiele ...........:", std::to_string(c.asIs.games), std::to_string(c.without.games));
  row(u8" Einsatz ..........:", euroText(c.asIs.staked), euroText(c.without.staked));
  row(u8" Gewinn ...........:", euroText(c.asIs.won), euroText(c.without.won));
  row(u8" Saldo ............:", euroText(c.asIs.won - c.asIs.staked),
      euroText(c.without.won - c.without.staked));
  row(u8" Gewinne ..........:", std::to_string(c.asIsWins.totalWins()),
      std::to_string(c.withoutWins.totalWins()));
  row(u8" Euro je Gewinn ...:", centsText(c.asIsWins.perWin()), centsText(c.withoutWins.perWin()));
  for (std::size_t k = 0; k < c.asIsWins.wins.size(); ++k) {
    // The dash also guards the division, as one side may have no win in a class where the other
    // has some.
    const auto side = [&](const SideWins& w) -> Bytes {
      if (w.wins[k] == 0) return "-";
      return std::to_string(w.wins[k]) + " x " +
             centsText(static_cast<double>(w.won[k]) / static_cast<double>(w.wins[k]));
    };
    if (c.asIsWins.wins[k] == 0 && c.withoutWins.wins[k] == 0) continue;
    Bytes label = "   Klasse " + std::to_string(k + 1) + " .......:";
    // Put together by hand in the widths of `row`, which takes only a literal as its label.
    Bytes text = padded(label, 22);
    text += padded(side(c.asIsWins), 20) + side(c.withoutWins);
    line(text);
  }
  row(u8" Zufall im Mittel .:", centsText(c.asIs.expected), centsText(c.without.expected));
  // The band needs two rows: the low ends with a dash, the high ends below them.
  row(u8" 95 %-Band ........:", euroText(c.asIs.low) + "-", euroText(c.without.low) + "-");
  row(u8"", euroText(c.asIs.high), euroText(c.without.high));
  row(u8" z-Wert ...........:", decimalText("%+.2f", c.asIs.zScore()),
      decimalText("%+.2f", c.without.zScore()));
  line("");
  // One number of simulations serves for both columns, since comparePopular passes the same value
  // to each side.
  line(cp437(u8" Band: jede Seite gegen ebenso viele Zufallsspiele (") + std::to_string(c.asIs.simulations) +
       cp437(u8" Simulationen),"));
  line(cp437(u8" nicht gepaart. Ein Gewinn außerhalb des Bandes wäre ein Befund."));
  return page;
}

std::string popularComparisonHtml(const PopularComparison& comparison) {
  return preformattedPageHtml(popularComparisonPage(comparison), "rueckblick-beliebt",
                              "Rückblick: beliebte Reihen");
}

}  // namespace lotto49
