#pragma once
// The backtest's result as pages (the screens after the run, and the
// printout) and as the result file "rueck.dat": the pages' lines, each page
// closed by an end line of 80 blanks, so that the output viewer's text pager
// stops after each of them and prints the file like the parameter info.
#include <optional>
#include <string>
#include <vector>

#include "formats/date_time.h"
#include "formats/program_parameters.h"
#include "statistics/backtest_summary.h"
#include "statistics/statistics_page.h"

namespace lotto49 {

struct BacktestHeader {
  DateTime created{};
  std::string evaluationFileName{};
  int drawCount = 0;
  ProgramParameters stored{};  // as "parmab.dat" holds them
  bool rangesLowered = false;  // some steps ran with ranges lowered to their history
  std::optional<int> ticketDigit{};
};

// Overview, hits, the classes of each era that occurred, the reduction, and
// the chart of all deviations.
std::vector<StatisticsPage> backtestPages(const BacktestHeader& header, const BacktestSummary& summary);

// "rueck.dat".
Bytes backtestFileBytes(const std::vector<StatisticsPage>& pages);

// The stored menu-1 parameters, four lines (the overview and the form show them).
std::vector<PageLine> storedParameterLines(const ProgramParameters& stored);

// One row of a comparison table: label, observed, expected, band, z, and
// "*" when the count lies outside the band (the row is then emphasised).
PageLine comparisonRow(const Comparison& comparison);
// The table's head: the first column's title and the four figures' titles.
PageLine comparisonHead(const std::string& utf8Title);

// The chart of deviations: per row the band of chance "░" and the observed
// count "█" from the expectation ("│") on a scale of -4 .. +4 standard
// deviations; counts beyond it end in "»" or "«".
std::vector<PageLine> deviationChart(const std::vector<Comparison>& rows);

}  // namespace lotto49
