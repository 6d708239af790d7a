#pragma once
// The statistics, and the backtest when one was run, as one self-contained
// HTML page for a browser: UTF-8, the charts as inline SVG, the styles in
// the page, no script and no outside file. Each column of a chart carries
// its value (data-number, data-count), so what the page shows can be checked
// against the figures it was drawn from.
#include <string>
#include <vector>

#include "formats/date_time.h"
#include "patterns/pattern_counts.h"
#include "statistics/backtest_euros.h"
#include "statistics/backtest_pages.h"
#include "statistics/backtest_popular.h"
#include "statistics/backtest_summary.h"
#include "statistics/number_statistics.h"

namespace lotto49 {

struct HtmlReport {
  DateTime created{};
  std::string evaluationFileName{};
  std::string drawName{};  // "LOTTO am SAMSTAG", "LOTTO am MITTWOCH"
  int drawCount = 0;
  NumberStatistics numbers{};
  // The patterns of the same range, and its pairs and triples (see groupCounts).
  PatternCounts patterns{};
  std::vector<NumberGroupCount> pairs{};
  std::vector<NumberGroupCount> triples{};
  // The backtest, when one was run (both set, or neither).
  const BacktestHeader* backtestHeader = nullptr;
  const BacktestSummary* backtest = nullptr;
  const BacktestEuros* euros = nullptr;        // with the backtest, when it has steps with payouts
  const PopularComparison* popular = nullptr;  // with the backtest, when "no popular lines" was on
};

std::string htmlReport(const HtmlReport& report);

}  // namespace lotto49
