#include "statistics/column_chart.h"

#include <algorithm>
#include <cmath>

#include "text/glyphs.h"

namespace lotto49 {

namespace {

// 1, 2, 3, 4, 5, 6, 8, 10, 20, ...: the axis labels every third row stay whole.
double niceStep(int index) {
  constexpr double kMantissa[] = {1, 2, 3, 4, 5, 6, 8};
  return kMantissa[index % 7] * std::pow(10.0, index / 7);
}

}  // namespace

ChartScale chartScale(double low, double high, int rows) {
  rows = std::max(rows, 1);
  high = std::max(high, 0.0);
  low = std::clamp(low, 0.0, high);
  // Columns that would all look alike from 0 get a bottom just below the lowest.
  const bool raised = low > 0 && high - low < high / 2;
  const double target = raised ? std::max(low - std::max((high - low) / 4, 1.0), 0.0) : 0.0;
  for (int i = 0;; ++i) {
    const double step = niceStep(i);
    const double bottom = std::floor(target / step) * step;
    if (bottom + rows * step >= high) return ChartScale{bottom, step};
  }
}

int halfRows(double value, const ChartScale& scale, int rows) {
  const double half = (value - scale.bottom) / scale.step * 2;
  return static_cast<int>(std::clamp<long long>(std::llround(half), 0, 2LL * rows));
}

int levelRow(double level, const ChartScale& scale) {
  const double row = std::floor((level - scale.bottom) / scale.step);
  return static_cast<int>(std::clamp(row, -1.0, 1e6));
}

std::vector<Bytes> plotRows(const ColumnChart& chart) {
  const int rows = std::max(chart.rows, 1);
  std::vector<Bytes> plot(static_cast<std::size_t>(rows), Bytes(static_cast<std::size_t>(chart.width), ' '));
  // Row r of `plot` is row (rows - 1 - r) counted from the bottom.
  auto cell = [&](int fromBottom, int column) -> char& {
    return plot[static_cast<std::size_t>(rows - 1 - fromBottom)][static_cast<std::size_t>(column)];
  };
  const int referenceRow = chart.reference ? levelRow(*chart.reference, chart.scale) : -1;
  int bandLow = rows;
  int bandHigh = -1;
  if (chart.band) {
    bandLow = std::max(levelRow(chart.band->first, chart.scale), 0);
    bandHigh = std::min(levelRow(chart.band->second, chart.scale), rows - 1);
  }
  // The background first: band and reference across the whole plot.
  for (int r = 0; r < rows; ++r) {
    const char background = r == referenceRow                 ? glyph::kSingleHorizontal
                            : (r >= bandLow && r <= bandHigh) ? chartGlyph::kLightShade
                                                              : ' ';
    if (background == ' ') continue;
    for (int c = 0; c < chart.width; ++c) cell(r, c) = background;
  }
  for (const ChartColumn& col : chart.columns) {
    const int filled = halfRows(col.value, chart.scale, rows);
    const int markTop = col.mark ? halfRows(*col.mark, chart.scale, rows) : 0;
    // The mark stands in the row where a column of its value would end.
    const int markRow = markTop > 0 ? (markTop - 1) / 2 : -1;
    for (int c = std::max(col.column, 0); c < col.column + col.width && c < chart.width; ++c) {
      for (int r = 0; r < rows; ++r) {
        if (filled >= 2 * (r + 1)) {
          cell(r, c) = chartGlyph::kFull;
        } else if (filled == 2 * r + 1) {
          cell(r, c) = chartGlyph::kLowerHalf;
        } else if (r == markRow) {
          cell(r, c) = chartGlyph::kSquare;
        }
      }
    }
  }
  return plot;
}

}  // namespace lotto49
