#pragma once
// The pages of the patterns: the pairs and triples counted most and least
// often against their chance, and each pattern of the draws (odd/even,
// low/high, sum, decades, runs, last digits, repeats) against its exact law
// over all lines.
#include <string>
#include <vector>

#include "formats/draw_history.h"
#include "patterns/pattern_counts.h"
#include "statistics/chance.h"
#include "statistics/statistics_page.h"

namespace lotto49 {

// One value (or range of values, for the sum) of a pattern: how many draws
// had it, and what chance gives over that many draws.
struct PatternRow {
  std::string label;        // "3", "91-110"
  std::string columnLabel;  // below a chart's column: "3", "110"
  int observed = 0;
  ChanceCount chance{};
  bool outside() const { return !chance.inside(observed); }
};
// The rows of a pattern; the draws they count over (Pattern::repeats: the
// draws with one before them).
std::vector<PatternRow> patternRows(Pattern pattern, const PatternCounts& counts);
int patternDraws(Pattern pattern, const PatternCounts& counts);
// Its names: the page title, the question it answers, what its columns count.
std::string patternName(Pattern pattern);
std::string patternQuestion(Pattern pattern);

// The page of one pattern over the counted draws.
StatisticsPage patternPage(Pattern pattern, const PatternCounts& counts);

// The page of the pairs (size 2) or triples (size 3): the groups counted
// most and least often over `draws` draws.
StatisticsPage groupPage(int size, const std::vector<NumberGroupCount>& counts, int draws);

// A given pair is among the six winning numbers with the chance
// C(47, 4) / C(49, 6), a triple with C(46, 3) / C(49, 6).
double groupChance(int size);

// Every pattern page for the newest `range` draws: pairs, triples, then the
// patterns in the order of kPatterns.
std::vector<StatisticsPage> patternPages(const DrawHistory& history, int range);

// The band in which the largest (or smallest) of `groups` independent counts
// of Binomial(trials, p) falls 95 times out of 100: the smallest x with
// P(extreme <= x) >= 2.5 %, and the smallest with >= 97.5 %.
struct ExtremeBand {
  int low = 0;
  int high = 0;
};
ExtremeBand extremeBand(int trials, double p, int groups, bool largest);

}  // namespace lotto49
