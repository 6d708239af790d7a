/*
 * Builds the position tables by one recursive enumeration and chooses how many rows of the
 * seven-position table apply to a smallest size. The tables are filled on first use and then
 * shared as one constant object. The row counts chosen at the end rely on the fill writing the
 * largest size first.
 */
#include "generation/subset_tables.h"

#include <cstddef>
#include <vector>

namespace lotto49 {

namespace {

// Appends the k-element subsets of {1..n} in lexicographic order.
void subsets(int n, int k, int first, std::vector<std::int16_t>& current,
             std::vector<std::vector<std::int16_t>>& out) {
  if (static_cast<int>(current.size()) == k) {
    out.push_back(current);
    return;
  }
  // Deeper levels start above v, so rows ascend and no set appears twice: for n = 6, k = 5 the
  // first row is 1 2 3 4 5, the last 2 3 4 5 6.
  for (int v = first; v <= n; ++v) {
    current.push_back(static_cast<std::int16_t>(v));
    subsets(n, k, v + 1, current, out);
    current.pop_back();
  }
}

std::vector<std::vector<std::int16_t>> subsetsOf(int n, int k) {
  std::vector<std::vector<std::int16_t>> out;
  std::vector<std::int16_t> current;
  subsets(n, k, 1, current, out);
  return out;
}

template <std::size_t Rows, std::size_t Cols>
void fillTable(std::array<std::array<std::int16_t, Cols>, Rows>& table, int n, int k) {
  auto rows = subsetsOf(n, k);
  for (std::size_t r = 0; r < Rows; ++r)
    for (std::size_t c = 0; c < Cols; ++c) table[r][c] = rows[r][c];
}

}  // namespace

void SubsetTables::fill() {
  fillTable(fiveOfSix, 6, 5);
  fillTable(fourOfSix, 6, 4);
  fillTable(threeOfSix, 6, 3);
  fillTable(twoOfSix, 6, 2);
  std::size_t row = 0;
  // Sizes 6 down to 2 give 7 + 21 + 35 + 35 + 21 = 119 rows, which is exactly the table's length.
  for (int k = 6; k >= 2; --k) {
    for (const auto& subset : subsetsOf(7, k)) {
      subsetsOfSeven[row].fill(0);
      for (std::size_t c = 0; c < subset.size(); ++c) subsetsOfSeven[row][c] = subset[c];
      ++row;
    }
  }
}

const SubsetTables& subsetTables() {
  static const SubsetTables tables = [] {
    SubsetTables filled;
    filled.fill();
    return filled;
  }();
  return tables;
}

void setSmallestCombination(ProgramParameters& p, int value) {
  p.smallestCombination = static_cast<std::int16_t>(value);
  switch (value) {
    case 6:
      p.subsetRowCount = 7;
      break;
    case 5:
      p.subsetRowCount = 28;
      break;
    case 4:
      p.subsetRowCount = 63;
      break;
    case 3:
      p.subsetRowCount = 98;
      break;
    case 2:
      p.subsetRowCount = 119;
      break;
    default:
      break;
  }
}

}  // namespace lotto49
