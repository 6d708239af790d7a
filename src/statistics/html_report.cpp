/*
 * Builds the whole statistics page as one HTML string from figures computed beforehand; nothing is
 * written to disk here. htmlReport decides which sections appear and joins them in page order. A
 * section function sets its counts beside the band of chance, which it either gets from
 * binomialCount or receives ready-made in a Comparison or PatternRow, and passes both to an SVG
 * chart, a table or both. The pieces are plainly concatenated, so every section has to close the
 * tags it opens, on its early returns too. Sections share no state, only the constants and
 * helpers.
 */
#include "statistics/html_report.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "statistics/chance.h"
#include "statistics/column_chart.h"
#include "statistics/german_numbers.h"
#include "statistics/number_pages.h"
#include "statistics/pattern_pages.h"
#include "text/html_text.h"

namespace lotto49 {

namespace {

// In SVG units, with y growing downwards: the plot spans y = 12 (top of the scale) to y = 212
// (value 0). The 48 units on the left hold the tick labels and the rotated axis title.
constexpr double kPlotTop = 12;
constexpr double kPlotHeight = 200;
constexpr double kPlotLeft = 48;
// Must stay even: the grid loop goes up in twos and has to end exactly on the top line of the
// scale.
constexpr int kAxisRows = 10;

// Callers fill this by position (label, value, mark, outside), so a reordered or inserted field
// changes what they set.
struct Column {
  std::string label;
  int value = 0;
  // A second level for the same column, such as the longest gap or an expectation; whole numbers
  // only, so a fractional mean is rounded before it gets here.
  std::optional<int> mark{};
  // Decided by the caller and used here only to pick the CSS class: the frequency chart means
  // outside the band, the gap chart means a gap of at least rareGap().
  bool outside = false;
};

// Callers use designated initialisers, which must follow the declaration order of these fields.
struct SvgColumnChart {
  std::string id;
  // Used as the attribute's name, not its value, so it has to be a valid one such as "data-count".
  std::string what;  // the meaning of a column's value, for its data attribute
  std::vector<Column> columns;
  // Distance from the start of one column to the start of the next, the space between them
  // included.
  double pitch = 14;
  std::optional<double> expected{};
  std::optional<std::pair<double, double>> band{};
  std::string markWhat = "data-longest";  // the meaning of a mark's value
  std::string xTitle{};                   // what the columns are
  std::string yTitle{};                   // what their height counts
  // The legend below the chart: the swatch's class and its meaning.
  std::vector<std::pair<std::string, std::string>> legend{};
};

// Columns from 0 on a round scale, the band and the expectation behind them.
std::string columnChartSvg(const SvgColumnChart& chart) {
  // The scale has to reach the highest thing drawn, not just the highest column: expectation,
  // upper band limit and marks count as well, otherwise they would be drawn above the plot.
  double highest = chart.expected.value_or(0);
  if (chart.band) highest = std::max(highest, chart.band->second);
  for (const Column& c : chart.columns)
    highest = std::max({highest, static_cast<double>(c.value), c.mark ? *c.mark + 0.0 : 0.0});
  // With a low value of 0 chartScale never raises the bottom, so scale.bottom is 0 and can be left
  // out of the formulas below. For a highest value of 174 the step is 20, since 10 rows of 10
  // reach only 100.
  const ChartScale scale = chartScale(0, highest, kAxisRows);
  const double top = scale.step * kAxisRows;
  // Maps a value to its y coordinate. With a top of 200, the value 174 gives 212 - 174 / 200 * 200
  // = 38, and 0 gives 212. The step is at least 1, so `top` is at least 10 and the division holds
  // even when all counts are 0.
  const auto y = [&](double value) { return kPlotTop + kPlotHeight - value / top * kPlotHeight; };
  const double width = chart.pitch * static_cast<double>(chart.columns.size());
  // The other 30 % of the pitch is split evenly on both sides of the bar: a pitch of 14 gives a
  // bar of 9.8 with 2.1 free to its left and right.
  const double barWidth = chart.pitch * 0.7;

  // The 50 units below the plot take the column labels (16 below the axis) and the title of the x
  // axis (4 above the lower edge).
  const double height = kPlotTop + kPlotHeight + 50;
  std::string svg =
      "<figure class=\"chart-figure\">\n<svg" + htmlAttribute("id", chart.id) +
      htmlAttribute("class", "chart") + htmlAttribute("width", svgNumber(kPlotLeft + width + 10)) +
      htmlAttribute("height", svgNumber(height)) +
      htmlAttribute("viewBox", "0 0 " + svgNumber(kPlotLeft + width + 10) + " " + svgNumber(height)) +
      " role=\"img\">\n";
  svg += "<text class=\"axis-title\"" + htmlAttribute("x", svgNumber(kPlotLeft + width / 2)) +
         htmlAttribute("y", svgNumber(height - 4)) + ">" + htmlEscaped(chart.xTitle) + "</text>\n";
  svg +=
      "<text class=\"axis-title\"" +
      htmlAttribute("transform", "translate(11," + svgNumber(kPlotTop + kPlotHeight / 2) + ") rotate(-90)") +
      ">" + htmlEscaped(chart.yTitle) + "</text>\n";
  // Every second row gets a line and a label, six in all with the one at 0. The steps are whole
  // numbers, so rounding the label loses nothing.
  for (int row = 0; row <= kAxisRows; row += 2) {
    const double value = scale.step * row;
    svg += "<line class=\"grid\"" + htmlAttribute("x1", svgNumber(kPlotLeft)) +
           htmlAttribute("x2", svgNumber(kPlotLeft + width)) + htmlAttribute("y1", svgNumber(y(value))) +
           htmlAttribute("y2", svgNumber(y(value))) + "/>";
    svg += "<text class=\"tick\"" + htmlAttribute("x", svgNumber(kPlotLeft - 6)) +
           htmlAttribute("y", svgNumber(y(value) + 4)) + ">" + groupedInt(std::llround(value)) + "</text>\n";
  }
  // SVG paints in document order, so the band has to come before the columns to lie behind them.
  // The upper limit has the smaller y, hence it gives the rectangle's top edge and the height is
  // y(low) - y(high).
  if (chart.band) {
    svg += "<rect class=\"band\"" + htmlAttribute("x", svgNumber(kPlotLeft)) +
           htmlAttribute("y", svgNumber(y(chart.band->second))) + htmlAttribute("width", svgNumber(width)) +
           htmlAttribute("height", svgNumber(y(chart.band->first) - y(chart.band->second))) +
           htmlAttribute("data-low", std::to_string(std::llround(chart.band->first))) +
           htmlAttribute("data-high", std::to_string(std::llround(chart.band->second))) + "/>\n";
  }
  for (std::size_t i = 0; i < chart.columns.size(); ++i) {
    const Column& c = chart.columns[i];
    const double x = kPlotLeft + chart.pitch * static_cast<double>(i) + (chart.pitch - barWidth) / 2;
    // The bar hangs from y(value) down to y(0), so values must not be negative: the height would
    // be negative too. The data attributes carry the plain figures, while the title element shows
    // the grouped number.
    svg += "<rect class=\"" + std::string(c.outside ? "bar outside" : "bar") + "\"" +
           htmlAttribute("data-label", c.label) + htmlAttribute(chart.what, std::to_string(c.value)) +
           htmlAttribute("x", svgNumber(x)) + htmlAttribute("y", svgNumber(y(c.value))) +
           htmlAttribute("width", svgNumber(barWidth)) +
           htmlAttribute("height", svgNumber(y(0) - y(c.value))) + "><title>" + htmlEscaped(c.label) + ": " +
           groupedInt(c.value) + "</title></rect>\n";
    // Follows its own bar so that it stays visible where it crosses it. The strip is 3 high and
    // moved up by 1.5, which centres it on the level, and it sticks out by 1 on either side of the
    // bar.
    if (c.mark) {
      svg += "<rect class=\"mark\"" + htmlAttribute("data-label", c.label) +
             htmlAttribute(chart.markWhat, std::to_string(*c.mark)) + htmlAttribute("x", svgNumber(x - 1)) +
             htmlAttribute("y", svgNumber(y(*c.mark) - 1.5)) +
             htmlAttribute("width", svgNumber(barWidth + 2)) + htmlAttribute("height", "3") + "/>\n";
    }
    svg += "<text class=\"label\"" + htmlAttribute("x", svgNumber(x + barWidth / 2)) +
           htmlAttribute("y", svgNumber(y(0) + 16)) + ">" + htmlEscaped(c.label) + "</text>\n";
  }
  // Drawn after all columns, so the line runs across them instead of vanishing behind the tall
  // ones.
  if (chart.expected) {
    svg += "<line class=\"expected\"" + htmlAttribute("x1", svgNumber(kPlotLeft)) +
           htmlAttribute("x2", svgNumber(kPlotLeft + width)) +
           htmlAttribute("y1", svgNumber(y(*chart.expected))) +
           htmlAttribute("y2", svgNumber(y(*chart.expected))) +
           htmlAttribute("data-value", svgNumber(*chart.expected)) + "/>\n";
  }
  // The base line comes last and covers the lower edges of the bars.
  svg += "<line class=\"axis\"" + htmlAttribute("x1", svgNumber(kPlotLeft)) +
         htmlAttribute("x2", svgNumber(kPlotLeft + width)) + htmlAttribute("y1", svgNumber(y(0))) +
         htmlAttribute("y2", svgNumber(y(0))) + "/>\n</svg>\n";
  return svg + htmlLegend(chart.legend) + "</figure>\n";
}

std::string numberLabel(int n) { return std::to_string(n); }

// One binomial band serves all 49 numbers, because each has the same chance in a draw. htmlReport
// calls this only when there is at least one draw.
std::string frequencySection(const NumberStatistics& s) {
  const ChanceCount chance = binomialCount(s.draws(), kNumberChance);
  SvgColumnChart chart{.id = "haeufigkeit-chart", .what = "data-count", .columns = {}};
  int outside = 0;
  for (int n = 1; n <= 49; ++n) {
    // The array is indexed by the number itself, so slot 0 is not read.
    const int count = s.count[static_cast<std::size_t>(n)];
    chart.columns.push_back({numberLabel(n), count, std::nullopt, !chance.inside(count)});
    outside += chance.inside(count) ? 0 : 1;
  }
  chart.expected = chance.mean;
  chart.band = std::make_pair(static_cast<double>(chance.low), static_cast<double>(chance.high));
  chart.xTitle = "Gewinnzahl";
  chart.yTitle = "Ziehungen mit der Zahl";
  chart.legend = {{"s-bar", "Anzahl"},
                  {"s-outside", "außerhalb des Bandes"},
                  {"s-band", "95%-Band des Zufalls"},
                  {"s-expected", "Erwartung"}};
  // The count of numbers outside is set against 49 * chance.outside, the mean that chance alone
  // gives. Means add up even for dependent counts, so this holds although six numbers are drawn
  // together. The observed count sits in a span with its own id, where it can be found without
  // parsing the sentence.
  return "<section id=\"haeufigkeit\">\n<h2>Häufigkeit der Gewinnzahlen</h2>\n<p>Wie oft jede Zahl unter den "
         "sechs "
         "Gewinnzahlen der neuesten " +
         counted(s.draws(), "Ziehung", "Ziehungen") + " (Ziehung " + groupedInt(s.firstRow) + " bis " +
         groupedInt(s.lastRow) + ") war, ohne Zusatzzahl. Erwartung je Zahl " + decimal(chance.mean, 1) +
         ", 95%-Band des Zufalls " + groupedInt(chance.low) + " bis " + groupedInt(chance.high) +
         " (grau). Außerhalb des Bandes (rot): <span id=\"haeufigkeit-aussen\">" + std::to_string(outside) +
         "</span> " + (outside == 1 ? "Zahl" : "Zahlen") + "; der Zufall allein gibt im Mittel " +
         decimal(49 * chance.outside, 1) + ".</p>\n" + columnChartSvg(chart) + "</section>\n";
}

std::string gapSection(const NumberStatistics& s) {
  SvgColumnChart chart{.id = "luecken-chart", .what = "data-gap", .columns = {}};
  for (int n = 1; n <= 49; ++n) {
    const auto i = static_cast<std::size_t>(n);
    // The bar is the current gap and the mark the longest one. There is no band here, so the
    // "outside" colour stands for a gap that has reached rareGap().
    chart.columns.push_back({numberLabel(n), s.currentGap[i], s.longestGap[i], s.currentGap[i] >= rareGap()});
  }
  chart.expected = meanGap();
  chart.xTitle = "Gewinnzahl";
  chart.yTitle = "Ziehungen";
  chart.legend = {{"s-bar", "aktuelle Lücke"},
                  {"s-outside", "ab " + std::to_string(rareGap()) + " Ziehungen"},
                  {"s-mark", "längste Lücke"},
                  {"s-expected", "Mittel nach Zufall"}};
  return "<section id=\"luecken\">\n<h2>Lücken</h2>\n<p>Säule: Ziehungen seit dem letzten Treffer; Strich: "
         "die "
         "längste Lücke im Bereich. Nach Zufall im Mittel " +
         decimal(meanGap(), 1) + " Ziehungen (Linie); ab " + std::to_string(rareGap()) +
         " Ziehungen (rot) hat eine Zahl unter 5 % Chance.</p>\n" + columnChartSvg(chart) + "</section>\n";
}

std::string superzahlSection(const NumberStatistics& s) {
  std::string out = "<section id=\"superzahl\">\n<h2>Superzahl</h2>\n";
  // Checked apart from the draws as a whole: a range can have draws and yet none with a known
  // Superzahl. This return closes the section itself.
  if (s.superzahlDraws == 0)
    return out + "<p>Keine Ziehung des Bereichs hat eine bekannte Superzahl.</p>\n</section>\n";
  // Ten digits, equally likely, give 0.1 each. The trials are only the draws whose digit is known;
  // with all draws the expectation would be too high.
  const ChanceCount chance = binomialCount(s.superzahlDraws, 0.1);
  // Ten columns at the default pitch would make a chart only 140 wide; 48 makes it 480.
  SvgColumnChart chart{.id = "superzahl-chart", .what = "data-count", .columns = {}, .pitch = 48};
  for (int digit = 0; digit < 10; ++digit) {
    const int count = s.superzahlCount[static_cast<std::size_t>(digit)];
    chart.columns.push_back({std::to_string(digit), count, std::nullopt, !chance.inside(count)});
  }
  chart.expected = chance.mean;
  chart.band = std::make_pair(static_cast<double>(chance.low), static_cast<double>(chance.high));
  chart.xTitle = "Superzahl";
  chart.yTitle = "Ziehungen";
  chart.legend = {{"s-bar", "Anzahl"},
                  {"s-outside", "außerhalb des Bandes"},
                  {"s-band", "95%-Band des Zufalls"},
                  {"s-expected", "Erwartung"}};
  return out + "<p>" + counted(s.superzahlDraws, "Ziehung", "Ziehungen") +
         " des Bereichs mit bekannter Superzahl; Erwartung je "
         "Ziffer " +
         decimal(chance.mean, 1) + ", 95%-Band " + groupedInt(chance.low) + " bis " +
         groupedInt(chance.high) + ".</p>\n" + columnChartSvg(chart) + "</section>\n";
}

// The caller chooses the id, which has to be unique on the page. Rows keep the order they are
// given in.
std::string comparisonTable(const std::string& id, const std::string& firstColumn,
                            const std::vector<Comparison>& rows) {
  std::string out = "<table" + htmlAttribute("id", id) + ">\n<tr><th>" + htmlEscaped(firstColumn) +
                    "</th><th>beobachtet</th><th>erwartet</th><th>95%-Band</th><th>z</th></tr>\n";
  for (const Comparison& c : rows) {
    // Labels go through toUtf8 first and are escaped afterwards, so the escaping works on the text
    // the page really contains. A count that cannot vary shows a z of 0, as zScore defines it.
    out += std::string(c.outside() ? "<tr class=\"outside\">" : "<tr>") + "<td>" +
           htmlEscaped(toUtf8(c.label)) + "</td><td>" + groupedInt(c.observed) + "</td><td>" +
           decimal(c.chance.mean, 2) + "</td><td>" + groupedInt(c.chance.low) + " – " +
           groupedInt(c.chance.high) + "</td><td>" + signedDecimal(c.chance.zScore(c.observed), 1) +
           "</td></tr>\n";
  }
  return out + "</table>\n";
}

// All groups of one size are equally likely, so a single ChanceCount judges every row.
std::string groupTable(const std::vector<NumberGroupCount>& groups, int size, const ChanceCount& chance) {
  std::string out = "<table>\n<tr><th>Zahlen</th><th>beobachtet</th><th>z</th></tr>\n";
  for (const NumberGroupCount& g : groups) {
    std::string numbers;
    // Reads only the first `size` entries of g.numbers, so pairs and triples can share the type.
    for (int i = 0; i < size; ++i)
      numbers += (i == 0 ? "" : " ") + std::to_string(g.numbers[static_cast<std::size_t>(i)]);
    out += std::string(chance.inside(g.draws) ? "<tr>" : "<tr class=\"outside\">") + "<td>" + numbers +
           "</td><td>" + groupedInt(g.draws) + "</td><td>" + signedDecimal(chance.zScore(g.draws), 1) +
           "</td></tr>\n";
  }
  return out + "</table>\n";
}

// Serves pairs and triples: a size of 2 means pairs, and any other size is worded as triples.
std::string groupSection(const std::vector<NumberGroupCount>& counts, int size, int draws) {
  const bool pairs = size == 2;
  const std::string id = pairs ? "paare" : "drillinge";
  std::string out = "<section id=\"" + id + "\">\n<h2>" + (pairs ? "Paare" : "Drillinge") + "</h2>\n";
  if (draws <= 0 || counts.empty()) return out + "<p>Im Bereich ist keine Ziehung.</p>\n</section>\n";
  const double p = groupChance(size);
  const ChanceCount chance = binomialCount(draws, p);
  // Taken from the list itself, so `counts` must hold every possible group, also those never
  // drawn: 1,176 pairs or 18,424 triples. A shortened list would falsify the number outside, its
  // expectation and the bands of the extremes.
  const auto groups = static_cast<int>(counts.size());
  int outside = 0;
  for (const NumberGroupCount& g : counts) outside += chance.inside(g.draws) ? 0 : 1;
  // The band of a single group does not suit the most or least frequent of many: among 1,176 pairs
  // some fall outside their own band by chance alone. These two bands are for the extreme itself,
  // the flag choosing the highest (true) or the lowest.
  const ExtremeBand most = extremeBand(draws, p, groups, true);
  const ExtremeBand least = extremeBand(draws, p, groups, false);
  const GroupExtremes e = groupExtremes(counts, 10);
  out += "<p>Jede der " + groupedInt(groups) + (pairs ? " Paare" : " Drillinge") + " kommt je Ziehung mit " +
         decimal(100 * p, 2) + " % Chance: Erwartung " + decimal(chance.mean, 1) + ", 95%-Band " +
         groupedInt(chance.low) + " bis " + groupedInt(chance.high) + ". Außerhalb: <span id=\"" + id +
         "-aussen\">" + groupedInt(outside) + "</span>, nach Zufall im Mittel " +
         decimal(groups * chance.outside, 1) + ". Das häufigste liegt nach Zufall zu 95 % bei " +
         groupedInt(most.low) + " bis " + groupedInt(most.high) + ", das seltenste bei " +
         groupedInt(least.low) + " bis " + groupedInt(least.high) +
         " (als unabhängig gerechnet).</p>\n<h3>Am häufigsten</h3>\n" + groupTable(e.most, size, chance) +
         "<h3>Am seltensten</h3>\n" + groupTable(e.least, size, chance);
  return out + "</section>\n";
}

std::string patternSection(Pattern pattern, const PatternCounts& counts) {
  // The id comes from the enum's numeric value, so reordering Pattern changes the anchors on the
  // page. The chart and the table derive their ids from it.
  std::string id = "muster-" + std::to_string(static_cast<int>(pattern));
  const std::string name = patternName(pattern);
  std::string out = "<section" + htmlAttribute("id", id) + ">\n<h3>" + htmlEscaped(name) + "</h3>\n";
  // The number of usable draws depends on the pattern, so it is asked for each one and may be 0
  // although the range has draws.
  const int draws = patternDraws(pattern, counts);
  if (draws <= 0)
    return out + "<p>Im Bereich ist keine Ziehung, die sich hier zählen lässt.</p>\n</section>\n";
  const std::vector<PatternRow> rows = patternRows(pattern, counts);
  // Each value has its own expectation, so no common line or band is set; the mark of each column
  // carries it, under the name data-expected.
  SvgColumnChart chart{
      .id = id + "-chart", .what = "data-count", .columns = {}, .pitch = 40, .markWhat = "data-expected"};
  std::vector<Comparison> table;
  // The chart gets the short column label and the mean rounded to a whole number, such as 12.6 as
  // 13. The table below takes the full label and shows the mean with two decimals.
  for (const PatternRow& r : rows) {
    chart.columns.push_back(
        {r.columnLabel, r.observed, static_cast<int>(std::lround(r.chance.mean)), r.outside()});
    table.push_back({.label = r.label, .observed = r.observed, .chance = r.chance});
  }
  out += "<p>" + htmlEscaped(patternQuestion(pattern)) + ", " + counted(draws, "Ziehung", "Ziehungen") +
         "; Strich: Erwartung nach der genauen Verteilung aller 13.983.816 Reihen.</p>\n";
  return out + columnChartSvg(chart) + comparisonTable(id + "-tabelle", "Wert", table) + "</section>\n";
}

// Pairs and triples are sections of their own; the patterns are nested in one common section, in
// the order of kPatterns.
std::string patternSections(const HtmlReport& r) {
  std::string out =
      groupSection(r.pairs, 2, r.patterns.draws()) + groupSection(r.triples, 3, r.patterns.draws());
  out += "<section id=\"muster\">\n<h2>Muster der Ziehungen</h2>\n";
  for (const Pattern p : kPatterns) out += patternSection(p, r.patterns);
  return out + "</section>\n";
}

// Per row the band of chance and the observed count in standard deviations
// from the expectation, on a scale of -4 .. +4.
std::string deviationSvg(const std::vector<Comparison>& rows) {
  constexpr double kLabel = 170;
  constexpr double kPerDeviation = 50;
  constexpr double kRow = 22;
  // The labels take the first 170 units and each side of the scale 4 * 50 = 200, which puts z = 0
  // at x = 370 and the ends at 170 and 570.
  const double centre = kLabel + 4 * kPerDeviation;
  // 20 units above the rows for the scale's figures and 24 below them for the title.
  const double height = kRow * static_cast<double>(rows.size()) + 44;
  // Values beyond the scale stop at its edge: z = 5.2 is drawn at 570 like z = 4. The data-z
  // attribute keeps the real value.
  const auto x = [&](double z) { return centre + std::clamp(z, -4.0, 4.0) * kPerDeviation; };
  std::string svg = "<figure class=\"chart-figure\">\n<svg id=\"abweichung-chart\" class=\"chart\"" +
                    htmlAttribute("width", svgNumber(kLabel + 8 * kPerDeviation + 20)) +
                    htmlAttribute("height", svgNumber(height)) + " role=\"img\">\n";
  svg += "<text class=\"axis-title\"" + htmlAttribute("x", svgNumber(centre)) +
         htmlAttribute("y", svgNumber(height - 4)) +
         ">Abweichung vom Erwarteten in Standardabweichungen (z)</text>\n";
  for (int d = -4; d <= 4; ++d) {
    svg += "<text class=\"tick\"" + htmlAttribute("x", svgNumber(x(d) + 4)) + htmlAttribute("y", "12") + ">" +
           (d > 0 ? "+" : "") + std::to_string(d) + "</text>";
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Comparison& c = rows[i];
    const double top = 20 + kRow * static_cast<double>(i);
    svg += "<text class=\"row-label\"" + htmlAttribute("x", "0") + htmlAttribute("y", svgNumber(top + 14)) +
           ">" + htmlEscaped(toUtf8(c.label)) + "</text>\n";
    // A count that cannot vary has no scale in deviations, and the band limits below would divide
    // by 0. Its label is already written, so the row stays, without bars.
    if (c.chance.deviation <= 0) continue;
    // The band is carried over limit by limit because it need not lie evenly around the mean.
    // Binomial(3, 1/10) has mean 0.3, deviation 0.52 and band 0 to 2, which gives -0.58 to +3.27.
    const double low = (static_cast<double>(c.chance.low) - c.chance.mean) / c.chance.deviation;
    const double high = (static_cast<double>(c.chance.high) - c.chance.mean) / c.chance.deviation;
    const double z = c.chance.zScore(c.observed);
    // At least 1 wide, so a band whose two limits meet can still be seen.
    svg += "<rect class=\"band\"" + htmlAttribute("x", svgNumber(x(low))) +
           htmlAttribute("y", svgNumber(top + 2)) +
           htmlAttribute("width", svgNumber(std::max(x(high) - x(low), 1.0))) +
           htmlAttribute("height", svgNumber(kRow - 4)) + "/>";
    // The bar runs from the centre to z on either side, and a rectangle needs its left edge: z =
    // -1.2 starts at 310 and is 60 wide, z = 2 starts at 370 and is 100 wide. The minimum width of
    // 1 keeps z = 0 visible. The colour follows the band, not a fixed limit of z.
    svg += "<rect class=\"" + std::string(c.outside() ? "bar outside" : "bar") + "\"" +
           htmlAttribute("data-z", svgNumber(z)) + htmlAttribute("x", svgNumber(std::min(x(z), centre))) +
           htmlAttribute("y", svgNumber(top + 6)) +
           htmlAttribute("width", svgNumber(std::max(std::fabs(x(z) - centre), 1.0))) +
           htmlAttribute("height", svgNumber(kRow - 12)) + "/>\n";
  }
  svg += "<line class=\"expected\"" + htmlAttribute("x1", svgNumber(centre)) +
         htmlAttribute("x2", svgNumber(centre)) + htmlAttribute("y1", "16") +
         htmlAttribute("y2", svgNumber(height - 20)) + "/>\n</svg>\n";
  return svg +
         htmlLegend({{"s-bar", "Abweichung"},
                     {"s-outside", "außerhalb des Bandes"},
                     {"s-band", "95%-Band des Zufalls"},
                     {"s-expected", "Erwartung (0)"}}) +
         "</figure>\n";
}

// The comparisons arrive ready-made in the summary; this only words and arranges them. The header
// supplies the stored settings and the ticket digit named in the text.
std::string backtestSection(const BacktestHeader& h, const BacktestSummary& s) {
  std::string out =
      std::string("<section id=\"rueckblick\">\n<h2>Rückblick</h2>\n<p>Die ") +
      (s.steps == 1 ? "neueste " : "neuesten ") + counted(s.steps, "Ziehung", "Ziehungen") + " (Ziehung " +
      groupedInt(s.firstDrawRow) + " bis " + groupedInt(s.lastDrawRow) +
      "), jede mit der Historie davor nachgerechnet, wie Menü 1 sie an jenem Tag mit den Werten aus "
      "parmab.dat gerechnet hätte: " +
      counted(s.games, "Spiel", "Spiele") + " (REDUKTIONSFEHLER " + std::to_string(h.stored.reductionError) +
      ", SPIELE " + std::to_string(h.stored.gameCount) + ", KOMBINATION 6 bis " +
      std::to_string(h.stored.smallestCombination) +
      "). Erwartet wird, was ebenso viele Zufallsspiele ergäben; im 95%-Band ist ein Unterschied "
      "durch Zufall erklärt (rot: außerhalb).</p>\n";
  out += "<h3>Treffer je Spiel</h3>\n" + comparisonTable("treffer", "Treffer", s.hits);
  // The two sets of classes apply to different draws, so each table appears only if its kind
  // occurred and names its own number of draws.
  if (s.supplementarySteps > 0) {
    out += "<h3>Gewinnklassen mit Zusatzzahl (" + counted(s.supplementarySteps, "Ziehung", "Ziehungen") +
           ")</h3>\n" + comparisonTable("klassen-zusatzzahl", "Klasse", s.supplementaryClasses);
  }
  if (s.superzahlSteps > 0) {
    // A copy, because the row for the matching digit is added for this table only and the summary
    // is const.
    std::vector<Comparison> rows = s.superzahlClasses;
    rows.push_back(s.superzahlMatches);
    out += "<h3>Gewinnklassen mit Superzahl (" + counted(s.superzahlSteps, "Ziehung", "Ziehungen") +
           ", Endziffer " + (h.ticketDigit ? std::to_string(*h.ticketDigit) : std::string("?")) + ")</h3>\n" +
           comparisonTable("klassen-superzahl", "Klasse", rows);
  }
  out += "<h3>Reduktion</h3>\n<p>Zahlen der nächsten Ziehung unter den reduzierten Zahlen (im Mittel " +
         decimal(s.meanRemoved, 1) + " je Schritt), gegen einen Zufallssatz gleicher Größe.</p>\n" +
         comparisonTable("reduktion", "Anspruch", {s.removedNumbers, s.claimHeld});
  // The chart gathers the rows of hits, digit and reduction but not those of the winning classes.
  // The digit's row is left out when no draw had one, as in the tables above.
  std::vector<Comparison> rows = s.hits;
  if (s.superzahlSteps > 0) rows.push_back(s.superzahlMatches);
  rows.push_back(s.removedNumbers);
  rows.push_back(s.claimHeld);
  out += "<h3>Abweichung vom Zufall in Standardabweichungen</h3>\n" + deviationSvg(rows) + "</section>\n";
  return out;
}

}  // namespace

// htmlPageStart opens the document and the last line closes body and html, so every section has to
// be appended in between.
std::string htmlReport(const HtmlReport& r) {
  std::string out =
      htmlPageStart("lotto49 – Statistik und Rückblick" + (r.drawName.empty() ? "" : " – " + r.drawName));
  out += "<h1>Statistik und Rückblick" + (r.drawName.empty() ? "" : " – " + htmlEscaped(r.drawName)) +
         "</h1>\n<p class=\"meta\">Erstellt am " + formatDate(r.created) + " um " + formatTime(r.created) +
         " aus " + htmlEscaped(r.evaluationFileName) + " (" + counted(r.drawCount, "Ziehung", "Ziehungen") +
         ").</p>\n";
  // The sections on numbers and patterns need at least one draw; for an empty evaluation file a
  // single sentence replaces them all.
  if (r.numbers.draws() <= 0) {
    out += "<p>Die Auswertedatei enthält keine Ziehung.</p>\n";
  } else {
    out += frequencySection(r.numbers) + gapSection(r.numbers) + superzahlSection(r.numbers) +
           patternSections(r);
  }
  // Both parts are needed, since the text takes the settings from the header and the results from
  // the summary. If either is absent, a section with the same id says that no backtest was run, so
  // the anchor exists in both cases.
  if (r.backtest && r.backtestHeader) {
    out += backtestSection(*r.backtestHeader, *r.backtest);
    // The comparisons in euros and with popular games are optional additions to the backtest:
    // without one they do not appear, even if they are set.
    if (r.euros && r.euros->steps > 0) out += backtestEuroHtml(*r.euros);
    if (r.popular) out += popularComparisonHtml(*r.popular);
  } else {
    out +=
        "<section id=\"rueckblick\">\n<h2>Rückblick</h2>\n<p>Bei diesem Besuch von Menü 7 wurde kein "
        "Rückblick gerechnet (Taste R).</p>\n</section>\n";
  }
  return out + "</body>\n</html>\n";
}

}  // namespace lotto49
