#pragma once
// The five fixed tables of position subsets that the exclusion test walks:
// 1-based positions, rows in lexicographic order (a row of k positions is
// padded to six with 0).
#include <array>
#include <cstdint>

#include "formats/program_parameters.h"

namespace lotto49 {

struct SubsetTables {
  std::array<std::array<std::int16_t, 5>, 6> fiveOfSix{};
  std::array<std::array<std::int16_t, 4>, 15> fourOfSix{};
  std::array<std::array<std::int16_t, 3>, 20> threeOfSix{};
  std::array<std::array<std::int16_t, 2>, 15> twoOfSix{};
  // The subsets of the seven positions of a draw, six positions first, then
  // five, four, three and two.
  std::array<std::array<std::int16_t, 6>, 119> subsetsOfSeven{};
  void fill();
};

// The tables, filled once for the whole process (safe from several threads).
const SubsetTables& subsetTables();

// KOMBINATION: the digit becomes smallestCombination; 2..6 also choose how
// many rows of subsetsOfSeven the exclusion test uses, those of the sizes 6
// down to the digit (6 -> 7, 5 -> 28, 4 -> 63, 3 -> 98, 2 -> 119). Any other
// digit leaves subsetRowCount as it is (the form refuses such a value when it
// is confirmed).
void setSmallestCombination(ProgramParameters& p, int value);

}  // namespace lotto49
