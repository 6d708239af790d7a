/*
 * Lays out a finished backtest's figures as text pages and joins such pages into the bytes of a
 * file. backtestPages chooses the pages, and each page function only reads the header or the
 * summary and returns a page of its own, so no state passes between them. Tables take their
 * heading from comparisonHead and their rows from comparisonRow, which must agree on column
 * widths. deviationChart draws the same Comparison values on a scale of standard deviations.
 * Literals are UTF-8 and become CP437 when a line is made, while the labels inside a Comparison go
 * into a row unconverted.
 */
#include "statistics/backtest_pages.h"

#include <algorithm>
#include <cmath>

#include "formats/info_report.h"
#include "statistics/column_chart.h"
#include "statistics/german_numbers.h"
#include "text/glyphs.h"

namespace lotto49 {

namespace {

constexpr int kLabelWidth = 24;
// The scale needs 4 x 6 cells on either side and one for the middle: 24 + 1 + 24 = 49. A change to
// the cells per deviation or to the range needs a new count here, and an odd one, so that the
// expectation has a cell of its own.
constexpr int kChartCells = 49;  // -4 .. +4 in sixths
constexpr int kCellsPerDeviation = 6;
// One column past the label and the blank after it, counted from 1: the cells begin at column 24 +
// 1 + 1 = 26.
constexpr int kChartColumn = kLabelWidth + 2;

// Joins come before the conversion, so an umlaut still counts two bytes while the text is put
// together; only plain digits and ASCII labels are padded on the way.
PageLine line(const std::string& utf8) { return PageLine{cp437FromUtf8(utf8)}; }

// Pads to the label width but never cuts: a label of more than 21 characters pushes the figures of
// its row to the right. The chart cuts the result itself.
Bytes labelled(const Bytes& label) {
  Bytes out = "   " + label;
  out.resize(std::max<std::size_t>(out.size(), kLabelWidth), ' ');
  return out;
}

// Two label and number pairs in fixed columns: the first number ends in column 27, the second in
// column 60. The resize calls count bytes and also cut, so the labels must be ASCII and the first
// at most 19 characters long.
std::string parametersLine(const char* firstLabel, int first, const char* secondLabel, int second) {
  std::string out = std::string("   ") + firstLabel;
  out.resize(22, ' ');
  out += rightAligned(std::to_string(first), 5);
  out += "     " + std::string(secondLabel);
  out.resize(55, ' ');
  return out + rightAligned(std::to_string(second), 5);
}

StatisticsPage overviewPage(const BacktestHeader& h, const BacktestSummary& s) {
  StatisticsPage page{cp437FromUtf8("     R Ü C K B L I C K    "), {}};
  const ProgramParameters& p = h.stored;
  page.lines.push_back(line(std::string(" RÜCKBLICK ÜBER DIE ") + (s.steps == 1 ? "NEUESTE " : "NEUESTEN ") +
                            counted(s.steps, "ZIEHUNG", "ZIEHUNGEN") + " (ZIEHUNG " +
                            groupedInt(s.firstDrawRow) + " BIS " + groupedInt(s.lastDrawRow) + ")"));
  page.lines.push_back(line(" ERSTELLT AM " + formatDate(h.created) + " UM " + formatTime(h.created) +
                            " AUS " + h.evaluationFileName + " (" +
                            counted(h.drawCount, "ZIEHUNG", "ZIEHUNGEN") + ")"));
  page.lines.push_back(PageLine{});
  page.lines.push_back(line(" JEDE ZIEHUNG WURDE MIT DER HISTORIE DAVOR NACHGERECHNET, WIE MENÜ 1 SIE AN"));
  page.lines.push_back(line(" JENEM TAG MIT DEN PARAMETERN AUS parmab.dat GERECHNET HÄTTE:"));
  const std::vector<PageLine> stored = storedParameterLines(p);
  page.lines.insert(page.lines.end(), stored.begin(), stored.end());
  // The blank line stands in for the note, so the lines below keep their place whether or not
  // ranges were lowered.
  page.lines.push_back(
      h.rangesLowered ? line("   (BEREICHE ÜBER DER ZAHL DER ZIEHUNGEN AUF DIESE GESENKT, WIE IM FORMULAR)")
                      : PageLine{});
  page.lines.push_back(line("   SPIELE INSGESAMT " + rightAligned(groupedInt(s.games), 12) +
                            "   (VORZEITIG BEENDETE LÄUFE: " + groupedInt(s.endedEarly) + ")"));
  page.lines.push_back(line("   ZIEHUNGEN MIT ZUSATZZAHL      " +
                            rightAligned(groupedInt(s.supplementarySteps), 6) + "   (KLASSEN x 6 BIS x 3)"));
  // Both branches add two lines, which keeps the page equally long with and without a ticket
  // digit.
  if (h.ticketDigit) {
    page.lines.push_back(line("   ZIEHUNGEN MIT SUPERZAHL       " +
                              rightAligned(groupedInt(s.superzahlSteps), 6) +
                              "   (KLASSEN 1 BIS 9, ENDZIFFER " + std::to_string(*h.ticketDigit) + ")"));
    page.lines.push_back(line("   OHNE SUPERZAHL/ENDZIFFER      " +
                              rightAligned(groupedInt(s.hitsOnlySteps), 6) + "   (NUR DIE TREFFER)"));
  } else {
    // Without the ticket's digit no draw is counted in the classes of the
    // Superzahl: every draw without a supplementary number counts by hits.
    page.lines.push_back(line("   ZIEHUNGEN OHNE ZUSATZZAHL     " +
                              rightAligned(groupedInt(s.hitsOnlySteps), 6) +
                              "   (ENDZIFFER UNBEKANNT: NUR DIE TREFFER)"));
    page.lines.push_back(PageLine{});
  }
  page.lines.push_back(PageLine{});
  page.lines.push_back(line(" ERWARTET WIRD, WAS EBENSO VIELE ZUFÄLLIGE SPIELE ERGÄBEN: 6 AUS 49 NACH DEM"));
  page.lines.push_back(line(" HYPERGEOMETRISCHEN GESETZ, DIE SUPERZAHL GLEICH DER ENDZIFFER MIT 1/10."));
  return page;
}

// Appends to the caller's lines, so the tables that mark rows with a star share one explanation.
// The 20th row in the text follows from the band: 5 of 100 chance results fall outside it.
void bandNote(std::vector<PageLine>& lines) {
  lines.push_back(line(" * AUSSERHALB DES 95%-BANDES, IN DEM DER ZUFALL 95 VON 100 MAL LIEGT; EIN WERT"));
  lines.push_back(line(" IM BAND IST DURCH ZUFALL ERKLÄRT. AUCH OHNE JEDEN GRUND LIEGT IM MITTEL JEDE"));
  lines.push_back(line(" 20. ZEILE DRAUSSEN.  Z = ABWEICHUNG IN STANDARDABWEICHUNGEN DES ZUFALLS."));
}

// A heading, the table of `rows` under the title of its first column, and the note on the band.
StatisticsPage comparisonPage(const std::string& title, const std::string& heading,
                              const std::string& firstColumn, const std::vector<Comparison>& rows) {
  StatisticsPage page{cp437FromUtf8(title), {line(heading), PageLine{}, comparisonHead(firstColumn)}};
  for (const Comparison& c : rows) page.lines.push_back(comparisonRow(c));
  page.lines.push_back(PageLine{});
  bandNote(page.lines);
  return page;
}

// Shown for every backtest, since hits count in each step whatever else was drawn with the
// numbers. The heading switches to the singular for one game.
StatisticsPage hitsPage(const BacktestSummary& s) {
  return comparisonPage(
      "      T R E F F E R       ",
      " TREFFER " + (s.games == 1 ? "DES 1 SPIELS" : "DER " + groupedInt(s.games) + " SPIELE") + " AUS " +
          counted(s.steps, "SCHRITT", "SCHRITTEN") + ", JE SPIEL DIE GEWINNZAHLEN",
      "TREFFER JE SPIEL", s.hits);
}

StatisticsPage supplementaryPage(const BacktestSummary& s) {
  return comparisonPage(" G E W I N N K L A S S E N",
                        " ZIEHUNGEN MIT ZUSATZZAHL: " + groupedInt(s.supplementarySteps) + " MIT " +
                            counted(s.supplementaryGames, "SPIEL", "SPIELEN"),
                        "GEWINNKLASSE", s.supplementaryClasses);
}

// Built without comparisonPage because the row for the matched digit follows the classes and two
// lines of its own explain the different bases of comparison. The table head comes straight after
// the heading, with no blank line between.
StatisticsPage superzahlPage(const BacktestSummary& s) {
  StatisticsPage page{cp437FromUtf8(" G E W I N N K L A S S E N"), {}};
  page.lines.push_back(line(" ZIEHUNGEN MIT SUPERZAHL: " + groupedInt(s.superzahlSteps) + " MIT " +
                            counted(s.superzahlGames, "SPIEL", "SPIELEN") + "; DIE ENDZIFFER TRAF " +
                            groupedInt(s.superzahlMatches.observed) + " MAL"));
  page.lines.push_back(comparisonHead("GEWINNKLASSE"));
  for (const Comparison& c : s.superzahlClasses) page.lines.push_back(comparisonRow(c));
  page.lines.push_back(comparisonRow(s.superzahlMatches));
  page.lines.push_back(line(" KLASSEN MIT SZ GEGEN DIE SPIELE DER SCHRITTE MIT GETROFFENER ENDZIFFER, DIE"));
  page.lines.push_back(line(" ANDEREN GEGEN DIE ÜBRIGEN: DAS GLÜCK DER ZIFFER IST NICHT DAS DER SPIELE."));
  bandNote(page.lines);
  return page;
}

StatisticsPage reductionPage(const BacktestSummary& s) {
  StatisticsPage page{cp437FromUtf8("     R E D U K T I O N    "), {}};
  page.lines.push_back(line(" ZAHLEN DER NÄCHSTEN ZIEHUNG UNTER DEN REDUZIERTEN ZAHLEN, GEZÄHLT WIE BEIM"));
  page.lines.push_back(line(" REDUKTIONSFEHLER (GEWINNZAHLEN UND ZUSATZZAHL), GEGEN EINEN ZUFÄLLIGEN SATZ"));
  page.lines.push_back(line(" GLEICHER GRÖSSE. REDUZIERT JE SCHRITT IM MITTEL " + decimal(s.meanRemoved, 1) +
                            " ZAHLEN (" + std::to_string(s.fewestRemoved) + " BIS " +
                            std::to_string(s.mostRemoved) + ")"));
  page.lines.push_back(comparisonHead("ANSPRUCH"));
  page.lines.push_back(comparisonRow(s.removedNumbers));
  // A copy, because the label gets a suffix for this table only; the summary is const and the
  // chart gives the same comparison a prefix instead.
  Comparison held = s.claimHeld;
  held.label += " (SCHRITTE)";
  page.lines.push_back(comparisonRow(held));
  page.lines.push_back(PageLine{});
  page.lines.push_back(line(" SCHRITTE MIT j ZAHLEN IM SATZ   BEOBACHTET      ERWARTET"));
  for (std::size_t j = 0; j < s.stepsWithRemoved.size(); ++j) {
    // Leaves out rows that would read 0 and 0,00: an expectation of 0.004 rounds to nothing at two
    // decimals. A count that did occur is shown however small its expectation, so the observed
    // column still adds up to all counted steps.
    if (s.stepsWithRemoved[j] == 0 && s.expectedStepsWithRemoved[j] < 0.005) continue;
    page.lines.push_back(line("   j = " + std::to_string(j) + std::string(22, ' ') +
                              rightAligned(groupedInt(s.stepsWithRemoved[j]), 12) +
                              rightAligned(decimal(s.expectedStepsWithRemoved[j], 2), 14)));
  }
  bandNote(page.lines);
  return page;
}

StatisticsPage chartPage(const BacktestSummary& s) {
  StatisticsPage page{cp437FromUtf8("   V E R G L E I C H      "), {}};
  page.lines.push_back(line(" ABWEICHUNG VOM ZUFALL IN STANDARDABWEICHUNGEN"));
  page.lines.push_back(line(" █ BEOBACHTET   │ ERWARTET   ░ 95%-BAND DES ZUFALLS"));
  page.lines.push_back(PageLine{});
  // A copy of the hit rows, to which the other comparisons are added in the order they are drawn.
  // The Superzahl row is added only when some step was counted with one; the prize classes stay on
  // their own pages.
  std::vector<Comparison> rows = s.hits;
  if (s.superzahlSteps > 0) rows.push_back(s.superzahlMatches);
  rows.push_back(s.removedNumbers);
  Comparison held = s.claimHeld;
  // In front of the label, since the chart cuts labels to 24 columns and a suffix could be lost.
  // Indent and prefix take 9 of these, which leaves 15 for the label.
  held.label.insert(0, "RED.: ");
  rows.push_back(held);
  const std::vector<PageLine> chart = deviationChart(rows);
  page.lines.insert(page.lines.end(), chart.begin(), chart.end());
  return page;
}

}  // namespace

// The array of factors is indexed by the size of the group, so index 6 belongs to the 6-er and
// index 2 to the 2-er.
std::vector<PageLine> storedParameterLines(const ProgramParameters& p) {
  return {
      line(parametersLine("REDUKTIONSFEHLER", p.reductionError, "AUSWERTEBEREICH (RED.)", p.reductionRange)),
      line(parametersLine("SPIELE", p.gameCount, "STEUERUNG", p.controlMode)),
      line(parametersLine("KOMBINATION 6 BIS", p.smallestCombination, "AUSWERTEBEREICH", p.exclusionRange)),
      line("   FAKTOREN         6-er " + std::to_string(p.exclusionFactors[6]) + "   5-er " +
           std::to_string(p.exclusionFactors[5]) + "   4-er " + std::to_string(p.exclusionFactors[4]) +
           "   3-er " + std::to_string(p.exclusionFactors[3]) + "   2-er " +
           std::to_string(p.exclusionFactors[2]))};
}

PageLine comparisonHead(const std::string& utf8Title) {
  Bytes head = labelled(cp437FromUtf8(utf8Title));
  // The titles end where comparisonRow ends its figures: widths 12, 14, 19 and 8 after the label.
  // A width changed in one place must be changed in the other.
  head += "  BEOBACHTET      ERWARTET           95%-BAND       Z";
  return PageLine{head};
}

// With a label that fits, a row is 24 + 12 + 14 + 19 + 8 = 77 characters, and the star brings it
// to 79.
PageLine comparisonRow(const Comparison& c) {
  Bytes row = labelled(c.label);
  row += rightAligned(groupedInt(c.observed), 12);
  row += rightAligned(decimal(c.chance.mean, 2), 14);
  row += rightAligned(groupedInt(c.chance.low) + " - " + groupedInt(c.chance.high), 19);
  row += rightAligned(signedDecimal(c.chance.zScore(c.observed), 1), 8);
  PageLine out{row};
  if (c.outside()) {
    out.text += " *";
    // The size is read after the star is appended, so that the emphasis reaches it.
    out.emphasis.emplace_back(1, static_cast<int>(out.text.size()));
  }
  return out;
}

std::vector<PageLine> deviationChart(const std::vector<Comparison>& rows) {
  std::vector<PageLine> lines;
  // The sign of the first mark stands over the blank before the cells and its digit over cell 0.
  // Every mark is two characters and four blanks follow, 6 cells per deviation, so the 0 falls on
  // cell 24.
  Bytes axis(kChartColumn - 2, ' ');
  for (int d = -4; d <= 4; ++d) {
    axis += d < 0 ? std::to_string(d) : (d == 0 ? " 0" : "+" + std::to_string(d));
    if (d < 4) axis += "    ";
  }
  lines.push_back(PageLine{axis});
  const int centre = kChartCells / 2;
  for (const Comparison& c : rows) {
    Bytes row = labelled(c.label).substr(0, kLabelWidth) + " ";
    const ChanceCount& chance = c.chance;
    // Without spread there is nothing to divide by. The row keeps its label and gets a remark in
    // place of the cells.
    if (chance.deviation <= 0) {
      lines.push_back(PageLine{row + "(KEINE SPIELE)"});
      continue;
    }
    Bytes cells(kChartCells, ' ');
    const double low = (static_cast<double>(chance.low) - chance.mean) / chance.deviation;
    const double high = (static_cast<double>(chance.high) - chance.mean) / chance.deviation;
    // Cell i covers half a cell to either side of (i - 24) / 6 deviations and is shaded when it
    // touches the band. With mean 100, deviation 5 and a band of 91 to 109, the limits are -1.8
    // and 1.8, which shades cells 13 to 35.
    for (int i = 0; i < kChartCells; ++i) {
      const double from = (i - centre - 0.5) / kCellsPerDeviation;
      const double to = (i - centre + 0.5) / kCellsPerDeviation;
      if (to >= low && from <= high) cells[static_cast<std::size_t>(i)] = chartGlyph::kLightShade;
    }
    const double z = chance.zScore(c.observed);
    // A z of 2.6 gives 15.6, rounded to 16, and the bar ends in cell 40. The clamp works on the
    // long value before it is narrowed, so a huge z cannot overflow the int or leave the row.
    const long long reach = std::llround(z * kCellsPerDeviation);
    const int end = static_cast<int>(std::clamp<long long>(centre + reach, 0, kChartCells - 1));
    // The bar goes over the shading and grows left or right of the middle, hence min and max. A z
    // that rounds to 0 cells draws no bar.
    for (int i = std::min(end, centre); i <= std::max(end, centre); ++i) {
      if (i != centre) cells[static_cast<std::size_t>(i)] = chartGlyph::kFull;
    }
    // Set after band and bar, so the expectation stays visible in every row.
    cells[static_cast<std::size_t>(centre)] = glyph::kSingleVertical;
    // Beyond the scale: an arrow that prints as well as it shows.
    if (centre + reach > kChartCells - 1) cells[kChartCells - 1] = static_cast<char>(175);  // »
    if (centre + reach < 0) cells[0] = static_cast<char>(174);                              // «
    PageLine out{row + cells + " " + rightAligned(signedDecimal(z, 1), 5)};
    if (c.outside()) out.emphasis.emplace_back(1, kLabelWidth);
    lines.push_back(out);
  }
  return lines;
}

// The pages for the two kinds of prize classes appear only when such steps occurred, so their
// tables are never empty of draws. The order here is the order on the screen and in the file.
std::vector<StatisticsPage> backtestPages(const BacktestHeader& header, const BacktestSummary& summary) {
  std::vector<StatisticsPage> pages{overviewPage(header, summary), hitsPage(summary)};
  if (summary.supplementarySteps > 0) pages.push_back(supplementaryPage(summary));
  if (summary.superzahlSteps > 0) pages.push_back(superzahlPage(summary));
  pages.push_back(reductionPage(summary));
  pages.push_back(chartPage(summary));
  return pages;
}

// The last page gets its end line too, so the pages need no special case; an empty list gives no
// bytes.
Bytes backtestFileBytes(const std::vector<StatisticsPage>& pages) {
  Bytes out;
  for (const StatisticsPage& page : pages) {
    for (const Bytes& l : pageText(page)) out += l + "\r\n";
    out += kInfoEndLine + "\r\n";
  }
  return out;
}

}  // namespace lotto49
