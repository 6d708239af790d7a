#pragma once
// The exclusion test of a candidate game against the evaluation range.
//
// A candidate is rejected when some selection s of a draw d in the range (the
// numbers of one column set of subsetsOfSeven, in column order) is strictly
// ascending, is a sub-combination of the candidate, and 1 + the number of
// later draws that contain s as a selection of the same size reaches the
// factor of that size. The recorded combination is s of the first such
// (row, draw) in the order rows first, then draws oldest first.
//
// Everything that does not depend on the candidate is computed once per run
// (rejecting_combinations.h): for every sub-combination S that rejects, the
// first (row, draw) in that order at which it does. A candidate then costs
// one look-up per sub-combination of each tested size, largest size first
// (the size blocks of subsetsOfSeven run 6, 5, 4, 3, 2, so the first size
// with a hit holds the first rejection in loop order).
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "formats/draw_history.h"
#include "formats/program_parameters.h"
#include "formats/result_rows.h"
#include "generation/rejecting_keys.h"
#include "generation/subset_tables.h"

namespace lotto49 {

class ExclusionTest {
 public:
  // The range is the draws historyOffset + 1 .. historyOffset + range.
  // REQUIRES: 0 <= historyOffset, 0 <= range, historyOffset + range <= drawCount
  // and <= 65536.
  // Rows 1..subsetRowCount of subsetsOfSeven are tested (clamped to 0..119).
  ExclusionTest(const DrawHistory& history, const SubsetTables& tables, const ProgramParameters& parameters,
                int historyOffset, int range);

  // The combination that rejects the candidate (k numbers ascending, then
  // zeros), or nullopt when the candidate passes.
  // REQUIRES: candidate strictly ascending, numbers 1..49.
  std::optional<Combination> rejection(const Game& candidate) const;

 private:
  friend class SlidingExclusion;  // moves the range of one test a draw on
  ExclusionTest() = default;
  // Sizes tested, in the order of their blocks (largest first).
  std::vector<int> testedSizes_;
  std::array<RejectingKeys, 7> keys_{};  // per size 2..6
};

}  // namespace lotto49
