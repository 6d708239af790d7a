/*
 * Checks the row count chosen for each digit, presetting 42 so that digits outside 2 to 6 show the
 * count left untouched while the digit itself is still stored.
 */
#include "generation/subset_tables.h"

#include <gtest/gtest.h>

#include <utility>

namespace lotto49 {
namespace {

TEST(SetSmallestCombination, ChoosesTheSubsetRowsOfTheSize) {
  const std::pair<int, int> cases[] = {{6, 7},   {5, 28}, {4, 63}, {3, 98},
                                       {2, 119}, {7, 42}, {1, 42}, {0, 42}};
  for (const auto& [digit, rows] : cases) {
    ProgramParameters p;
    p.subsetRowCount = 42;
    setSmallestCombination(p, digit);
    EXPECT_EQ(p.smallestCombination, digit);
    EXPECT_EQ(p.subsetRowCount, rows) << "KOMBINATION " << digit;
  }
}

}  // namespace
}  // namespace lotto49
