/*
 * Turns balance points into rows of text: it picks one balance per column, scales the values to
 * the height and fills each column from the zero line to its value. A legend row with dates and
 * extremes closes the chart.
 */
#include "tickets/balance_chart.h"

#include <algorithm>

#include "formats/calendar_date.h"
#include "tickets/ticket_report.h"

namespace lotto49 {

namespace {

constexpr char kFullBlock = static_cast<char>(219);

}  // namespace

std::vector<Bytes> balanceChart(const std::vector<BalancePoint>& points, int width, int height) {
  if (points.empty()) return {"Noch keine geprüfte Ziehung: kein Verlauf."};
  // Column c shows the balance after the last draw of its stretch.
  const std::size_t columns = std::min<std::size_t>(static_cast<std::size_t>(width), points.size());
  std::vector<Cents> values(columns);
  for (std::size_t c = 0; c < columns; ++c) {
    // With 1000 points in 60 columns, column 0 takes point 15 and column 59 point 999, so the
    // final balance is always drawn. With fewer points than columns each point has its own.
    const std::size_t last = (c + 1) * points.size() / columns - 1;
    values[c] = points[last].net();
  }
  // Zero is counted in, which keeps the zero line inside the chart; a span of at least 1 prevents
  // a division by zero.
  const Cents high = std::max<Cents>(0, *std::max_element(values.begin(), values.end()));
  const Cents low = std::min<Cents>(0, *std::min_element(values.begin(), values.end()));
  const Cents span = std::max<Cents>(high - low, 1);
  // The rows above the zero line hold gains, those below losses; one row is
  // the zero line itself.
  const int zeroRow = static_cast<int>((high * (height - 1) + span / 2) / span);
  std::vector<Bytes> rows(static_cast<std::size_t>(height), Bytes(static_cast<std::size_t>(width), ' '));
  for (int r = 0; r < height; ++r) {
    if (r == zeroRow)
      std::fill(rows[static_cast<std::size_t>(r)].begin(), rows[static_cast<std::size_t>(r)].end(), '-');
  }
  for (std::size_t c = 0; c < columns; ++c) {
    // Half a span is added to round to the nearest row. With high 400, low -400 and 5 rows, a
    // balance of -200 gives (600 * 4 + 400) / 800 = row 3.
    const int valueRow = static_cast<int>(((high - values[c]) * (height - 1) + span / 2) / span);
    const int from = std::min(valueRow, zeroRow);
    const int to = std::max(valueRow, zeroRow);
    for (int r = from; r <= to; ++r) {
      if (r == zeroRow) continue;
      rows[static_cast<std::size_t>(r)][c] = kFullBlock;
    }
  }
  const Bytes first = formatCalendarDate(points.front().date);
  const Bytes last = formatCalendarDate(points.back().date);
  Bytes legend = first + " bis " + last + "   Saldo " + euroText(points.back().net()) + "   (max. " +
                 euroText(high) + ", min. " + euroText(low) + ")";
  rows.push_back(legend);
  return rows;
}

}  // namespace lotto49
