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
// Everything that does not depend on the candidate is computed once per run:
// for every sub-combination S that occurs, the first (row, draw) in that
// order whose later-occurrence count reaches the factor. A candidate then
// costs one look-up per sub-combination of each tested size, largest size
// first (the size blocks of subsetsOfSeven run 6, 5, 4, 3, 2, so the first
// size with a hit holds the first rejection in loop order).
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "formats/draw_history.h"
#include "formats/program_parameters.h"
#include "formats/result_rows.h"
#include "generation/subset_tables.h"

namespace lotto49 {

class ExclusionTest {
 public:
  // The range is the draws historyOffset + 1 .. historyOffset + range.
  // REQUIRES: 0 <= historyOffset, 0 <= range, historyOffset + range <= drawCount.
  // Rows 1..subsetRowCount of subsetsOfSeven are tested (clamped to 0..119).
  ExclusionTest(const DrawHistory& history, const SubsetTables& tables,
                const ProgramParameters& parameters, int historyOffset, int range);

  // The combination that rejects the candidate (k numbers ascending, then
  // zeros), or nullopt when the candidate passes.
  // REQUIRES: candidate strictly ascending, numbers 1..49.
  std::optional<Combination> rejection(const Game& candidate) const;

 private:
  static constexpr std::uint32_t kNoKey = UINT32_MAX;

  // Open addressing from a six-number rank to its first rejecting key; the
  // six-number combinations are too many for a dense table.
  struct SixTable {
    std::vector<std::uint32_t> ranks;  // rank + 1, 0 = empty slot
    std::vector<std::uint32_t> keys;
    std::vector<std::uint16_t> counts;
    std::uint32_t mask = 0;
    std::size_t slot(std::uint32_t rank) const;
    std::size_t insert(std::uint32_t rank);
    std::uint32_t key(std::uint32_t rank) const;
  };

  void build(const DrawHistory& history, const SubsetTables& tables,
             const ProgramParameters& parameters, int historyOffset, int range);

  template <int K>
  bool rejectsAtSize(const std::array<std::array<std::uint32_t, 7>, 6>& term, const Game& candidate,
                     Combination& combination) const;
  bool hasKey(int k, std::uint32_t rank) const {
    return (hasKey_[static_cast<std::size_t>(k)][rank >> 6] >> (rank & 63)) & 1u;
  }

  // Sizes tested, in the order of their blocks (largest first).
  std::vector<int> testedSizes_;
  // Per size 2..6, one bit per colex rank: does the combination have a key?
  // Small enough to stay in the caches, so most look-ups end there.
  std::array<std::vector<std::uint64_t>, 7> hasKey_{};
  // Dense first-key tables for sizes 2..5, indexed by colex rank.
  std::array<std::vector<std::uint32_t>, 6> keys_{};
  SixTable six_;
};

}  // namespace lotto49
