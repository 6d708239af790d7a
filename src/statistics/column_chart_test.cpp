// The charts' glyphs, cell by cell, on charts small enough to draw by hand.
#include "statistics/column_chart.h"

#include <gtest/gtest.h>

#include "text/cp437.h"

namespace lotto49 {
namespace {

TEST(ColumnChart, ColumnsGrowInHalfRowsOverBandReferenceAndMarks) {
  ColumnChart chart;
  chart.rows = 3;
  chart.width = 7;
  chart.scale = {0, 2};
  chart.reference = 2.5;                  // row 1 (values 2..4)
  chart.band = std::make_pair(0.5, 1.0);  // row 0
  chart.columns = {{0, 1, 0, 3.0},        // no column; its mark where a 3 would end
                   {2, 1, 3},             // one row and a half
                   {4, 1, 6},             // full height
                   {6, 1, 0.4, 5.2}};     // rounds to nothing; mark in the top row
  const std::vector<Bytes> expected = {cp437(u8"    █ ■"), cp437(u8"■─▄─█──"), cp437(u8"░░█░█░░")};
  EXPECT_EQ(plotRows(chart), expected);
}

TEST(ColumnChart, RoundScalesStartAtZeroUnlessColumnsLookAlike) {
  struct Case {
    double low, high;
    int rows;
    ChartScale scale;
  };
  const Case cases[] = {
      {0, 71, 13, {0, 6}},       // 5 per row reaches only 65
      {0, 0, 13, {0, 1}},        // nothing to show
      {129, 174, 13, {115, 5}},  // the counts of 1,234 draws: all close to 151
      {40, 174, 13, {0, 20}},    // spread widely: from 0 (10 per row reaches 130)
      {99, 162, 13, {80, 8}},    // the real counts of 1,081 draws
      {12, 12, 5, {11, 1}},      // all equal: the columns still show
  };
  for (const Case& c : cases) {
    EXPECT_EQ(chartScale(c.low, c.high, c.rows), c.scale) << c.low << ".." << c.high;
  }
}

}  // namespace
}  // namespace lotto49
