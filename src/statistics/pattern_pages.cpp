#include "statistics/pattern_pages.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "patterns/line_patterns.h"
#include "statistics/chance.h"
#include "statistics/column_chart.h"
#include "statistics/german_numbers.h"
#include "statistics/number_pages.h"

namespace lotto49 {

namespace {

constexpr int kChartRows = 10;
constexpr int kColumnStep = 4;  // a column of three and a blank
constexpr int kLegendColumn = 43;
constexpr double kAllLines = 13983816.0;

PageLine plain(const std::string& utf8) { return PageLine{cp437FromUtf8(utf8)}; }

// A title of 26 characters, the letters spaced and centred.
Bytes spacedTitle(const std::string& utf8) {
  Bytes letters = cp437FromUtf8(utf8);
  Bytes spaced;
  for (std::size_t i = 0; i < letters.size(); ++i) spaced += (i == 0 ? "" : " ") + std::string(1, letters[i]);
  if (spaced.size() > 26) spaced = letters;
  const std::size_t left = (26 - std::min<std::size_t>(26, spaced.size())) / 2;
  Bytes title = Bytes(left, ' ') + spaced;
  title.resize(26, ' ');
  return title;
}

std::string rangeText(int draws, int firstRow, int lastRow) {
  return counted(draws, "ZIEHUNG", "ZIEHUNGEN") + " (" + groupedInt(firstRow) + " BIS " +
         groupedInt(lastRow) + ")";
}

// The values of a pattern as the page groups them: [low, high] with the
// label of the table and the short one under the column.
struct Category {
  int low = 0;
  int high = 0;
  std::string label;
  std::string columnLabel;
};

std::vector<Category> categoriesOf(Pattern pattern) {
  std::vector<Category> categories;
  if (pattern == Pattern::sum) {
    const int bounds[] = {20, 90, 110, 130, 150, 170, 190, 210, 279};
    for (std::size_t i = 1; i < std::size(bounds); ++i) {
      const int low = bounds[i - 1] + 1;
      categories.push_back(
          {low, bounds[i], std::to_string(low) + "-" + std::to_string(bounds[i]), std::to_string(bounds[i])});
    }
    return categories;
  }
  const PatternLaw& law = patternLaw(pattern);
  for (int v = law.first; v <= law.last(); ++v)
    categories.push_back({v, v, std::to_string(v), std::to_string(v)});
  return categories;
}

struct PatternText {
  const char* title;
  const char* what;     // the first line of the page
  const char* columns;  // what the labels under the columns are
};

PatternText textOf(Pattern pattern) {
  switch (pattern) {
    case Pattern::odd:
      return {"UNGERADE", "ZIEHUNGEN NACH DER ANZAHL UNGERADER GEWINNZAHLEN", "UNGERADE"};
    case Pattern::low:
      return {"NIEDRIG/HOCH", "ZIEHUNGEN NACH DER ANZAHL NIEDRIGER ZAHLEN (1-24; HOCH: 25-49)", "NIEDRIGE"};
    case Pattern::sum:
      return {"SUMME", "ZIEHUNGEN NACH DER SUMME DER SECHS GEWINNZAHLEN", "SUMME BIS"};
    case Pattern::decades:
      return {"ZEHNER", "ZIEHUNGEN NACH DER ANZAHL BESETZTER ZEHNER (1-9, 10-19, ..., 40-49)", "ZEHNER"};
    case Pattern::longestRun:
      return {"ZAHLENFOLGEN", "ZIEHUNGEN NACH DER LÄNGSTEN FOLGE AUFEINANDERFOLGENDER ZAHLEN", "LÄNGE"};
    case Pattern::lastDigits:
      return {"ENDZIFFERN", "ZIEHUNGEN NACH DER ANZAHL VERSCHIEDENER ENDZIFFERN", "ENDZIFFERN"};
    case Pattern::repeats:
      return {"WIEDERHOLER", "ZIEHUNGEN NACH DEN ZAHLEN AUS DER ZIEHUNG DAVOR", "WIEDERHOLT"};
  }
  return {"", "", ""};
}

std::string bandText(const ChanceCount& c) { return groupedInt(c.low) + "-" + groupedInt(c.high); }

void append(std::vector<PageLine>& lines, const std::vector<PageLine>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

// P(X <= x) of Binomial(trials, p) for x = 0 .. trials.
std::vector<double> binomialDistribution(int trials, double p) {
  std::vector<double> cdf(static_cast<std::size_t>(trials) + 1);
  const double n = trials;
  double total = 0;
  for (int x = 0; x <= trials; ++x) {
    const double k = x;
    const double logTerm = std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1) +
                           k * std::log(p) + (n - k) * std::log1p(-p);
    total += std::exp(logTerm);
    cdf[static_cast<std::size_t>(x)] = std::min(1.0, total);
  }
  return cdf;
}

std::string groupText(const NumberGroupCount& g, int size) {
  std::string text;
  for (int i = 0; i < size; ++i)
    text += rightAligned(std::to_string(g.numbers[static_cast<std::size_t>(i)]), 3);
  return text;
}

}  // namespace

ExtremeBand extremeBand(int trials, double p, int groups, bool largest) {
  const std::vector<double> cdf = binomialDistribution(trials, p);
  // P(extreme <= x), counted as if the groups were independent.
  const auto below = [&](std::size_t x) {
    return largest ? std::pow(cdf[x], groups) : 1 - std::pow(1 - cdf[x], groups);
  };
  ExtremeBand band;
  std::size_t x = 0;
  while (x + 1 < cdf.size() && below(x) < 0.025) ++x;
  band.low = static_cast<int>(x);
  while (x + 1 < cdf.size() && below(x) < 0.975) ++x;
  band.high = static_cast<int>(x);
  return band;
}

int patternDraws(Pattern pattern, const PatternCounts& counts) {
  return pattern == Pattern::repeats ? counts.drawsWithPrevious : counts.draws();
}

std::string patternName(Pattern pattern) { return textOf(pattern).title; }
std::string patternQuestion(Pattern pattern) { return textOf(pattern).what; }

double groupChance(int size) { return size == 2 ? 15.0 / 1176.0 : 20.0 / 18424.0; }

std::vector<PatternRow> patternRows(Pattern pattern, const PatternCounts& counts) {
  const int draws = patternDraws(pattern, counts);
  const PatternLaw& law = patternLaw(pattern);
  const std::vector<int>& observed = counts.of(pattern);
  std::vector<PatternRow> rows;
  for (const Category& c : categoriesOf(pattern)) {
    std::int64_t lines = 0;
    int seen = 0;
    for (int v = c.low; v <= c.high; ++v) {
      lines += law.linesWith(v);
      if (v >= law.first && v <= law.last() && !observed.empty())
        seen += observed[static_cast<std::size_t>(v - law.first)];
    }
    rows.push_back(
        {c.label, c.columnLabel, seen, binomialCount(draws, static_cast<double>(lines) / kAllLines)});
  }
  return rows;
}

StatisticsPage patternPage(Pattern pattern, const PatternCounts& counts) {
  const PatternText text = textOf(pattern);
  StatisticsPage page{spacedTitle(text.title), {}};
  const int draws = patternDraws(pattern, counts);
  page.lines.push_back(plain(std::string(" ") + text.what));
  if (draws <= 0) {
    page.lines.push_back(plain(" IM BEREICH IST KEINE ZIEHUNG, DIE SICH HIER ZÄHLEN LÄSST."));
    return page;
  }
  page.lines.push_back(plain(" " + rangeText(draws, counts.lastRow - draws + 1, counts.lastRow) +
                             ", ERWARTET NACH ALLEN 13.983.816 REIHEN"));

  const std::vector<PatternRow> rows = patternRows(pattern, counts);
  ColumnChart chart;
  chart.rows = kChartRows;
  chart.width = static_cast<int>(rows.size()) * kColumnStep - 1;
  std::vector<Bytes> legend(kChartRows);
  legend[0] = cp437FromUtf8("WERT   ANZAHL ERWARTET      95%-BAND");
  double high = 0;
  double outsideByChance = 0;
  int outsideCount = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PatternRow& r = rows[i];
    outsideCount += r.outside() ? 1 : 0;
    outsideByChance += r.chance.outside;
    high = std::max({high, static_cast<double>(r.observed), static_cast<double>(r.chance.high)});
    chart.columns.push_back(
        {static_cast<int>(i) * kColumnStep, kColumnStep - 1, static_cast<double>(r.observed), r.chance.mean});
    if (i + 1 < legend.size()) {
      Bytes label = r.label;
      label.resize(6, ' ');
      legend[i + 1] = label + " " + rightAligned(groupedInt(r.observed), 6) + " " +
                      rightAligned(decimal(r.chance.mean, 1), 8) + " " +
                      rightAligned(bandText(r.chance), 13) + (r.outside() ? " *" : "");
    }
  }
  chart.scale = chartScale(0, high, kChartRows);
  std::vector<PageLine> plot = chartWithAxis(chart, legend, kLegendColumn);
  for (std::size_t i = 0; i < rows.size() && i + 1 < plot.size(); ++i) {
    if (rows[i].outside()) plot[i + 1].emphasis.emplace_back(kLegendColumn, 38);
  }
  page.lines.push_back(PageLine{});
  append(page.lines, plot);

  PageLine labels{Bytes(8, ' ')};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    labels.text += rightAligned(rows[i].columnLabel, kColumnStep - 1) + " ";
    if (rows[i].outside())
      labels.emphasis.emplace_back(9 + static_cast<int>(i) * kColumnStep, kColumnStep - 1);
  }
  labels.text += std::string(" ") + cp437FromUtf8(text.columns);
  page.lines.push_back(labels);
  page.lines.push_back(PageLine{});
  page.lines.push_back(plain(" █ ANZAHL  ■ ERWARTUNG  * AUSSERHALB DES 95%-BANDES (HERVORGEHOBEN)"));
  page.lines.push_back(plain(" AUSSERHALB DES 95%-BANDES: " + std::to_string(outsideCount) + " VON " +
                             std::to_string(rows.size()) + " WERTEN, NACH ZUFALL IM MITTEL " +
                             decimal(outsideByChance, 1)));
  return page;
}

StatisticsPage groupPage(int size, const std::vector<NumberGroupCount>& counts, int draws) {
  const bool pairs = size == 2;
  StatisticsPage page{spacedTitle(pairs ? "PAARE" : "DRILLINGE"), {}};
  const std::string many = pairs ? "PAARE" : "DRILLINGE";
  const std::string manyDative = pairs ? "PAAREN" : "DRILLINGEN";
  page.lines.push_back(plain(" " + many + " VON GEWINNZAHLEN IN " +
                             (draws == 1 ? "DER NEUESTEN " : "DEN NEUESTEN ") +
                             counted(draws, "ZIEHUNG", "ZIEHUNGEN")));
  if (draws <= 0 || counts.empty()) {
    page.lines.push_back(plain(" IM BEREICH IST KEINE ZIEHUNG."));
    return page;
  }
  const double p = groupChance(size);
  const ChanceCount chance = binomialCount(draws, p);
  const auto groups = static_cast<int>(counts.size());
  int outsideCount = 0;
  for (const NumberGroupCount& g : counts) outsideCount += chance.inside(g.draws) ? 0 : 1;
  page.lines.push_back(plain(" JE ZIEHUNG " + decimal(100 * p, 2) + " % CHANCE: ERWARTUNG " +
                             decimal(chance.mean, 1) + ", 95%-BAND " + groupedInt(chance.low) + " BIS " +
                             groupedInt(chance.high)));
  page.lines.push_back(plain(" AUSSERHALB DES BANDES: " + groupedInt(outsideCount) + " VON " +
                             groupedInt(groups) + " " + many + ", NACH ZUFALL IM MITTEL " +
                             decimal(groups * chance.outside, 1)));
  const ExtremeBand most = extremeBand(draws, p, groups, true);
  const ExtremeBand least = extremeBand(draws, p, groups, false);
  page.lines.push_back(plain(" VON " + groupedInt(groups) + " " + manyDative +
                             " LIEGT NACH ZUFALL DAS HÄUFIGSTE ZU 95 % BEI " + groupedInt(most.low) + "-" +
                             groupedInt(most.high) + " MAL,"));
  page.lines.push_back(plain(" DAS SELTENSTE BEI " + groupedInt(least.low) + "-" + groupedInt(least.high) +
                             " MAL (DIE GRUPPEN ALS UNABHÄNGIG GERECHNET)."));
  page.lines.push_back(PageLine{});
  const auto heading = [](const std::string& what) {
    Bytes text = cp437FromUtf8("   " + what);
    text.resize(25, ' ');
    return text + rightAligned("MAL", 6) + " " + rightAligned("Z", 5);
  };
  page.lines.push_back(PageLine{heading("AM HÄUFIGSTEN") + "  " + heading("AM SELTENSTEN")});
  constexpr std::size_t kListed = 10;
  const GroupExtremes e = groupExtremes(counts, kListed);
  const auto entry = [&](const NumberGroupCount& g, std::size_t place) {
    Bytes text = rightAligned(std::to_string(place + 1), 5) + ". " + groupText(g, size);
    text.resize(25, ' ');
    text += rightAligned(groupedInt(g.draws), 6) + " " +
            rightAligned(signedDecimal(chance.zScore(g.draws), 1), 5);
    return text;
  };
  for (std::size_t i = 0; i < e.most.size(); ++i) {
    PageLine line{entry(e.most[i], i) + "  " + entry(e.least[i], i)};
    if (!chance.inside(e.most[i].draws)) line.emphasis.emplace_back(1, 37);
    if (!chance.inside(e.least[i].draws)) line.emphasis.emplace_back(40, 37);
    page.lines.push_back(line);
  }
  page.lines.push_back(PageLine{});
  page.lines.push_back(plain(" Z = (ANZAHL - ERWARTUNG) / STANDARDABWEICHUNG; HELL: AUSSERHALB DES BANDES"));
  return page;
}

std::vector<StatisticsPage> patternPages(const DrawHistory& history, int range) {
  const PatternCounts counts = patternCounts(history, range);
  std::vector<StatisticsPage> pages;
  pages.push_back(groupPage(2, groupCounts(history, range, 2), counts.draws()));
  pages.push_back(groupPage(3, groupCounts(history, range, 3), counts.draws()));
  for (const Pattern p : kPatterns) pages.push_back(patternPage(p, counts));
  return pages;
}

}  // namespace lotto49
