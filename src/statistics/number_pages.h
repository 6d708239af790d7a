#pragma once
// The pages of the number statistics: the frequency of each number against
// its expectation, the current and longest gaps, the Superzahl.
#include <string>
#include <vector>

#include "statistics/column_chart.h"
#include "statistics/number_statistics.h"
#include "statistics/statistics_page.h"

namespace lotto49 {

StatisticsPage frequencyPage(const NumberStatistics& statistics);
StatisticsPage gapPage(const NumberStatistics& statistics);
// `damagedFile`: the Superzahl file that could not be read, named on the page.
StatisticsPage superzahlPage(const NumberStatistics& statistics, std::string_view damagedFile = {});

// The chance of a number to come in one draw, as one of six of 49.
inline constexpr double kNumberChance = 6.0 / 49.0;
// The mean gap of a number at a random moment: (1 - p) / p draws.
double meanGap();
// The smallest gap that a number reaches with less than 5 % chance: (43/49)^g < 0.05.
int rareGap();

// A chart with its value axis on the left (labels in columns 1..6, the axis
// in column 7, the plot from column 9) and a legend from `legendColumn`, one
// legend text per plot row from the top; then the base line.
std::vector<PageLine> chartWithAxis(const ColumnChart& chart, const std::vector<Bytes>& legend,
                                    int legendColumn);

}  // namespace lotto49
