// The page of what the settings leave, at its longest: 43 removed numbers
// and every combination size.
#include "statistics/line_space_page.h"

#include <gtest/gtest.h>

#include "statistics/column_chart.h"

namespace lotto49 {
namespace {

TEST(LineSpacePage, FitsTheScreenWithAllSizesAnd43RemovedNumbers) {
  SettingsSpace space;
  space.parameters.smallestCombination = 2;
  space.parameters.exclusionRange = 9999;
  space.historyOffset = 0;
  for (int n = 1; n <= 43; ++n) space.removed.push_back(static_cast<std::int16_t>(n));
  space.counts.removed = 13983810;
  space.counts.rejectedAtSize = {0, 0, 1, 1, 1, 1, 1};
  space.counts.rejected = 5;
  space.counts.passed = 1;
  const StatisticsPage page = lineSpacePage(space, 9999);
  EXPECT_LE(page.lines.size(), 19U);
  for (const PageLine& line : page.lines) EXPECT_LE(line.text.size(), 80U) << line.text;
  // The bar of the shares: 72 cells, the largest remainder taking the rounding.
  const Bytes& bar = page.lines[page.lines.size() - 2].text;
  EXPECT_EQ(bar, "   " + Bytes(72, chartGlyph::kLightShade));
}

}  // namespace
}  // namespace lotto49
