#pragma once
// The sub-combinations of the evaluation range that reject every candidate
// holding them, found once per run for the exclusion test and the count of
// the whole line space.
//
// A selection s of draw d through row r of subsetsOfSeven (its numbers in
// column order, strictly ascending, all in 1..49) rejects a candidate that
// holds it when 1 + the number of later draws of the range that hold s as a
// selection of the same size reaches the factor of that size. For every
// combination S of a tested size this finds the first (row, draw) in the
// exclusion test's loop order (rows first, then draws oldest first) at which
// S rejects, if there is one.
//
// Up to four numbers (at most C(49, 4) = 211876 combinations) a count and a
// key per combination are kept while the draws go newest first. Five and
// six numbers are collected as (rank, draw, row), radix-sorted by rank and
// read group by group from the newest end: the draws passed in a group are
// the later ones. Their work and memory follow the selections that occur
// (at most 21 five-number ones per draw), not C(49, 5) or C(49, 6).
#include <cstdint>
#include <functional>
#include <vector>

#include "formats/draw_history.h"
#include "formats/program_parameters.h"
#include "generation/subset_tables.h"

namespace lotto49 {

// The first row and draw at which a combination rejects, as one word: the
// row (0..118) above the draw's 0-based place in the history (16 bits), so
// that the smaller key comes first in the test's loop order. The keys of a
// draw stay the same when the range moves past other draws.
constexpr std::uint32_t rejectionKey(int row, int draw) {
  return (static_cast<std::uint32_t>(row) << 16) | static_cast<std::uint32_t>(draw);
}
constexpr int rowOfKey(std::uint32_t key) { return static_cast<int>(key >> 16); }
constexpr int drawOfKey(std::uint32_t key) { return static_cast<int>(key & 0xFFFF); }

// A rejecting combination of k numbers: its colex rank (combination_rank.h)
// and its key.
struct RankedKey {
  std::uint32_t rank = 0;
  std::uint32_t key = 0;
  friend bool operator==(const RankedKey&, const RankedKey&) = default;
};

// The rejecting combinations of one size, in the form that suits their
// number: a key for every rank where the ranks are few (sizes 2..4, at most
// C(49, 4) = 211876), the combinations that reject by ascending rank where
// they are many (sizes 5 and 6).
struct RejectingSet {
  int size = 0;
  std::vector<std::uint32_t> keyOfRank;  // kNoKey where the combination does not reject
  // By ascending rank; also for sizes 2..4 when keyOfRank is empty (the
  // backtest's tables, made from an index).
  std::vector<RankedKey> byRank;
  // Kept in little room where they are few (a backtest holds one table per
  // worker): the test may then look them up more slowly.
  bool compact = false;
  static constexpr std::uint32_t kNoKey = UINT32_MAX;
};

// Receives the rejecting combinations of one size; it may take the vectors.
using RejectingSetVisitor = std::function<void(RejectingSet& combinations)>;

// Finds the rejecting combinations of every size that can reject and hands
// them to `found` one size at a time, largest first; with threads > 1 the
// sizes are found side by side, and `found` is called from several threads
// at once, each time for another size. Returns those sizes:
// the first subsetRowCount rows hold them and their factor is at least 1 (a
// hit count starts at 1).
// The range is the draws historyOffset + 1 .. historyOffset + range.
// REQUIRES: 0 <= historyOffset, 0 <= range, historyOffset + range <= drawCount
// and <= 65536. Rows 1..subsetRowCount are tested
// (clamped to 0..119).
std::vector<int> findRejectingCombinations(const DrawHistory& history, const SubsetTables& tables,
                                           const ProgramParameters& parameters, int historyOffset, int range,
                                           const RejectingSetVisitor& found, int threads = 1);

}  // namespace lotto49
