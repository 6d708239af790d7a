/*
 * Turns the counted statistics of a range of draws into three text pages: how often each number
 * came, how long it has been missing, and how the Superzahl digits are spread. Each page first
 * sets the counts against what chance would give, then builds a ColumnChart that chartWithAxis
 * renders with axis and legend, and puts labels below it. Chart and labels are made separately and
 * line up only because they share kPlotColumn and the same column widths. What stands out is
 * highlighted, and repeated in print-only lines with stars for paper.
 */
#include "statistics/number_pages.h"

#include <algorithm>
#include <cmath>

#include "statistics/chance.h"
#include "statistics/german_numbers.h"
#include "text/glyphs.h"

namespace lotto49 {

namespace {

// The pages also size their legends by this and write entries up to index 11, so it cannot go
// below 12 without moving those.
constexpr int kChartRows = 13;
// Counted from 1. It must match the 8 characters chartWithAxis puts before the plot: five for the
// value, a blank, the axis and a blank.
constexpr int kPlotColumn = 9;                        // first screen column of the plot
constexpr char kAxisTick = static_cast<char>(180);    // ┤
constexpr char kAxisCorner = static_cast<char>(192);  // └

// The 49 numbers in seven groups of seven, as on a ticket, a blank between groups.
int numberColumn(int number) { return (number - 1) / 7 * 8 + (number - 1) % 7; }
// Seven groups of seven and a blank, less the blank after the last group: 55 columns, and number
// 49 falls on the last, index 54.
constexpr int kNumbersWidth = 7 * 8 - 1;

// Only lengthens: text already wider than `width` is returned whole.
Bytes padded(Bytes text, std::size_t width) {
  text.resize(std::max(text.size(), width), ' ');
  return text;
}

PageLine plain(const std::string& utf8) { return PageLine{cp437FromUtf8(utf8)}; }

// The newest draws of the range after their article, which a single draw
// changes in the dative: "IN DEN NEUESTEN 100 ZIEHUNGEN (ZIEHUNG 502 BIS 601)",
// "IN DER NEUESTEN 1 ZIEHUNG (ZIEHUNG 601 BIS 601)".
std::string rangeText(const NumberStatistics& s, const char* pluralArticle, const char* singularArticle) {
  return std::string(s.draws() == 1 ? singularArticle : pluralArticle) + " NEUESTEN " +
         counted(s.draws(), "ZIEHUNG", "ZIEHUNGEN") + " (ZIEHUNG " + groupedInt(s.firstRow) + " BIS " +
         groupedInt(s.lastRow) + ")";
}

StatisticsPage noDrawsPage(Bytes title) {
  return StatisticsPage{std::move(title), {plain(" DIE AUSWERTEDATEI ENTHÄLT KEINE ZIEHUNG.")}};
}

// A printed line with "*" under every emphasised column of `line`, for
// paper, which shows no highlight; empty when nothing is emphasised.
PageLine marksBelow(const PageLine& line) {
  // Callers take an empty text as "no line to add".
  if (line.emphasis.empty()) return PageLine{};
  Bytes marks(line.text.size(), ' ');
  for (const auto& [column, length] : line.emphasis) {
    // Emphasis columns count from 1 and the bytes from 0, hence the c - 1 below; a span that runs
    // past the end of the text is cut off.
    for (int c = column; c < column + length && c <= static_cast<int>(marks.size()); ++c) {
      marks[static_cast<std::size_t>(c - 1)] = '*';
    }
  }
  return PageLine{.text = marks, .printOnly = true};
}

// The numbers named on paper, "* 3, 17, 22", in lines of at most 80
// characters after `lead`.
std::vector<PageLine> namedOnPaper(const std::string& lead, const std::array<bool, 50>& marked) {
  std::vector<PageLine> lines;
  std::string text = lead;
  bool first = true;
  for (int n = 1; n <= 49; ++n) {
    if (!marked[static_cast<std::size_t>(n)]) continue;
    const std::string item = (first ? "" : ", ") + std::to_string(n);
    // Stopping at 78 leaves room for the comma that ends a broken line. Sizes are UTF-8 bytes, so
    // an umlaut in `lead` would count twice and break the line early.
    if (text.size() + item.size() > 78) {
      lines.push_back(PageLine{.text = cp437FromUtf8(text + ","), .printOnly = true});
      // Starts with the bare number, not with `item`, whose comma already closed the line above.
      text = "   " + std::to_string(n);
    } else {
      text += item;
    }
    first = false;
  }
  // `first` is still true when no number was marked; then the lead is not printed either.
  if (!first) lines.push_back(PageLine{.text = cp437FromUtf8(text), .printOnly = true});
  return lines;
}

// The tens and units of every number below its column; numbers in
// `emphasised` are shown in the highlight pair, and marked on paper.
std::vector<PageLine> numberLabels(const std::array<bool, 50>& emphasised) {
  // The blanks for the axis come first, so that indexes here are screen columns less one.
  PageLine tens{Bytes(kPlotColumn - 1 + kNumbersWidth, ' ')};
  PageLine units = tens;
  for (int n = 1; n <= 49; ++n) {
    const int column = kPlotColumn - 1 + numberColumn(n);
    const auto at = static_cast<std::size_t>(column);
    // Numbers below 10 get a 0 as their tens. Number 23 puts 2 above 3 at index 33: 8 for the
    // axis, 24 for three full groups and 1 within its group.
    tens.text[at] = static_cast<char>('0' + n / 10);
    units.text[at] = static_cast<char>('0' + n % 10);
    if (emphasised[static_cast<std::size_t>(n)]) {
      tens.emphasis.emplace_back(column + 1, 1);
      units.emphasis.emplace_back(column + 1, 1);
    }
  }
  std::vector<PageLine> lines{tens, units};
  // One row of stars below the units serves both rows, as they are emphasised in the same columns.
  if (PageLine marks = marksBelow(units); !marks.text.empty()) lines.push_back(marks);
  return lines;
}

// The first number with the largest (or smallest) value.
int extremeNumber(const std::array<int, 50>& values, bool largest) {
  int best = 1;
  for (int n = 2; n <= 49; ++n) {
    const int v = values[static_cast<std::size_t>(n)];
    const int b = values[static_cast<std::size_t>(best)];
    if (largest ? v > b : v < b) best = n;
  }
  return best;
}

void append(std::vector<PageLine>& lines, const std::vector<PageLine>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

}  // namespace

// The mean number of misses before a hit when each draw hits with chance p is (1 - p) / p; for p =
// 6/49 that is 43/6, about 7.2.
double meanGap() { return (1 - kNumberChance) / kNumberChance; }

// The shortest run of misses with a chance below 5 %. For a hit chance of 6/49, 22 misses still
// have 5.7 % and 23 have just under 5 %, so the result is 23.
int rareGap() {
  int g = 1;
  while (std::pow(1 - kNumberChance, g) >= 0.05) ++g;
  return g;
}

// `legend` goes row by row from the top: an empty entry leaves its row without text, and entries
// beyond the plot's rows are dropped. `legendColumn` counts from 1 and must lie to the right of
// the plot, since the padding does not shorten a row.
std::vector<PageLine> chartWithAxis(const ColumnChart& chart, const std::vector<Bytes>& legend,
                                    int legendColumn) {
  std::vector<PageLine> lines;
  const std::vector<Bytes> plot = plotRows(chart);
  const int rows = static_cast<int>(plot.size());
  for (int t = 0; t < rows; ++t) {
    const int fromBottom = rows - 1 - t;
    // Every third row from the bottom gets a value; of 13 rows these are the 3rd, 6th, 9th and
    // 12th.
    const bool labelled = (fromBottom + 1) % 3 == 0;
    Bytes text;
    if (labelled) {
      // A row stands for the value it reaches up to: with bottom 0 and step 2 the third row is
      // labelled 6. The bottom value itself is on the axis line below the plot.
      const double value = chart.scale.bottom + (fromBottom + 1) * chart.scale.step;
      text = rightAligned(groupedInt(std::llround(value)), 5) + " " + std::string(1, kAxisTick);
    } else {
      text = Bytes(6, ' ') + std::string(1, glyph::kSingleVertical);
    }
    text += " " + plot[static_cast<std::size_t>(t)];
    if (static_cast<std::size_t>(t) < legend.size() && !legend[static_cast<std::size_t>(t)].empty()) {
      text = padded(text, static_cast<std::size_t>(legendColumn - 1)) + legend[static_cast<std::size_t>(t)];
    }
    lines.push_back(PageLine{text});
  }
  // The extra dash covers the blank between axis and plot, so the line ends under the plot's last
  // column.
  lines.push_back(PageLine{rightAligned(groupedInt(std::llround(chart.scale.bottom)), 5) + " " +
                           std::string(1, kAxisCorner) +
                           Bytes(static_cast<std::size_t>(chart.width) + 1, glyph::kSingleHorizontal)});
  return lines;
}

StatisticsPage frequencyPage(const NumberStatistics& s) {
  Bytes title = cp437(u8" H Ä U F I G K E I T E N  ");
  const int draws = s.draws();
  // Must come before the chance figures, which need at least one draw.
  if (draws <= 0) return noDrawsPage(title);
  const ChanceCount chance = binomialCount(draws, kNumberChance);

  std::array<bool, 50> outside{};
  int outsideCount = 0;
  // Starts from number 1, because index 0 belongs to no number; the arrays have 50 entries so that
  // a number is its own index.
  int low = s.count[1];
  int high = s.count[1];
  for (std::size_t n = 1; n <= 49; ++n) {
    outside[n] = !chance.inside(s.count[n]);
    outsideCount += outside[n] ? 1 : 0;
    low = std::min(low, s.count[n]);
    high = std::max(high, s.count[n]);
  }
  const int most = extremeNumber(s.count, true);
  const int least = extremeNumber(s.count, false);

  ColumnChart chart;
  chart.rows = kChartRows;
  chart.width = kNumbersWidth;
  // The band counts towards the scale as well as the values, so it stays in view when all the
  // numbers lie well inside it.
  chart.scale = chartScale(std::min<double>(low, static_cast<double>(chance.low)),
                           std::max<double>(high, static_cast<double>(chance.high)), kChartRows);
  chart.reference = chance.mean;
  chart.band = std::make_pair(static_cast<double>(chance.low), static_cast<double>(chance.high));
  for (int n = 1; n <= 49; ++n)
    chart.columns.push_back({numberColumn(n), 1, static_cast<double>(s.count[static_cast<std::size_t>(n)])});

  std::vector<Bytes> legend(kChartRows);
  legend[0] = cp437FromUtf8("█ ANZAHL");
  legend[1] = cp437FromUtf8("─ ERWARTUNG");
  legend[2] = cp437FromUtf8("░ 95%-BAND");
  legend[4] = "MEISTE: " + std::to_string(most);
  legend[5] = "  " + groupedInt(s.count[static_cast<std::size_t>(most)]) + " MAL";
  legend[7] = "WENIGSTE: " + std::to_string(least);
  legend[8] = "  " + groupedInt(s.count[static_cast<std::size_t>(least)]) + " MAL";
  // With an axis that starts above 0 the heights of the bars are not in proportion to the counts,
  // so the page says where it starts.
  if (chart.scale.bottom > 0) legend[10] = "ACHSE AB " + groupedInt(std::llround(chart.scale.bottom));

  StatisticsPage page{title, {}};
  page.lines.push_back(plain(" GEWINNZAHLEN " + rangeText(s, "DER", "DER")));
  page.lines.push_back(plain(" OHNE ZUSATZZAHL.  ERWARTUNG JE ZAHL " + decimal(chance.mean, 1) +
                             "   95%-BAND " + groupedInt(chance.low) + " BIS " + groupedInt(chance.high)));
  // The expected number outside is the sum of 49 equal chances. That holds although the numbers of
  // one draw depend on each other; a chance of 0.04 would give 2,0.
  page.lines.push_back(plain(" AUSSERHALB DES BANDES: " + counted(outsideCount, "ZAHL", "ZAHLEN") +
                             " (HERVORGEHOBEN), ZUFALL IM MITTEL " + decimal(49 * chance.outside, 1)));
  append(page.lines, namedOnPaper(" AUSSERHALB DES BANDES (* UNTER DER ZAHL): ", outside));
  append(page.lines, chartWithAxis(chart, legend, 66));
  append(page.lines, numberLabels(outside));
  return page;
}

StatisticsPage gapPage(const NumberStatistics& s) {
  Bytes title = cp437(u8"       L Ü C K E N        ");
  const int draws = s.draws();
  if (draws <= 0) return noDrawsPage(title);
  const int rare = rareGap();

  std::array<bool, 50> rareNow{};
  int rareCount = 0;
  for (std::size_t n = 1; n <= 49; ++n) {
    // The same `rare` decides the highlight, the count and the expected figure, so the three
    // agree.
    rareNow[n] = s.currentGap[n] >= rare;
    rareCount += rareNow[n] ? 1 : 0;
  }
  const int longest = extremeNumber(s.longestGap, true);
  const int longestNow = extremeNumber(s.currentGap, true);

  ColumnChart chart;
  chart.rows = kChartRows;
  chart.width = kNumbersWidth;
  // The mean is included so that its line fits even when all gaps are short. Only the longest gaps
  // are looked at, which relies on no current gap being longer than the longest of its number.
  chart.scale =
      chartScale(0, std::max<double>(s.longestGap[static_cast<std::size_t>(longest)], meanGap()), kChartRows);
  chart.reference = meanGap();
  for (int n = 1; n <= 49; ++n) {
    const auto i = static_cast<std::size_t>(n);
    // The bar is the current gap, and the fourth value adds the longest gap as the mark the legend
    // shows.
    chart.columns.push_back(
        {numberColumn(n), 1, static_cast<double>(s.currentGap[i]), static_cast<double>(s.longestGap[i])});
  }

  std::vector<Bytes> legend(kChartRows);
  legend[0] = cp437FromUtf8("█ AKTUELL");
  legend[1] = cp437FromUtf8("■ LÄNGSTE");
  legend[2] = cp437FromUtf8("─ MITTEL");
  legend[3] = "  (ZUFALL)";
  legend[5] = "JETZT AM";
  legend[6] = cp437FromUtf8("LÄNGSTEN: ") + std::to_string(longestNow);
  legend[7] = "  " + groupedInt(s.currentGap[static_cast<std::size_t>(longestNow)]) + " ZIEH.";
  legend[9] = cp437FromUtf8("LÄNGSTE LÜCKE:");
  legend[10] = "  NR. " + std::to_string(longest);
  legend[11] = "  " + groupedInt(s.longestGap[static_cast<std::size_t>(longest)]) + " ZIEH.";

  StatisticsPage page{title, {}};
  page.lines.push_back(plain(" LÜCKEN DER GEWINNZAHLEN " + rangeText(s, "IN DEN", "IN DER")));
  page.lines.push_back(
      plain(" AKTUELL = ZIEHUNGEN SEIT DEM LETZTEN TREFFER; NACH ZUFALL IM MITTEL " + decimal(meanGap(), 1)));
  // A range with fewer draws than `rare` gets a blank line instead, which keeps the chart at the
  // same height on the page. For a hit chance of 6/49 the expected figure is 49 times 0.0496,
  // about 2,4.
  if (draws >= rare) {
    page.lines.push_back(plain(" AB " + std::to_string(rare) + " ZIEHUNGEN (UNTER 5 % CHANCE JE ZAHL): " +
                               counted(rareCount, "ZAHL", "ZAHLEN") + ", ZUFALL IM MITTEL " +
                               decimal(49 * std::pow(1 - kNumberChance, rare), 1)));
  } else {
    page.lines.push_back(PageLine{});
  }
  if (draws >= rare)
    append(page.lines, namedOnPaper(" SO LANGE NICHT GEZOGEN (* UNTER DER ZAHL): ", rareNow));
  append(page.lines, chartWithAxis(chart, legend, 66));
  append(page.lines, numberLabels(rareNow));
  return page;
}

StatisticsPage superzahlPage(const NumberStatistics& s, std::string_view damagedFile) {
  Bytes title = cp437(u8"    S U P E R Z A H L     ");
  const int known = s.superzahlDraws;
  StatisticsPage page{title, {}};
  page.lines.push_back(plain(" SUPERZAHL " + rangeText(s, "IN DEN", "IN DER")));
  // Checked before the count, so that a damaged file is reported as such and not as a range
  // without a known Superzahl.
  if (!damagedFile.empty()) {
    page.lines.push_back(
        plain(" DATEI " + std::string(damagedFile) + " IST BESCHÄDIGT UND WIRD NICHT GELESEN:"));
    page.lines.push_back(plain(" KEINE SUPERZAHL IST BEKANNT, BIS SIE REPARIERT ODER NEU AUFGEBAUT IST."));
    page.lines.push_back(plain(" (lotto49-import --replace ARCHIV BAUT SIE MIT DER AUSWERTEDATEI NEU AUF.)"));
    return page;
  }
  // Returns before the chance is worked out, as there is nothing to spread over the digits.
  if (known == 0) {
    page.lines.push_back(plain(" KEINE ZIEHUNG DES BEREICHS HAT EINE BEKANNTE SUPERZAHL."));
    page.lines.push_back(
        plain(" (SEIT DEM 4. MAI 2013 WIRD STATT DER ZUSATZZAHL EINE SUPERZAHL 0-9 GEZOGEN.)"));
    return page;
  }
  // Based on the draws with a known Superzahl, not on the whole range, which would set the
  // expectation too high. Ten equally likely digits give 0.1 each: 20 known draws lead to 2,0 per
  // digit.
  const ChanceCount chance = binomialCount(known, 0.1);
  int low = s.superzahlCount[0];
  int high = low;
  int outsideCount = 0;
  for (int count : s.superzahlCount) {
    low = std::min(low, count);
    high = std::max(high, count);
    outsideCount += chance.inside(count) ? 0 : 1;
  }
  page.lines.push_back(plain(" " + groupedInt(known) +
                             " DAVON MIT BEKANNTER SUPERZAHL.  ERWARTUNG JE ZIFFER " +
                             decimal(chance.mean, 1)));
  page.lines.push_back(plain(" 95%-BAND " + groupedInt(chance.low) + " BIS " + groupedInt(chance.high) +
                             "   AUSSERHALB: " + std::to_string(outsideCount) + " (ZUFALL IM MITTEL " +
                             decimal(10 * chance.outside, 1) + ")"));
  // The stars stand below the row of counts here, not below the digits, and the printed text says
  // so.
  if (outsideCount > 0) {
    std::string digits;
    for (int digit = 0; digit < 10; ++digit) {
      if (chance.inside(s.superzahlCount[static_cast<std::size_t>(digit)])) continue;
      digits += (digits.empty() ? "" : ", ") + std::to_string(digit);
    }
    page.lines.push_back(
        PageLine{.text = " AUSSERHALB DES BANDES (* UNTER DER ANZAHL): " + digits, .printOnly = true});
  }

  // Each digit takes five columns and a blank, which makes the chart 59 wide; the label rows below
  // use the same step of six.
  constexpr int kBarWidth = 5;
  ColumnChart chart;
  chart.rows = kChartRows;
  chart.width = 10 * (kBarWidth + 1) - 1;
  chart.scale = chartScale(std::min<double>(low, static_cast<double>(chance.low)),
                           std::max<double>(high, static_cast<double>(chance.high)), kChartRows);
  chart.reference = chance.mean;
  chart.band = std::make_pair(static_cast<double>(chance.low), static_cast<double>(chance.high));
  for (int digit = 0; digit < 10; ++digit) {
    chart.columns.push_back({digit * (kBarWidth + 1), kBarWidth,
                             static_cast<double>(s.superzahlCount[static_cast<std::size_t>(digit)])});
  }
  std::vector<Bytes> legend(kChartRows);
  legend[0] = cp437FromUtf8("█ ANZAHL");
  legend[1] = cp437FromUtf8("─ ERWARTUNG");
  legend[2] = cp437FromUtf8("░ 95%-BAND");
  if (chart.scale.bottom > 0) legend[4] = "AB " + groupedInt(std::llround(chart.scale.bottom));
  // The plot ends at column 67, so the legend starts further right than on the pages with 49
  // numbers.
  append(page.lines, chartWithAxis(chart, legend, 70));

  PageLine digits{Bytes(kPlotColumn - 1, ' ')};
  PageLine counts = digits;
  for (int digit = 0; digit < 10; ++digit) {
    const int count = s.superzahlCount[static_cast<std::size_t>(digit)];
    // Six characters with the digit in the third, the middle of its five-column bar.
    const std::string cell = "  " + std::to_string(digit) + "   ";
    digits.text += cell.substr(0, kBarWidth + 1);
    counts.text += rightAligned(groupedInt(count), kBarWidth) + " ";
    if (!chance.inside(count)) {
      // Counted from 1, as emphasis expects: digit 3 starts at 9 + 18 = 27 and is highlighted up
      // to column 31, the full width of its bar.
      const int column = kPlotColumn + digit * (kBarWidth + 1);
      digits.emphasis.emplace_back(column, kBarWidth);
      counts.emphasis.emplace_back(column, kBarWidth);
    }
  }
  page.lines.push_back(digits);
  page.lines.push_back(counts);
  if (PageLine marks = marksBelow(counts); !marks.text.empty()) page.lines.push_back(marks);
  return page;
}

}  // namespace lotto49
