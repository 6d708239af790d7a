/*
 * Checks planGeneration with a table of cases at the limits where its results change: 55 and 56
 * games, 283 and 284 games, and ranges outside the history.
 */
#include "generation/generation_plan.h"

#include <gtest/gtest.h>

namespace lotto49 {
namespace {

TEST(PlanGeneration, SpreadsTheGamesAndKeepsTheRangeInTheHistory) {
  struct Case {
    const char* name;
    int gameCount;
    int exclusionRange;
    int drawCount;
    GenerationChoice choice;
    GenerationPlan plan;
  };
  using enum GenerationChoice;
  // The plans list choice, offset, range, extra games, last index and row. For 999 games, 999 /
  // 284 is 3 and 999 + 3 + 1 is 1003; a range of 6 in 20 draws starts after draw 14.
  const Case cases[] = {
      {"55 games need no seed 56", 55, 6, 20, menu2, {menu2, 14, 6, 0, 55, 4}},
      {"56 games skip seed 56", 56, 6, 20, menu1, {menu1, 14, 6, 0, 57, 10}},
      {"283 games, one per seed", 283, 20, 20, menu2, {menu2, 0, 20, 0, 284, 4}},
      {"284 games, two per seed", 284, 1, 20, menu2, {menu2, 19, 1, 1, 286, 4}},
      {"999 games, four per seed", 999, 9999, 9999, menu1, {menu1, 0, 9999, 3, 1003, 10}},
      {"a range above the history covers it", 1, 9999, 20, menu2, {menu2, 0, 20, 0, 1, 4}},
      {"a range below 0 covers nothing", 1, -3, 20, menu2, {menu2, 20, 0, 0, 1, 4}},
      {"an empty history", 1, 1, 0, menu2, {menu2, 0, 0, 0, 1, 4}},
  };
  for (const Case& c : cases) {
    // Other fields keep their defaults, since planGeneration reads only these two.
    ProgramParameters p;
    p.gameCount = static_cast<std::int16_t>(c.gameCount);
    p.exclusionRange = static_cast<std::int16_t>(c.exclusionRange);
    const GenerationPlan plan = planGeneration(p, c.drawCount, c.choice);
    EXPECT_EQ(plan, c.plan) << c.name << ": offset " << plan.historyOffset << " range " << plan.historyRange
                            << " extra " << plan.extraGameCount << " last " << plan.lastGameIndex << " row "
                            << plan.progressRow;
  }
}

}  // namespace
}  // namespace lotto49
