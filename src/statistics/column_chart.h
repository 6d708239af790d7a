#pragma once
// Column charts in the block and shade glyphs of code page 437, as text rows
// that the screen shows and the printer prints alike. A column grows in half
// rows: "█" (219) fills a row, "▄" (220) its lower half. Around the columns,
// in the cells they leave empty, the chart marks a reference level with "─"
// (196, glyph::kSingleHorizontal), a band with "░" (176) and a level of each
// column with "■" (254).
// A terminal without Unicode shows the blocks and the shade through its
// line-drawing set, so the columns, the band and the line stay apart there
// too (the half block then shows as a whole one).
#include <optional>
#include <utility>
#include <vector>

#include "text/cp437.h"

namespace lotto49 {

namespace chartGlyph {
inline constexpr char kFull = static_cast<char>(219);        // █
inline constexpr char kLowerHalf = static_cast<char>(220);   // ▄
inline constexpr char kLightShade = static_cast<char>(176);  // ░
inline constexpr char kDarkShade = static_cast<char>(178);   // ▓
inline constexpr char kSquare = static_cast<char>(254);      // ■
}  // namespace chartGlyph

// The value scale of a chart: the lowest row begins at `bottom`, each row
// covers `step`.
struct ChartScale {
  double bottom = 0;
  double step = 1;
  friend bool operator==(const ChartScale&, const ChartScale&) = default;
};

// A scale of `rows` rows on which every value from `low` to `high` fits:
// the step is 1, 2, 3, 4, 5, 6 or 8 times a power of ten (at least 1, the
// values being counts), the bottom a multiple of it. It starts at 0 unless
// the values stand so high above 0 that the columns would differ by less
// than half the chart; then the bottom moves up below the lowest value, and
// the chart's legend says so.
ChartScale chartScale(double low, double high, int rows);

struct ChartColumn {
  int column = 0;  // first plot column, 0-based
  int width = 1;
  double value = 0;
  std::optional<double> mark{};  // a second level, shown as "■" above the column
};

struct ColumnChart {
  int rows = 10;
  int width = 0;
  ChartScale scale;
  std::vector<ChartColumn> columns;
  std::optional<double> reference{};
  std::optional<std::pair<double, double>> band{};
};

// The plot, top row first, each row `width` bytes.
std::vector<Bytes> plotRows(const ColumnChart& chart);

// The half rows a value fills on the scale (0 .. 2 * rows).
int halfRows(double value, const ChartScale& scale, int rows);
// The row (0 = lowest) a level falls in, or -1 below the chart, rows above it.
int levelRow(double level, const ChartScale& scale);

}  // namespace lotto49
