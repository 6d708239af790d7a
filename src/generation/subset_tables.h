#pragma once
// The five fixed tables of position subsets that the exclusion test walks:
// 1-based positions, rows in lexicographic order (a row of k positions is
// padded to six with 0).
#include <array>
#include <cstdint>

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

}  // namespace lotto49
