/*
 * Counts what a set of generation settings leaves of all lines of 6 out of 49, and lays the result
 * out as a text page. settingsSpace plans the run, picks the plain or the filtered counter, and
 * keeps the counts with the settings they were made for. lineSpacePage does no counting: it
 * formats that record into rows and a bar of shares.
 */
#include "statistics/line_space_page.h"

#include <algorithm>
#include <array>
#include <string>

#include "generation/filtered_line_space.h"
#include "generation/generation_fields.h"
#include "generation/generation_plan.h"
#include "generation/subset_tables.h"
#include "statistics/chance.h"
#include "statistics/column_chart.h"
#include "statistics/german_numbers.h"

namespace lotto49 {

namespace {

constexpr std::size_t kBarCells = 72;

// The label is converted before it is padded, so an umlaut takes one cell and not two bytes. A
// label over 40 characters is not cut but pushes its figures right. The percentage is of all
// lines, in the indented rows too.
PageLine countRow(const std::string& utf8Label, std::int64_t lines) {
  Bytes row = cp437FromUtf8(utf8Label);
  row.resize(std::max<std::size_t>(row.size(), 40), ' ');
  row += rightAligned(groupedInt(lines), 12);
  row += rightAligned(percentOf(lines, kLineCount), 14);
  return PageLine{row};
}

// The shares of the three kinds of lines in `kBarCells` cells, rounded by
// the largest remainder (the table beside it gives the exact counts).
std::array<std::size_t, 3> barCells(const std::array<std::int64_t, 3>& parts) {
  std::array<std::size_t, 3> cells{};
  std::array<double, 3> remainder{};
  std::size_t used = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const double exact = static_cast<double>(parts[i]) * kBarCells / static_cast<double>(kLineCount);
    // The cast cuts down, so the cells can fall short of 72 but not exceed it when the parts add
    // up to kLineCount. Parts of 13983810, 5 and 1 give 71, 0 and 0, and the first remainder,
    // nearly 1, takes the missing cell.
    cells[i] = static_cast<std::size_t>(exact);
    remainder[i] = exact - static_cast<double>(cells[i]);
    used += cells[i];
  }
  while (used < kBarCells) {
    const auto i =
        static_cast<std::size_t>(std::max_element(remainder.begin(), remainder.end()) - remainder.begin());
    ++cells[i];
    // Takes the part out of the running, so that a second missing cell goes to the next largest
    // remainder.
    remainder[i] -= 1;
    ++used;
  }
  return cells;
}

}  // namespace

SettingsSpace settingsSpace(const DrawHistory& history, const ProgramParameters& parameters,
                            const ReducedSet& removed, const LineFilters& filters) {
  SettingsSpace space;
  const GenerationPlan plan = planGeneration(parameters, history.drawCount(), GenerationChoice::menu2);
  space.parameters = parameters;
  // From here on the counters and the page see the range the run uses; lineSpacePage compares it
  // with the stored one.
  space.parameters.exclusionRange = static_cast<std::int16_t>(plan.historyRange);
  space.removed = removed;
  space.historyOffset = plan.historyOffset;
  space.filters = filters;
  if (filters.any()) {
    // Stays all zero when the history is empty; otherwise it takes the numbers of the last row for
    // the filter.
    Game previous{};
    if (history.drawCount() > 0) {
      std::copy_n(history.rows[static_cast<std::size_t>(history.drawCount() - 1)].begin(), previous.size(),
                  previous.begin());
    }
    const FilteredLineSpaceCounts counted =
        countFilteredLineSpace(history, subsetTables(), space.parameters, plan.historyOffset,
                               plan.historyRange, removed, LineFilter(filters, previous));
    space.counts = counted.counts;
    space.filtered = counted.filtered;
    return space;
  }
  const LineSpace lines(history, subsetTables(), space.parameters, plan.historyOffset, plan.historyRange);
  space.counts = lines.count(removed);
  return space;
}

StatisticsPage lineSpacePage(const SettingsSpace& space, int storedRange) {
  const ProgramParameters& p = space.parameters;
  const LineSpaceCounts& c = space.counts;
  StatisticsPage page{cp437FromUtf8("   VERBLEIBENDE REIHEN    "), {}};
  page.lines.push_back(PageLine{cp437FromUtf8(" WAS DIE EINSTELLUNGEN AUS parmb.dat (MENÜ 2) VON ALLEN " +
                                              groupedInt(kLineCount) + " REIHEN LASSEN")});
  std::string range = "   KOMBINATION 6 BIS " + std::to_string(p.smallestCombination) +
                      "   AUSWERTEBEREICH " + groupedInt(p.exclusionRange);
  // Draws are shown counted from 1: offset 501 and range 100 give 502 BIS 601. A range of 0 would
  // print an end before its start.
  if (p.exclusionRange > 0) {
    range += " (ZIEHUNG " + groupedInt(space.historyOffset + 1) + " BIS " +
             groupedInt(space.historyOffset + p.exclusionRange) + ")";
  }
  if (storedRange != p.exclusionRange) range += ", GESPEICHERT " + groupedInt(storedRange);
  page.lines.push_back(PageLine{cp437FromUtf8(range)});
  std::string factors = "   FAKTOREN ";
  for (int size : testedSizes(p)) {
    factors += "  " + std::to_string(size) + "-er " + std::to_string(p.exclusionFactors[size]);
  }
  page.lines.push_back(PageLine{cp437FromUtf8(factors)});
  std::string removed = "   REDUZIERTE ZAHLEN (" + std::to_string(space.removed.size()) + "):";
  std::vector<std::string> removedLines;
  for (std::int16_t n : space.removed) {
    // With a two-digit count the lead is 26 characters, as wide as the indent below, so 17 numbers
    // fit a line and 43 numbers take three.
    if (removed.size() + 3 > 79) {
      removedLines.push_back(removed);
      removed = std::string(26, ' ');
    }
    removed += rightAligned(std::to_string(n), 3);
  }
  if (space.removed.empty()) removed += " KEINE";
  removedLines.push_back(removed);
  for (const std::string& l : removedLines) page.lines.push_back(PageLine{cp437FromUtf8(l)});
  page.lines.push_back(PageLine{cp437FromUtf8(std::string(44, ' ') + "REIHEN        ANTEIL")});
  // The filtered lines are counted apart from c.total(), so they are added to reach the whole
  // space.
  page.lines.push_back(countRow("   ALLE REIHEN (6 AUS 49)", c.total() + space.filtered));
  page.lines.push_back(countRow("   MIT EINER REDUZIERTEN ZAHL", c.removed));
  if (space.filters.any())
    page.lines.push_back(countRow("   VON DEN FILTERN AUSGESCHLOSSEN", space.filtered));
  page.lines.push_back(countRow("   VOM AUSSCHLUSSTEST VERWORFEN", c.rejected));
  for (int size : testedSizes(p)) {
    page.lines.push_back(countRow("     AN EINER " + std::to_string(size) + "-ER KOMBINATION",
                                  c.rejectedAtSize[static_cast<std::size_t>(size)]));
  }
  PageLine passed = countRow("   VERBLEIBEN FÜR DIE SPIELE", c.passed);
  passed.emphasis.emplace_back(1, static_cast<int>(passed.text.size()));
  page.lines.push_back(passed);
  page.lines.push_back(PageLine{});
  // The filtered lines share the light shade of the removed ones: both never reach the test.
  const std::array<std::size_t, 3> cells = barCells({c.removed + space.filtered, c.rejected, c.passed});
  // The order of the shades must match barCells' input and the key below. The page's test expects
  // the bar as the last line but one.
  page.lines.push_back(PageLine{"   " + Bytes(cells[0], chartGlyph::kLightShade) +
                                Bytes(cells[1], chartGlyph::kDarkShade) +
                                Bytes(cells[2], chartGlyph::kFull)});
  page.lines.push_back(PageLine{cp437FromUtf8("   ░ MIT REDUZIERTER ZAHL   ▓ VERWORFEN   █ VERBLEIBEN")});
  return page;
}

}  // namespace lotto49
