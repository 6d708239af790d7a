// The selections of a draw against the rows of subsetsOfSeven read one by
// one: each row whose numbers, in column order, are strictly ascending and
// all in 1..49 gives one selection with the colex rank of those numbers.
#include "generation/draw_selections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace lotto49 {
namespace {

using Found = std::vector<std::pair<int, std::uint32_t>>;  // (row, rank), by row

// The expected result, worked out without ColumnSets or the column tuples: it walks the table
// itself, so an error in those shortcuts shows up as a difference. Only rankTerm is shared with
// the tested code.
Found literalSelections(const Draw& draw, int size) {
  Found found;
  const SubsetTables& tables = subsetTables();
  for (std::size_t r = 0; r < tables.subsetsOfSeven.size(); ++r) {
    std::vector<int> numbers;
    for (const std::int16_t p : tables.subsetsOfSeven[r])
      if (p >= 1 && p <= 7) numbers.push_back(draw[static_cast<std::size_t>(p - 1)]);
    if (static_cast<int>(numbers.size()) != size) continue;
    bool ascending = true;
    for (std::size_t i = 0; i < numbers.size(); ++i)
      ascending = ascending && numbers[i] >= 1 && numbers[i] <= 49 && (i == 0 || numbers[i] > numbers[i - 1]);
    if (!ascending) continue;
    // For the numbers 3 and 11 the sum is C(2, 1) + C(10, 2) = 2 + 45 = 47.
    std::uint32_t rank = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i) rank += rankTerm(numbers[i], static_cast<int>(i) + 1);
    found.emplace_back(static_cast<int>(r), rank);
  }
  return found;
}

template <int K>
Found selections(const Draw& draw, const ColumnSets& sets) {
  Selections out;
  const int n = selectionsOf<K>(draw, sets, out);
  Found found;
  for (int i = 0; i < n; ++i)
    found.emplace_back(out[static_cast<std::size_t>(i)].row, out[static_cast<std::size_t>(i)].rank);
  // selectionsOf may return the winning numbers' column sets first and those closed by the
  // supplementary number after them, which need not be table order. Sorting the pairs by row makes
  // them comparable with literalSelections.
  std::sort(found.begin(), found.end());
  return found;
}

// K is a template argument, so the size known only at run time is mapped here; a size other than 3
// to 6 runs as 2.
Found selectionsOfSize(int size, const Draw& draw, const ColumnSets& sets) {
  switch (size) {
    case 6:
      return selections<6>(draw, sets);
    case 5:
      return selections<5>(draw, sets);
    case 4:
      return selections<4>(draw, sets);
    case 3:
      return selections<3>(draw, sets);
    default:
      return selections<2>(draw, sets);
  }
}

struct DrawCase {
  const char* what;
  Draw draw;
};

// The last four draws fail winningAscending and take the row-by-row loop; the others take the
// precomputed tuples. With 19 equal to the third number, two winning numbers lie below it, so it
// closes only sets from columns 0 and 1.
const DrawCase kDraws[] = {
    {"supplementary number above all six", {3, 11, 19, 27, 35, 43, 48}},
    {"supplementary number below all six", {10, 20, 30, 40, 45, 49, 2}},
    {"supplementary number after the second", {4, 9, 21, 33, 38, 47, 15}},
    {"supplementary number after the fifth", {1, 2, 3, 4, 5, 49, 6}},
    {"supplementary number after the fourth", {1, 8, 17, 26, 44, 49, 40}},
    {"supplementary number equal to the third", {5, 12, 19, 26, 33, 40, 19}},
    {"the gap 99 instead of a supplementary number", {7, 14, 21, 28, 35, 42, 99}},
    {"no supplementary number", {7, 14, 21, 28, 35, 42, 0}},
    {"winning numbers out of order", {7, 21, 14, 28, 35, 42, 30}},
    {"a winning number repeated", {7, 14, 14, 28, 35, 42, 30}},
    {"a winning number out of range", {7, 14, 21, 28, 35, 50, 30}},
    {"a winning number 0", {0, 14, 21, 28, 35, 42, 30}},
};

TEST(DrawSelections, EachAscendingRowIsOneSelectionWithItsRank) {
  const ColumnSets sets = columnSetsOf(subsetTables());
  // Without a complete table selectionsOf would use the row loop for every draw, and the
  // comparison would pass without touching the precomputed tuples.
  ASSERT_TRUE(sets.complete);
  for (const DrawCase& c : kDraws)
    for (int size = 2; size <= 6; ++size)
      EXPECT_EQ(selectionsOfSize(size, c.draw, sets), literalSelections(c.draw, size))
          << c.what << ", size " << size;
}

TEST(DrawSelections, EveryPlaceOfTheSupplementaryNumber) {
  const ColumnSets sets = columnSetsOf(subsetTables());
  // The gaps between these numbers let z from 1 to 49 reach each count of lower winning numbers, 0
  // to 6, and also equal each winning number once. For z = 15 two lie below, so size 2 gives 15
  // winning pairs and 2 closed ones.
  const Draw winning = {6, 13, 20, 27, 34, 41, 0};
  for (int z = 1; z <= 49; ++z) {
    Draw draw = winning;
    draw[6] = static_cast<std::int16_t>(z);
    for (int size = 2; size <= 6; ++size)
      EXPECT_EQ(selectionsOfSize(size, draw, sets), literalSelections(draw, size))
          << "supplementary number " << z << ", size " << size;
  }
}

}  // namespace
}  // namespace lotto49
